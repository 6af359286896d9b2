// The main window's state between runs, apart from the settings file: its size and maximised
// state, the page last shown, the journal's columns, sort order and filters, the splitters. Kept in
// xfiles/sibylon.ini; the position stays the settings file's (its remembered placement).

#include "app/WindowState.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "app/ReadingWorkflow.h"
#include "ui/database/JournalPage.h"
#include "ui/reading/ReadingPage.h"
#include "ui/settings/ProgramState.h"

namespace sibylon {
namespace {

constexpr char kSizeKey[] = "Window/Size";
constexpr char kMaximizedKey[] = "Window/Maximized";
constexpr char kPageKey[] = "Window/Page";
constexpr char kJournalColumnsKey[] = "Journal/Columns";
constexpr char kJournalFiltersGroup[] = "JournalFilters/";
constexpr char kReadingSplitterKey[] = "Splitters/ReadingSplitter";
constexpr char kJournalSplitterKey[] = "Splitters/JournalSplitter";

constexpr const char* kJournalFilterNames[] = {
    "JournalSearch",      "JournalPerson", "JournalSpread", "JournalCard",
    "JournalOrientation", "JournalDates",  "JournalFrom",   "JournalTo"};

QString Key(const char* key) { return QString::fromLatin1(key); }

}  // namespace

WindowState::WindowState(const AppFolder& app, const WindowPages& pages,
                         const ReadingWorkflow* reading, QObject* parent)
    : QObject(parent), app_(app), pages_(pages), reading_(reading), window_(pages.window) {}

void WindowState::Restore() {
  const ProgramState state(app_);
  QSize size = state.Value(Key(kSizeKey)).toSize();
  if (!size.isValid()) return;
  // A size remembered on a larger screen is fitted to this one.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    size = size.boundedTo(room.size() - frame);
  }
  window_->resize(size.expandedTo(pages_.DesignSize()));
  if (state.Value(Key(kMaximizedKey)).toBool()) {
    window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
  }
  pages_.reading->RestoreSplitterState(state.Value(Key(kReadingSplitterKey)).toByteArray());
}

void WindowState::RestorePage(QWidget* page) {
  JournalPage* journal = pages_.journal;
  if (!journal || (page != journal && !page->isAncestorOf(journal))) return;
  const ProgramState state(app_);
  journal->RestoreColumnsState(state.Value(Key(kJournalColumnsKey)).toByteArray());
  journal->RestoreSplitterState(state.Value(Key(kJournalSplitterKey)).toByteArray());
}

void WindowState::RestoreLastPage() {
  const ProgramState state(app_);
  QTabWidget* pages = pages_.page_control;
  bool ok = false;
  const int page = state.Value(Key(kPageKey)).toInt(&ok);
  if (ok && page >= 0 && page < pages->count() && pages->isTabVisible(page)) {
    pages->setCurrentIndex(page);
  }
  // The journal fills its choices when it is first shown; its filters are set once they exist.
  QVariantMap filters;
  for (const char* name : kJournalFilterNames) {
    const QVariant value = state.Value(Key(kJournalFiltersGroup) + QString::fromLatin1(name));
    if (value.isValid()) filters[QString::fromLatin1(name)] = value;
  }
  if (filters.isEmpty()) return;
  auto restore = std::make_shared<QMetaObject::Connection>();
  auto apply = [this, filters, restore] {
    QObject::disconnect(*restore);
    QTimer::singleShot(0, pages_.BuiltJournal(), [this, filters] {
      JournalPage* journal = pages_.journal;
      // A large journal is read on a thread of its own: its choices exist once its list is made.
      if (journal->ListMade()) {
        journal->ApplyFilters(filters);
      } else {
        connect(
            journal, &JournalPage::FirstListMade, this,
            [journal, filters] { journal->ApplyFilters(filters); }, Qt::SingleShotConnection);
      }
    });
  };
  if (pages->currentIndex() == kJournalPage) {
    apply();
  } else {
    *restore = connect(pages, &QTabWidget::currentChanged, this, [apply](int index) {
      if (index == kJournalPage) apply();
    });
  }
}

void WindowState::Save() {
  QList<QPair<QString, QVariant>> values;
  const bool full_screen = pages_.FullScreen();
  const bool maximized = full_screen ? reading_->WindowedMaximized()
                                     : window_->isMaximized() || reading_->MaximisePending();
  // A maximised window keeps the size it had before, for when it is restored.
  QSize size = full_screen ? reading_->WindowedSize()
               : maximized ? window_->normalGeometry().size()
                           : window_->size();
  if (size.isValid()) values.append({Key(kSizeKey), size});
  values.append({Key(kMaximizedKey), maximized});
  const int page = full_screen ? int(kReadingPage) : pages_.page_control->currentIndex();
  if (page != kSysPage) values.append({Key(kPageKey), page});
  // A journal not built in this run keeps the columns, filters and splitters of the run before.
  JournalPage* journal = pages_.journal;
  if (journal) values.append({Key(kJournalColumnsKey), journal->ColumnsState()});
  // The filters of a journal not shown in this run are those of the run before.
  if (journal && journal->FiltersFilled()) {
    const QVariantMap filters = journal->Filters();
    for (auto it = filters.begin(); it != filters.end(); ++it) {
      values.append({Key(kJournalFiltersGroup) + it.key(), it.value()});
    }
  }
  if (journal) values.append({Key(kJournalSplitterKey), journal->SplitterState()});
  values.append({Key(kReadingSplitterKey), pages_.reading->SplitterState()});
  // Like the settings file, the window's state is not worth a message at close.
  ProgramState(app_).SetValues(values);
}

}  // namespace sibylon
