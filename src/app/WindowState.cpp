// The main window's state between runs, apart from the settings file: its size and maximised
// state, the page last shown, the journal's columns, sort order and filters, the splitters. Kept in
// xfiles/sibylon.ini; the position stays the settings file's (Part of its remembered placement).

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "app/MainWindow.h"
#include "ui/database/JournalPage.h"
#include "ui/settings/ProgramState.h"
#include "ui/widgets/Anchors.h"

namespace sibylon {
namespace {

constexpr char kSizeKey[] = "Window/Size";
constexpr char kMaximizedKey[] = "Window/Maximized";
constexpr char kPageKey[] = "Window/Page";
constexpr char kJournalColumnsKey[] = "Journal/Columns";
constexpr char kJournalFiltersGroup[] = "JournalFilters/";
constexpr char kSplitterGroup[] = "Splitters/";

constexpr const char* kJournalFilterNames[] = {
    "JournalSearch",      "JournalPerson", "JournalSpread", "JournalCard",
    "JournalOrientation", "JournalDates",  "JournalFrom",   "JournalTo"};

QString Key(const char* key) { return QString::fromLatin1(key); }

// The journal's search and filters as the user left them: field name, then its value.
QVariantMap JournalFilters(const QWidget* journal) {
  QVariantMap filters;
  if (auto* search = journal->findChild<QLineEdit*>(QStringLiteral("JournalSearch"))) {
    filters[search->objectName()] = search->text();
  }
  for (const char* name : {"JournalPerson", "JournalSpread", "JournalCard", "JournalOrientation"}) {
    if (auto* box = journal->findChild<QComboBox*>(QString::fromLatin1(name))) {
      filters[box->objectName()] = box->currentIndex() > 0 ? box->currentText() : QString();
    }
  }
  if (auto* dates = journal->findChild<QCheckBox*>(QStringLiteral("JournalDates"))) {
    filters[dates->objectName()] = dates->isChecked();
  }
  for (const char* name : {"JournalFrom", "JournalTo"}) {
    if (auto* date = journal->findChild<QDateEdit*>(QString::fromLatin1(name))) {
      filters[date->objectName()] = date->date();
    }
  }
  return filters;
}

void ApplyJournalFilters(QWidget* journal, const QVariantMap& filters) {
  for (auto it = filters.begin(); it != filters.end(); ++it) {
    QWidget* control = journal->findChild<QWidget*>(it.key());
    if (auto* search = qobject_cast<QLineEdit*>(control)) {
      search->setText(it.value().toString());
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
      const int index = it.value().toString().isEmpty() ? 0 : box->findText(it.value().toString());
      if (index >= 0) box->setCurrentIndex(index);
    } else if (auto* dates = qobject_cast<QCheckBox*>(control)) {
      if (dates->isChecked() != it.value().toBool()) dates->click();
    } else if (auto* date = qobject_cast<QDateEdit*>(control)) {
      if (it.value().toDate().isValid()) date->setDate(it.value().toDate());
    }
  }
}

}  // namespace

QSize MainWindow::DesignSize() const {
  return QSize(kDesignPageControlSize.width(),
               kDesignPageControlSize.height() + 19 + menuBar()->sizeHint().height());
}

void MainWindow::RestoreWindowState() {
  const ProgramState state(app_);
  QSize size = state.Value(Key(kSizeKey)).toSize();
  if (!size.isValid()) return;
  // A size remembered on a larger screen is fitted to this one.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    size = size.boundedTo(room.size() - frame);
  }
  resize(size.expandedTo(DesignSize()));
  if (state.Value(Key(kMaximizedKey)).toBool()) setWindowState(windowState() | Qt::WindowMaximized);

  RestorePageState(this);
}

void MainWindow::RestorePageState(QWidget* page) {
  const ProgramState state(app_);
  const bool journal =
      journal_page_ && (page == journal_page_ || page->isAncestorOf(journal_page_));
  auto* list =
      journal ? journal_page_->findChild<QTableView*>(QStringLiteral("JournalList")) : nullptr;
  if (list) {
    if (list->horizontalHeader()->restoreState(
            state.Value(Key(kJournalColumnsKey)).toByteArray())) {
      list->sortByColumn(list->horizontalHeader()->sortIndicatorSection(),
                         list->horizontalHeader()->sortIndicatorOrder());
    }
  }
  for (QSplitter* splitter : page->findChildren<QSplitter*>()) {
    if (splitter->objectName().isEmpty()) continue;
    splitter->restoreState(state.Value(Key(kSplitterGroup) + splitter->objectName()).toByteArray());
  }
}

void MainWindow::RestoreLastPage() {
  const ProgramState state(app_);
  bool ok = false;
  const int page = state.Value(Key(kPageKey)).toInt(&ok);
  if (ok && page >= 0 && page < page_control_->count() && page_control_->isTabVisible(page)) {
    page_control_->setCurrentIndex(page);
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
    QTimer::singleShot(0, BuiltJournalPage(), [this, filters] {
      // A large journal is read on a thread of its own: its choices exist once its list is made.
      if (journal_page_->ListMade()) {
        ApplyJournalFilters(journal_page_, filters);
      } else {
        connect(
            journal_page_, &JournalPage::FirstListMade, this,
            [this, filters] { ApplyJournalFilters(journal_page_, filters); },
            Qt::SingleShotConnection);
      }
    });
  };
  if (page_control_->currentIndex() == kJournal) {
    apply();
  } else {
    *restore = connect(page_control_, &QTabWidget::currentChanged, this, [this, apply](int index) {
      if (index == kJournal) apply();
    });
  }
}

void MainWindow::SaveWindowState() {
  QList<QPair<QString, QVariant>> values;
  const bool full_screen = !full_screen_frame_->isHidden();
  const bool maximized = full_screen ? windowed_maximized_ : isMaximized() || maximise_pending_;
  // A maximised window keeps the size it had before, for when it is restored.
  QSize size = full_screen ? windowed_size_ : maximized ? normalGeometry().size() : this->size();
  if (size.isValid()) values.append({Key(kSizeKey), size});
  values.append({Key(kMaximizedKey), maximized});
  const int page = full_screen ? int(kReading) : page_control_->currentIndex();
  if (page != kSys) values.append({Key(kPageKey), page});
  // A journal not built in this run keeps the columns, filters and splitters of the run before.
  auto* list = journal_page_ ? journal_page_->findChild<QTableView*>(QStringLiteral("JournalList"))
                             : nullptr;
  if (list) {
    values.append({Key(kJournalColumnsKey), list->horizontalHeader()->saveState()});
  }
  // The filters of a journal not shown in this run are those of the run before.
  auto* person = journal_page_
                     ? journal_page_->findChild<QComboBox*>(QStringLiteral("JournalPerson"))
                     : nullptr;
  if (person != nullptr && person->count() > 0) {
    const QVariantMap filters = JournalFilters(journal_page_);
    for (auto it = filters.begin(); it != filters.end(); ++it) {
      values.append({Key(kJournalFiltersGroup) + it.key(), it.value()});
    }
  }
  for (QSplitter* splitter : findChildren<QSplitter*>()) {
    if (splitter->objectName().isEmpty()) continue;
    values.append({Key(kSplitterGroup) + splitter->objectName(), splitter->saveState()});
  }
  // Like the settings file, the window's state is not worth a message at close.
  ProgramState(app_).SetValues(values);
}

void MainWindow::ShowAsRemembered() {
  if (windowState() & Qt::WindowMaximized) {
    showMaximized();
  } else {
    show();
  }
}

}  // namespace sibylon
