// Showing a reading: its file name, the page rendered from the held reading, the Reading page with
// its notes and its full-screen layout.

#include "app/ReadingWorkflow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QWindow>
#include <ctime>

#include "base/AppError.h"
#include "base/CodePage.h"
#include "database/ReadingFileName.h"
#include "reading/DeckViewPage.h"
#include "reading/RenderReading.h"
#include "srml/CardDescriptionSet.h"
#include "srml/DateTimeFormat.h"
#include "ui/database/JournalPane.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/reading/ReadingPage.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

PageSettings ReadingWorkflow::GatherPageSettings() {
  PageSettings page;
  page.options = preferences_->GatherPageOptions();
  page.words = InterfacePageWords();
  // The chosen description set is read once per page, and only if the page shows texts.
  page.descriptions = [this, set = std::optional<Lines>()](const std::string& section) mutable {
    if (!set) set = SourceLines(CurrentSources(app_, pages_, session_), "CDS");
    return SectionReader(*set, section);
  };
  page.extra_cards_word = ToBytes(tr("Extra cards"));
  return page;
}

void ReadingWorkflow::ShowReading(const QString& file_name) {
  reading_page_->SetFileName(file_name);
  ShowHeldNotes();
  pages_.ShowTab(kReadingPage, true);
  reading_page_->ShowNewPage(PagePath());
  pages_.page_control->setCurrentIndex(kReadingPage);
  if (preferences_->AlwaysFullScreen()) EnterFullScreen();
}

ReadingWorkflow::ReadingWorkflow(const AppFolder& app, const WindowPages& pages,
                                 ReadingSession& session, QObject* parent)
    : QObject(parent),
      app_(app),
      pages_(pages),
      session_(session),
      window_(pages.window),
      reading_page_(pages.reading),
      preferences_(pages.preferences),
      new_spread_(pages.new_spread) {}

std::tm ReadingWorkflow::Now() const {
  const std::time_t clock = clock_();
  std::tm now{};
  localtime_r(&clock, &now);
  return now;
}

void ReadingWorkflow::ShowHeldNotes() {
  JournalPane* notes = pages_.reading_notes;
  if (!notes) return;  // a pane not built yet shows them when it is
  const StoredReading& held = session_.Held();
  const std::string folder = app_.Path(kDatabaseFolder);
  if (held.IsStored() && held.Path().rfind(folder, 0) == 0) {
    notes->ShowFile(held.Path().substr(folder.size()));
  } else {
    notes->ShowUnstored(held.Additions().deck);
  }
}

void ReadingWorkflow::PreviewFileName() { PreviewFileNameAt(Now()); }

void ReadingWorkflow::PreviewFileNameAt(const std::tm& at) {
  if (const auto spread = new_spread_->SelectedSpread()) {
    const std::string date = FormatDateTime(preferences_->DatePattern(), at);
    preferences_->SetFileNamePreview(sibylon::PreviewFileName(
        preferences_->FileNameTemplate(), *spread, date, new_spread_->Person()));
  }
  reading_page_->Edit2Change();
}

void ReadingWorkflow::RestoreDefaultFileName() {
  preferences_->RestoreDefaultFileName();
  PreviewFileName();
}

void ReadingWorkflow::EnterFullScreen() {
  if (!pages_.full_screen_frame->isHidden()) return;  // already full screen
  // Taken first: changing the window's flags below hides it and forgets where it stood.
  windowed_position_ = window_->pos();
  windowed_size_ = window_->size();
  windowed_maximized_ = window_->isMaximized();
  pages_.full_screen_frame->layout()->addWidget(reading_page_->Panel());
  reading_page_->Panel()->show();
  pages_.page_control->hide();
  window_->setMinimumSize(0, 0);
  window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window_->statusBar()->hide();
  window_->menuBar()->hide();
  pages_.full_screen_frame->show();
  // Without a window manager to honour the full-screen state, the geometry still covers the screen.
  if (QScreen* screen = window_->screen()) window_->setGeometry(screen->geometry());
  window_->showFullScreen();
  reading_page_->ShowFullScreenButtons(true);
  reading_page_->ShowPage(PagePath());
  pages_.update_commands();
}

void ReadingWorkflow::LeaveFullScreen() {
  if (pages_.full_screen_frame->isHidden()) return;  // not full screen
  pages_.full_screen_frame->hide();
  pages_.page_control->show();
  reading_page_->TakeBackPanel();
  // The full-screen state is left while the window is still shown, so that the window manager
  // drops it; then the frame comes back, at the place the window had.
  window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
  window_->setWindowFlags(kFramedWindow);
  window_->menuBar()->show();
  window_->setMinimumSize(pages_.DesignSize());
  window_->resize(windowed_size_);
  window_->move(windowed_position_);
  window_->show();
  // Changing the flags unmapped the window. Maximised before it is mapped again, the window manager
  // may still be withdrawing the old mapping and drop the state with it, so the state is asked for
  // once the window is on screen again.
  if (windowed_maximized_) MaximiseWhenExposed();
  window_->statusBar()->show();
  reading_page_->ShowFullScreenButtons(false);
  reading_page_->ShowPage(PagePath());
  pages_.update_commands();
}

namespace {

// Maximises a main window the first time its native window is exposed, then goes.
class MaximiseOnExpose : public QObject {
 public:
  MaximiseOnExpose(QWidget* window, bool* pending, QObject* owner)
      : QObject(owner), window_(window), pending_(pending) {
    *pending_ = true;
    window->windowHandle()->installEventFilter(this);
  }
  ~MaximiseOnExpose() override { *pending_ = false; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* native = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && native != nullptr && native->isExposed()) {
      native->removeEventFilter(this);
      window_->setWindowState((window_->windowState() & ~Qt::WindowFullScreen) |
                              Qt::WindowMaximized);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* window_;
  bool* pending_;
};

}  // namespace

void ReadingWorkflow::MaximiseWhenExposed() {
  if (maximise_pending_) return;
  if (window_->windowHandle() == nullptr || window_->windowHandle()->isExposed()) {
    window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
    return;
  }
  // Owned by this workflow, whose flag it clears when it goes.
  new MaximiseOnExpose(window_, &maximise_pending_, this);
}

void ReadingWorkflow::ReturnToNewSpread() {
  LeaveFullScreen();
  pages_.page_control->setCurrentIndex(kNewSpreadPage);
}

}  // namespace sibylon
