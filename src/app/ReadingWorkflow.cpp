// The main window's part of showing a reading: its file name, the page rendered from the held
// reading, the Reading page with its full-screen layout, printing, and the description sets.

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QWindow>
#include <ctime>

#include "app/MainWindow.h"
#include "base/AppError.h"
#include "base/CodePage.h"
#include "database/ReadingFileName.h"
#include "reading/DeckViewPage.h"
#include "reading/RenderReading.h"
#include "srml/CardDescriptionSet.h"
#include "srml/DateTimeFormat.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/reading/ReadingPage.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

void MainWindow::ConnectReadingHandlers() {
  OnUserAction(reading_page_, &ReadingPage::FullScreenClicked, this, &MainWindow::ButtonFSVClick);
  OnUserAction(reading_page_, &ReadingPage::RestoreWindowClicked, this,
               &MainWindow::ButtonNSVClick);
  OnUserAction(reading_page_, &ReadingPage::ReturnNewSpreadClicked, this,
               &MainWindow::ButtonReturnNSClick);
  OnUserAction(preferences_, &PreferencesPage::FileNameSettingsChanged, this,
               &MainWindow::PreviewFileName);
  OnUserAction(preferences_, &PreferencesPage::RestoreDefaultNameClicked, this,
               &MainWindow::ActionDFNExecute);
  OnUserAction(card_decks_, &CardDecksPage::DeckClicked, this, &MainWindow::Action3CardDeckExecute);
  OnUserAction(preferences_, &PreferencesPage::ResetWindowClicked, this, &MainWindow::Button1Click);
  OnUserAction(findChild<QPushButton*>(QStringLiteral("ButtonConvert")), &QPushButton::clicked,
               this, [this] { ConvertOldDescriptions(app_); });
}

std::string MainWindow::ReadingPagePath() const { return session_.PagePath(); }

PageSettings MainWindow::GatherPageSettings() {
  PageSettings page;
  page.options = preferences_->GatherPageOptions();
  page.words = InterfacePageWords();
  // The chosen description set is read once per page, and only if the page shows texts.
  page.descriptions = [this, set = std::optional<Lines>()](const std::string& section) mutable {
    if (!set) set = SourceLines(Sources(), "CDS");
    return SectionReader(*set, section);
  };
  page.extra_cards_word = ToBytes(tr("Extra cards"));
  return page;
}

void MainWindow::ShowReading(const QString& file_name) {
  reading_page_->SetFileName(file_name);
  ShowHeldNotes();
  ShowTab(kReading, true);
  reading_page_->ShowNewPage(ReadingPagePath());
  page_control_->setCurrentIndex(kReading);
  if (preferences_->AlwaysFullScreen()) ButtonFSVClick();
}

std::tm MainWindow::Now() const {
  const std::time_t clock = clock_();
  std::tm now{};
  localtime_r(&clock, &now);
  return now;
}

void MainWindow::PreviewFileName() { PreviewFileNameAt(Now()); }

void MainWindow::PreviewFileNameAt(const std::tm& at) {
  if (const auto spread = new_spread_->SelectedSpread()) {
    const std::string date = FormatDateTime(preferences_->DatePattern(), at);
    preferences_->SetFileNamePreview(sibylon::PreviewFileName(
        preferences_->FileNameTemplate(), *spread, date, new_spread_->Person()));
  }
  reading_page_->Edit2Change();
}

void MainWindow::ActionDFNExecute() {
  preferences_->RestoreDefaultFileName();
  PreviewFileName();
}

void MainWindow::ButtonFSVClick() {
  if (!full_screen_frame_->isHidden()) return;  // already full screen
  // Taken first: changing the window's flags below hides it and forgets where it stood.
  windowed_position_ = pos();
  windowed_size_ = size();
  windowed_maximized_ = isMaximized();
  full_screen_frame_->layout()->addWidget(reading_page_->Panel());
  reading_page_->Panel()->show();
  page_control_->hide();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  statusBar()->hide();
  menuBar()->hide();
  full_screen_frame_->show();
  // Without a window manager to honour the full-screen state, the geometry still covers the screen.
  if (QScreen* screen = this->screen()) setGeometry(screen->geometry());
  showFullScreen();
  reading_page_->ShowFullScreenButtons(true);
  reading_page_->ShowPage(ReadingPagePath());
  UpdateCommands();
}

void MainWindow::ButtonNSVClick() {
  if (full_screen_frame_->isHidden()) return;  // not full screen
  full_screen_frame_->hide();
  page_control_->show();
  reading_page_->TakeBackPanel();
  // The full-screen state is left while the window is still shown, so that the window manager
  // drops it; then the frame comes back, at the place the window had.
  setWindowState(windowState() & ~Qt::WindowFullScreen);
  setWindowFlags(kFramedWindow);
  menuBar()->show();
  setMinimumSize(DesignSize());
  resize(windowed_size_);
  move(windowed_position_);
  show();
  // Changing the flags unmapped the window. Maximised before it is mapped again, the window manager
  // may still be withdrawing the old mapping and drop the state with it, so the state is asked for
  // once the window is on screen again.
  if (windowed_maximized_) MaximiseWhenExposed();
  statusBar()->show();
  reading_page_->ShowFullScreenButtons(false);
  reading_page_->ShowPage(ReadingPagePath());
  UpdateCommands();
}

namespace {

// Maximises a main window the first time its native window is exposed, then goes.
class MaximiseOnExpose : public QObject {
 public:
  MaximiseOnExpose(QWidget* window, bool* pending)
      : QObject(window), window_(window), pending_(pending) {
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

void MainWindow::MaximiseWhenExposed() {
  if (maximise_pending_) return;
  if (windowHandle() == nullptr || windowHandle()->isExposed()) {
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  new MaximiseOnExpose(this, &maximise_pending_);
}

void MainWindow::ButtonReturnNSClick() {
  ButtonNSVClick();
  page_control_->setCurrentIndex(kNewSpread);
}

void MainWindow::Action3CardDeckExecute() {
  EnsureDeckSelected();
  const auto deck = card_decks_->SelectedDeck();
  if (!deck) throw ListIndexOutOfBounds(-1);
  Action2Execute();
  const std::string path = app_.Path(kCardsFolder) + "preview.srml";
  WritePageFile(path, DeckViewPage(*deck, session_.Titles(), preferences_->CodePage(),
                                   preferences_->ShowFrames(), InterfaceDeckViewHeadings()));
  card_decks_->ShowDeckView(path);
  ShowDeckInfo(*deck);
}

void MainWindow::FillDescriptionSetList() {
  const std::string folder = app_.Path(kDescriptionsFolder);
  std::vector<std::string> names = DescriptionSetNames(folder);
  const std::set<std::string> hidden = OtherLanguagesHidden(kDescriptionsFolder);
  std::erase_if(names, [&](const std::string& name) { return hidden.count(name) != 0; });
  preferences_->SetDescriptionSets(names);
  preferences_->MarkDescriptionSetConflicts(ConflictedEntries(folder));
}

}  // namespace sibylon
