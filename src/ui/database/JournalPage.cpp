#include "ui/database/JournalPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "base/FoldText.h"
#include "database/JournalSearch.h"
#include "database/JournalStatistics.h"
#include "deck/CardCatalogue.h"
#include "ui/database/JournalCharts.h"
#include "ui/database/JournalModel.h"
#include "ui/database/JournalPane.h"
#include "ui/database/ReadingEdits.h"
#include "ui/services/JournalService.h"
#include "ui/widgets/ActionTiming.h"
#include "ui/widgets/ChanceText.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"
#include "ui/widgets/TypedDateEdit.h"

namespace sibylon {
namespace {

QComboBox* Choice(const char* name, const QString& label, QWidget* parent) {
  QComboBox* box = NamedComboBox(name, parent);
  box->setAccessibleName(label);
  box->setToolTip(label);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(10);
  return box;
}

// Whether two queries ask for the same but for their texts.
bool SameFilters(JournalQuery a, JournalQuery b) {
  a.text.clear();
  b.text.clear();
  return a == b;
}

std::int64_t MinuteOf(const QDate& date, int hour, int minute) {
  return CalendarMinute(date.year(), date.month(), date.day(), hour, minute);
}

void AddStatisticsRow(QTableWidget* table, const QString& what, const QString& count,
                      const QString& chance, const QString& against = {}) {
  const int row = table->rowCount();
  table->insertRow(row);
  table->setItem(row, 0, new QTableWidgetItem(what));
  table->setItem(row, 1, new QTableWidgetItem(count));
  table->setItem(row, 2, new QTableWidgetItem(chance));
  table->setItem(row, 3, new QTableWidgetItem(against));
}

// The list of readings; tells the action clock (where it runs) that it painted its rows.
class JournalListView : public QTableView {
 public:
  using QTableView::QTableView;
  // The folder is still being read: what is painted is not the rows asked for yet.
  bool waiting = false;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QTableView::paintEvent(event);
    if (ActionTiming::On() && !waiting) {
      ActionTiming::Painted(QStringLiteral("%1 rows").arg(model() ? model()->rowCount() : 0));
    }
  }
};

}  // namespace

// A search on a thread of its own over the journal's entries and haystacks, which stay as they are
// while it runs: whatever changes them stops it first (StopSearch).
struct JournalPage::BackgroundSearch {
  std::atomic<bool> stop{false};
  std::thread thread;
  ~BackgroundSearch() {
    stop = true;
    if (thread.joinable()) thread.join();
  }
};

JournalPage::~JournalPage() { StopSearch(); }

JournalPage::JournalPage(std::string folder, std::function<std::vector<std::string>()> titles,
                         ReadingEdits* edits, std::function<std::vector<std::string>()> decks,
                         QWidget* parent)
    : JournalPage(std::move(folder), nullptr, std::move(titles), edits, std::move(decks), parent) {}

JournalPage::JournalPage(std::string folder, JournalService* journal,
                         std::function<std::vector<std::string>()> titles, ReadingEdits* edits,
                         std::function<std::vector<std::string>()> decks, QWidget* parent)
    : QWidget(parent),
      folder_(folder),
      own_journal_(journal ? nullptr : std::make_unique<JournalService>(folder)),
      journal_service_(journal ? journal : own_journal_.get()),
      // From now on the page brings the journal up to the folder, for whoever asks.
      journal_(journal_service_->ShownBy(this,
                                         [this]() -> const Journal& { return UpToDateJournal(); })),
      titles_(std::move(titles)),
      edits_(edits) {
  setObjectName(QStringLiteral("TabSheetJournal"));
  connect(this, &JournalPage::JournalChanged, journal_service_, &JournalService::Changed);
  // The journal's first reading, on its thread, shown as it goes (whoever started it).
  connect(journal_service_, &JournalService::EntriesArrived, this,
          [this] { Guarded(this, [this] { RowsArrived(); }); });
  // The last of them at once: nothing comes after them to wait for.
  connect(journal_service_, &JournalService::EverythingRead, this,
          [this] { Guarded(this, [this] { TakeReadRows(); }); });
  connect(journal_service_, &JournalService::ReadingProgress, this,
          [this](qulonglong done, qulonglong total) {
            if (showing_read_) ShowProgress(done, total);
          });
  connect(journal_service_, &JournalService::ReadingFinished, this,
          [this](bool changed) { Guarded(this, [this, changed] { FinishFirstRead(changed); }); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);

  auto* filters = new QGridLayout;
  search_ = NamedEdit("JournalSearch", QString(), this);
  search_->setPlaceholderText(tr("Search readings"));
  search_->setAccessibleName(tr("Search readings"));
  // How many readings the search and the filters let through, while they leave some out: the
  // search is kept between runs, and a list cut short must say so.
  showing_ = NamedLabel("JournalShowing", QString(), this);
  showing_->hide();
  auto* search_row = new QHBoxLayout;
  search_row->addWidget(search_, 1);
  search_row->addWidget(showing_);
  filters->addLayout(search_row, 0, 0, 1, 3);
  QPushButton* clear = NamedButton("JournalClear", tr("Clear"), this);
  filters->addWidget(clear, 0, 3);
  person_ = Choice("JournalPerson", tr("Person"), this);
  spread_ = Choice("JournalSpread", tr("Spread"), this);
  card_ = Choice("JournalCard", tr("Card"), this);
  card_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  orientation_ = Choice("JournalOrientation", tr("Orientation"), this);
  orientation_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  orientation_->addItem(tr("Any way up"), QString());
  orientation_->addItem(tr("Upright"), QStringLiteral("normal"));
  orientation_->addItem(tr("Reversed"), QStringLiteral("reversed"));
  filters->addWidget(person_, 1, 0);
  filters->addWidget(spread_, 1, 1);
  filters->addWidget(card_, 1, 2);
  filters->addWidget(orientation_, 1, 3);
  auto* dates = new QHBoxLayout;
  dates_ = NamedCheckBox("JournalDates", tr("From"), false, this);
  from_ = new TypedDateEdit(QDate::currentDate().addYears(-1), this);
  from_->setObjectName(QStringLiteral("JournalFrom"));
  from_->setAccessibleName(tr("From"));
  to_ = new TypedDateEdit(QDate::currentDate(), this);
  to_->setObjectName(QStringLiteral("JournalTo"));
  to_->setAccessibleName(tr("To"));
  for (QDateEdit* edit : {from_, to_}) {
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setEnabled(false);
    edit->setMinimumWidth(edit->sizeHint().width() + 8);
  }
  dates->addWidget(dates_);
  dates->addWidget(from_);
  dates->addWidget(NamedLabel("JournalToLabel", tr("to"), this));
  dates->addWidget(to_);
  dates->addStretch(1);
  export_ = NamedButton("JournalExportPdf", tr("Export PDF…"), this);
  dates->addWidget(export_);
  export_csv_ = NamedButton("JournalExportCsv", tr("Export CSV…"), this);
  export_csv_->setToolTip(tr("The readings shown, as a table for a spreadsheet"));
  dates->addWidget(export_csv_);
  export_json_ = NamedButton("JournalExportJson", tr("Export JSON…"), this);
  export_json_->setToolTip(tr("The readings shown, as data for other programs"));
  dates->addWidget(export_json_);
  export_markdown_ = NamedButton("JournalExportMarkdown", tr("Export Markdown…"), this);
  export_markdown_->setToolTip(tr("The readings shown, as one note file each in a folder"));
  dates->addWidget(export_markdown_);
  filters->addLayout(dates, 3, 0, 1, 4);

  tag_ = Choice("JournalTag", tr("Tag"), this);
  outcome_ = Choice("JournalOutcomeFilter", tr("Outcome"), this);
  outcome_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  outcome_->addItem(tr("Any outcome"), -1);
  outcome_->addItem(tr("Open"), static_cast<int>(Outcome::kOpen));
  outcome_->addItem(tr("Came true"), static_cast<int>(Outcome::kCameTrue));
  outcome_->addItem(tr("Partly"), static_cast<int>(Outcome::kPartly));
  outcome_->addItem(tr("Did not"), static_cast<int>(Outcome::kDidNot));
  favourites_ = NamedCheckBox("JournalFavourites", tr("Favourites"), false, this);
  with_photos_ = NamedCheckBox("JournalWithPhotos", tr("With photos"), false, this);
  filters->addWidget(tag_, 2, 0);
  filters->addWidget(outcome_, 2, 1);
  auto* marks = new QHBoxLayout;
  marks->addWidget(favourites_);
  marks->addWidget(with_photos_);
  marks->addStretch(1);
  filters->addLayout(marks, 2, 2, 1, 2);
  filters->setColumnStretch(0, 1);
  filters->setColumnStretch(1, 1);
  layout->addLayout(filters);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("JournalProgress"));
  progress_->setAccessibleName(tr("Reading the journal..."));
  progress_->setToolTip(tr("Reading the journal..."));
  progress_->setRange(0, 0);
  progress_->hide();
  layout->addWidget(progress_);
  rows_timer_ = new QTimer(this);
  rows_timer_->setSingleShot(true);
  connect(rows_timer_, &QTimer::timeout, this,
          [this] { Guarded(this, [this] { TakeReadRows(); }); });
  progress_timer_ = new QTimer(this);
  progress_timer_->setSingleShot(true);
  progress_timer_->setInterval(kProgressEveryMs);
  connect(progress_timer_, &QTimer::timeout, this, [this] {
    if (!progress_waiting_ || !showing_read_) return;
    progress_waiting_ = false;
    progress_timer_->start();
    MoveProgress(progress_done_, progress_total_);
  });

  // The readings a sync tool kept in two versions, counted where they are seen at any width.
  conflicts_ = new QWidget(this);
  conflicts_->setObjectName(QStringLiteral("JournalConflicts"));
  auto* conflicts_layout = new QHBoxLayout(conflicts_);
  conflicts_layout->setContentsMargins(0, 0, 0, 0);
  auto* conflicts_sign = new QLabel(conflicts_);
  const int sign_size = fontMetrics().height();
  conflicts_sign->setPixmap(
      style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(sign_size, sign_size));
  conflicts_text_ = NamedLabel("JournalConflictsText", QString(), conflicts_);
  first_conflict_ = NamedButton("JournalFirstConflict", tr("Go to First"), conflicts_);
  first_conflict_->setToolTip(tr("Select the first reading in conflict"));
  conflicts_layout->addWidget(conflicts_sign);
  conflicts_layout->addWidget(conflicts_text_);
  conflicts_layout->addWidget(first_conflict_);
  conflicts_layout->addStretch(1);
  conflicts_->hide();
  layout->addWidget(conflicts_);

  views_ = NamedTabs("JournalViews", this);
  model_ = new JournalModel(this);
  list_ = new JournalListView(this);
  list_->setObjectName(QStringLiteral("JournalList"));
  list_->setAccessibleName(tr("Readings"));
  list_->setModel(model_);
  list_->setSortingEnabled(true);
  list_->sortByColumn(JournalModel::kDate, Qt::DescendingOrder);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(20);
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->setWordWrap(false);
  // Tab leaves the list for the pane beside it; the arrows move between the rows.
  list_->setTabKeyNavigation(false);
  ArrangeColumns();
  list_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_->horizontalHeader(), &QWidget::customContextMenuRequested, this,
          &JournalPage::ShowColumnsMenu);
  list_->installEventFilter(this);
  if (ActionTiming::On()) {
    connect(list_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [] { ActionTiming::Expect("journal-sorted"); });
    // The rows in their new order: the sort's work done.
    connect(model_, &QAbstractItemModel::layoutChanged, this,
            [] { ActionTiming::Expect("journal-rows-shown", true); });
    connect(model_, &QAbstractItemModel::modelReset, this,
            [] { ActionTiming::Expect("journal-rows-shown", true); });
  }
  // The list and the pane of its selected row side by side; the pane can be narrowed away.
  auto* readings = splitter_ = new QSplitter(Qt::Horizontal, this);
  readings->setObjectName(QStringLiteral("JournalSplitter"));
  readings->setChildrenCollapsible(true);
  readings->addWidget(list_);
  JournalPane::Offers offers;
  offers.titles = titles_;
  offers.decks = std::move(decks);
  offers.moods = [this] { return Moods(); };
  offers.tags = [this] { return Tags(); };
  pane_ = new JournalPane(edits_, std::move(offers), readings);
  readings->addWidget(pane_);
  readings->setStretchFactor(0, 1);
  readings->setStretchFactor(1, 0);
  readings->setSizes({470, 290});
  views_->addTab(readings, tr("Readings"));
  // Import, Delete and Undo of the rows, where the tabs leave room.
  auto* corner = new QWidget(this);
  auto* corner_layout = new QHBoxLayout(corner);
  corner_layout->setContentsMargins(0, 0, 0, 2);
  delete_ = NamedButton("JournalDelete", tr("Delete"), corner);
  delete_->setToolTip(tr("Move the selected reading and its photos to the desktop's trash"));
  undo_ = NamedButton("JournalUndo", tr("Undo"), corner);
  resolve_ = NamedButton("JournalResolveConflict", tr("Resolve Conflict…"), corner);
  resolve_->setToolTip(tr("Show both versions a sync tool kept and keep one or merge them"));
  resolve_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
  resolve_->hide();
  // Import beside Undo, which takes a whole import back.
  import_ = NamedButton("JournalImport", tr("Import…"), corner);
  import_->setToolTip(tr("Readings from a CSV table, such as a spreadsheet's or this program's"));
  corner_layout->addWidget(import_);
  corner_layout->addWidget(resolve_);
  corner_layout->addWidget(delete_);
  corner_layout->addWidget(undo_);
  views_->setCornerWidget(corner, Qt::TopRightCorner);

  auto* statistics = new QWidget(this);
  statistics->setObjectName(QStringLiteral("JournalStatistics"));
  statistics->setAccessibleName(tr("Statistics"));
  auto* statistics_layout = new QVBoxLayout(statistics);
  statistics_layout->setContentsMargins(4, 4, 4, 4);
  summary_ = NamedLabel("JournalSummary", QString(), statistics);
  summary_->setWordWrap(true);
  statistics_layout->addWidget(summary_);
  charts_ = new JournalCharts(statistics);
  charts_->setObjectName(QStringLiteral("JournalCharts"));
  statistics_layout->addWidget(charts_, 4);
  statistics_ = new QTableWidget(0, 4, statistics);
  statistics_->setObjectName(QStringLiteral("JournalStatisticsTable"));
  statistics_->setAccessibleName(tr("Statistics table"));
  statistics_->setHorizontalHeaderLabels(
      {tr("What"), tr("Count"), tr("By chance"), tr("Against chance")});
  statistics_->verticalHeader()->hide();
  statistics_->verticalHeader()->setDefaultSectionSize(20);
  statistics_->horizontalHeader()->setStretchLastSection(true);
  statistics_->setColumnWidth(0, 260);
  // The figures' columns are as wide as their headings, which some languages make longer.
  for (int column : {1, 2}) {
    statistics_->setColumnWidth(column,
                                std::max(statistics_->columnWidth(column),
                                         statistics_->horizontalHeader()->sectionSizeHint(column)));
  }
  statistics_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  statistics_layout->addWidget(statistics_, 1);
  views_->addTab(statistics, tr("Statistics"));
  statistics_page_ = statistics;
  OnUserAction(views_, &QTabWidget::currentChanged, this, [this] {
    if (views_->currentWidget() != statistics_page_ || Reading()) return;
    if (summary_stale_) {
      summary_stale_ = false;
      ShowSummary(SummarizeJournal(journal_.Entries(), shown_));
    }
    if (statistics_stale_) ShowStatistics(titles_());
  });
  layout->addWidget(views_, 1);

  OnUserAction(search_, &QLineEdit::textChanged, this, &JournalPage::Apply);
  OnUserAction(clear, &QPushButton::clicked, this, &JournalPage::Clear);
  for (QComboBox* box : {person_, spread_, card_, orientation_, tag_, outcome_}) {
    OnUserAction(box, &QComboBox::currentIndexChanged, this, &JournalPage::Apply);
  }
  for (QCheckBox* box : {favourites_, with_photos_}) {
    OnUserAction(box, &QCheckBox::toggled, this, &JournalPage::Apply);
  }
  OnUserAction(dates_, &QCheckBox::toggled, this, [this](bool on) {
    from_->setEnabled(on);
    to_->setEnabled(on);
    Apply();
  });
  OnUserAction(from_, &QDateEdit::dateChanged, this, &JournalPage::Apply);
  OnUserAction(to_, &QDateEdit::dateChanged, this, &JournalPage::Apply);
  OnUserAction(list_, &QTableView::doubleClicked, this,
               [this](const QModelIndex& index) { ChooseRow(index.row()); });
  OnUserAction(export_, &QPushButton::clicked, this,
               [this] { emit ExportClicked(ShownReadings()); });
  OnUserAction(export_csv_, &QPushButton::clicked, this,
               [this] { emit ExportCsvClicked(ShownReadings()); });
  OnUserAction(export_json_, &QPushButton::clicked, this,
               [this] { emit ExportJsonClicked(ShownReadings()); });
  OnUserAction(export_markdown_, &QPushButton::clicked, this,
               [this] { emit ExportMarkdownClicked(ShownReadings()); });
  OnUserAction(import_, &QPushButton::clicked, this, [this] { emit ImportClicked(); });
  OnUserAction(delete_, &QPushButton::clicked, this, &JournalPage::DeleteClick);
  OnUserAction(first_conflict_, &QPushButton::clicked, this, &JournalPage::GoToFirstConflict);
  OnUserAction(undo_, &QPushButton::clicked, this, [this] { edits_->Undo(); });
  OnUserAction(resolve_, &QPushButton::clicked, this, [this] {
    if (SelectedInConflict()) emit ResolveConflictClicked(SelectedFile());
  });
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, &JournalPage::ShowRowMenu);
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    Guarded(this, [this] {
      pane_->ShowFile(SelectedFile());
      UpdateRowButtons();
    });
  });
  connect(edits_, &ReadingEdits::FileChanged, this,
          [this](const std::string& file, const StoredReading& written) {
            Guarded(this, [&] { FileEdited(file, written); });
          });
  connect(edits_, &ReadingEdits::FilesChanged, this, [this] {
    if (isVisible()) Guarded(this, [this] { Refresh(); });
  });
  connect(edits_->Stack(), &QUndoStack::indexChanged, this, &JournalPage::UpdateUndo);
  UpdateUndo();
  delete_->setEnabled(false);
}

void JournalPage::UpdateUndo() {
  undo_->setEnabled(edits_->Stack()->canUndo());
  const QString what = edits_->Stack()->undoText();
  undo_->setToolTip(what.isEmpty() ? QString() : tr("Undo: %1").arg(what));
  undo_->setAccessibleDescription(undo_->toolTip());
}

void JournalPage::UpdateRowButtons() {
  delete_->setEnabled(!SelectedFile().empty());
  resolve_->setVisible(SelectedInConflict());
}

bool JournalPage::SelectedInConflict() const {
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return false;
  const JournalEntry* entry = model_->EntryAt(rows.first().row());
  return entry && !entry->conflict_copies.empty();
}

void JournalPage::ShowRowMenu(const QPoint& at) {
  const QModelIndex index = list_->indexAt(at);
  if (!index.isValid()) return;
  list_->selectRow(index.row());
  if (!SelectedInConflict()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("JournalRowMenu"));
  QAction* resolve = menu.addAction(resolve_->icon(), tr("Resolve Conflict…"));
  resolve->setObjectName(QStringLiteral("JournalResolveConflictAction"));
  if (menu.exec(list_->viewport()->mapToGlobal(at)) == resolve) {
    Guarded(this, [this] { emit ResolveConflictClicked(SelectedFile()); });
  }
}

namespace {

// The columns' names for the header's menu, as the objects are named (JournalColumn<name>).
constexpr const char* kColumnNames[] = {"Date",  "Person",    "Spread",  "Question",
                                        "Cards", "Favourite", "Outcome", "Tags",
                                        "Notes", "Photos",    "File"};
static_assert(std::size(kColumnNames) == JournalModel::kColumnCount);

// The widths of the columns as first shown (the file's for when it is shown).
// By column (JournalModel::Column): Date, Person, Spread, Question, Cards, the star, Outcome,
// Tags, Notes, Photos, File.
constexpr int kColumnWidths[] = {110, 90, 110, 240, 170, 28, 80, 110, 60, 60, 160};
static_assert(std::size(kColumnWidths) == JournalModel::kColumnCount);

// Marks a kept state of the columns as one of every column of the list now.
constexpr char kColumnsStateMark[] = "JournalColumns/2:";

}  // namespace

void JournalPage::ArrangeColumns() {
  QHeaderView* header = list_->horizontalHeader();
  for (int column = 0; column < JournalModel::kColumnCount; ++column) {
    header->setSectionHidden(column, false);
    header->resizeSection(column, kColumnWidths[column]);
  }
  header->moveSection(header->visualIndex(JournalModel::kFavourite), 1);
  header->setSectionHidden(JournalModel::kFile, true);
}

void JournalPage::ShowColumnsMenu(const QPoint& at) {
  QHeaderView* header = list_->horizontalHeader();
  // Shown without waiting for it: the checks act as they are clicked.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("JournalColumnsMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  int shown = 0;
  for (int column = 0; column < JournalModel::kColumnCount; ++column) {
    if (!header->isSectionHidden(column)) ++shown;
  }
  for (int visual = 0; visual < header->count(); ++visual) {
    const int column = header->logicalIndex(visual);
    QAction* action =
        menu->addAction(model_->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
    action->setObjectName(QStringLiteral("JournalColumn") + QLatin1String(kColumnNames[column]));
    action->setCheckable(true);
    action->setChecked(!header->isSectionHidden(column));
    // The last column shown stays: a list without columns could not be given them back.
    action->setEnabled(header->isSectionHidden(column) || shown > 1);
    connect(action, &QAction::toggled, this, [this, column](bool on) {
      QHeaderView* header = list_->horizontalHeader();
      header->setSectionHidden(column, !on);
      if (on && header->sectionSize(column) < header->minimumSectionSize()) {
        header->resizeSection(column, kColumnWidths[column]);
      }
    });
  }
  menu->popup(header->viewport()->mapToGlobal(at));
}

bool JournalPage::FilterOn() const {
  for (const QComboBox* box : {person_, spread_, card_, orientation_, tag_, outcome_}) {
    if (box->currentIndex() > 0) return true;
  }
  return !search_->text().isEmpty() || dates_->isChecked() || favourites_->isChecked() ||
         with_photos_->isChecked();
}

void JournalPage::ShowCounts() {
  const JournalEntries entries = ShownEntries();
  const std::size_t total = entries.size();
  const bool cut = FilterOn();
  if (cut) {
    const QLocale numbers(InterfaceLanguage());  // 3,001 in English, 3 001 in Russian
    showing_->setText(tr("Showing %1 of %2 readings", nullptr, static_cast<int>(total))
                          .arg(numbers.toString(static_cast<qulonglong>(shown_.size())),
                               numbers.toString(static_cast<qulonglong>(total))));
    showing_->setAccessibleName(showing_->text());
  }
  showing_->setVisible(cut);
  std::size_t in_conflict = 0;
  for (const JournalEntry& entry : entries) {
    if (!entry.conflict_copies.empty()) ++in_conflict;
  }
  if (in_conflict > 0) {
    const QLocale numbers(InterfaceLanguage());
    conflicts_text_->setText(
        tr("Readings in conflict: %1").arg(numbers.toString(static_cast<qulonglong>(in_conflict))));
    conflicts_text_->setAccessibleName(conflicts_text_->text());
  }
  conflicts_->setVisible(in_conflict > 0);
}

void JournalPage::GoToFirstConflict() {
  const auto first_in_conflict = [this] {
    for (int row = 0; row < model_->rowCount(); ++row) {
      const JournalEntry* entry = model_->EntryAt(row);
      if (entry && !entry->conflict_copies.empty()) return row;
    }
    return -1;
  };
  int row = first_in_conflict();
  if (row < 0 && FilterOn()) {
    // The filters leave every reading in conflict out: they are cleared, as Clear does, and the
    // rows made at once.
    StopSearch();
    for (QComboBox* box : {person_, spread_, card_, orientation_, tag_, outcome_}) {
      const QSignalBlocker quiet(box);
      box->setCurrentIndex(0);
    }
    for (QCheckBox* box : {favourites_, with_photos_, dates_}) {
      const QSignalBlocker quiet(box);
      box->setChecked(false);
    }
    from_->setEnabled(false);
    to_->setEnabled(false);
    {
      const QSignalBlocker quiet(search_);
      search_->clear();
    }
    Filter(false);
    row = first_in_conflict();
  }
  if (row < 0) return;
  list_->selectRow(row);
  list_->scrollTo(model_->index(row, JournalModel::kDate));
  list_->setFocus(Qt::OtherFocusReason);
}

std::string JournalPage::SelectedFile() const {
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return {};
  const JournalEntry* entry = model_->EntryAt(rows.first().row());
  return entry ? entry->file : std::string();
}

void JournalPage::SelectFile(const std::string& file) {
  for (int row = 0; row < model_->rowCount(); ++row) {
    const JournalEntry* entry = model_->EntryAt(row);
    if (entry && entry->file == file) {
      list_->setCurrentIndex(model_->index(row, 0));
      list_->selectRow(row);
      return;
    }
  }
}

void JournalPage::FileEdited(const std::string& file, const StoredReading& written) {
  if (Reading()) {  // the folder is being read: looked at again once that is done
    refresh_again_ = true;
    return;
  }
  // Only the file written is taken as it was written (not read again): its row, its haystack, the
  // statistics.
  const bool searched = StopSearch();
  if (!journal_.TakeWrittenFile(file, written.Bytes())) {
    if (searched) Filter(true);  // the rows of the search stopped above
    return;
  }
  const std::string selected = SelectedFile();
  TakeChanges(searched, false);
  if (!selected.empty() && SelectedFile() != selected) SelectFile(selected);
}

void JournalPage::DeleteClick() {
  const std::string file = SelectedFile();
  if (file.empty()) return;
  const std::vector<std::string> gone = edits_->Delete({file}, this);
  // Nothing else is selected: a second click deletes nothing.
  list_->clearSelection();
  list_->setCurrentIndex(QModelIndex());
  if (!gone.empty()) Refresh();
}

std::vector<std::string> JournalPage::Moods() const {
  std::vector<std::string> moods;
  if (Reading()) return moods;  // none known yet
  for (auto& [mood, count] : UsedWords(journal_.Entries()).moods) moods.push_back(std::move(mood));
  return moods;
}

std::vector<std::string> JournalPage::Tags() const {
  std::vector<std::string> tags;
  if (Reading()) return tags;
  for (auto& [tag, count] : UsedWords(journal_.Entries()).tags) tags.push_back(std::move(tag));
  return tags;
}

void JournalPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ActionTiming::Expect(applied_ ? "journal-shown-again" : "journal-first-shown");
  Guarded(this, [this] { Refresh(); });
}

bool JournalPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Guarded(this, [this] { ChooseRow(list_->currentIndex().row()); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool JournalPage::Reading() const { return journal_service_->Reading(); }

JournalEntries JournalPage::ShownEntries() const {
  return showing_read_ ? JournalEntries(journal_service_->ReadSoFar()) : journal_.Entries();
}

void JournalPage::Refresh() {
  if (Reading()) {
    refresh_again_ = true;
    ShowReading();
    return;
  }
  if (showing_read_) FinishFirstRead(true);  // ended, and someone told before asks
  // A large folder read for the first time is read on a thread of its own.
  if (!journal_read_ && journal_service_->FirstReadingOfAtLeast(read_background_from_)) {
    StartFirstRead();
    return;
  }
  // A refresh the folder asked for keeps the reading chosen and the list where it was scrolled
  // (asked before the entries are read again: the rows still name the entries they show).
  const JournalEntry* current = model_->EntryAt(list_->currentIndex().row());
  const std::string current_file = current ? current->file : std::string();
  const int scrolled = list_->verticalScrollBar()->value();
  // The entries a search looks at are about to change: it is made again below.
  const bool searched = StopSearch();
  const bool changed = journal_.Refresh();
  journal_read_ = true;
  ShowRefreshed(changed, searched, current_file, scrolled);
}

void JournalPage::StartFirstRead() {
  // Nothing runs on the entries meanwhile: no search on its thread (the rows read so far are
  // filtered here as they come).
  const bool searched = StopSearch();
  refresh_again_ = refresh_again_ || searched;
  // The search texts are made on the reading's thread too, after the entries.
  journal_service_->ReadInBackground(titles_());
  ShowReading();
}

void JournalPage::ShowReading() {
  if (showing_read_ || !Reading()) return;
  showing_read_ = true;
  rows_taken_ = 0;
  rows_timer_->stop();
  read_titles_ = titles_();
  read_haystacks_.clear();
  read_haystacks_made_ = 0;
  StopSearch();
  for (auto& counted : counted_) counted.clear();
  shown_.clear();
  last_query_.reset();
  ForgetFound();
  static_cast<JournalListView*>(list_)->waiting = true;
  progress_->setRange(0, 0);
  progress_waiting_ = false;
  progress_timer_->stop();
  if (journal_service_->ReadingTotal() > 0) {
    ShowProgress(journal_service_->ReadingDone(), journal_service_->ReadingTotal());
  }
  progress_->show();
  // The list starts empty and grows as the entries come.
  model_->Show(JournalEntries(), read_titles_, {});
  TakeReadRows();
}

void JournalPage::ShowProgress(std::size_t done, std::size_t total) {
  progress_done_ = done;
  progress_total_ = total;
  // The bar paints itself (and whatever else waits to be painted, the list) at once when it
  // moves: it is moved at once, then at most once per interval, to the last state told.
  if (progress_timer_->isActive()) {
    progress_waiting_ = true;
    return;
  }
  progress_timer_->start();
  MoveProgress(done, total);
}

void JournalPage::MoveProgress(std::size_t done, std::size_t total) {
  const int maximum = static_cast<int>(total);
  if (progress_->minimum() != 0 || progress_->maximum() != maximum) progress_->setRange(0, maximum);
  progress_->setValue(static_cast<int>(done));
}

void JournalPage::RowsArrived() {
  if (!showing_read_ || rows_timer_->isActive()) return;
  // The first rows at once, then the rows that came at most every kRowsEveryMs: each time the
  // list takes rows it is laid out and painted again.
  const qint64 since = rows_taken_at_.isValid() ? rows_taken_at_.elapsed() : kRowsEveryMs;
  if (rows_taken_ == 0 || since >= kRowsEveryMs) return TakeReadRows();
  rows_timer_->start(static_cast<int>(kRowsEveryMs - since));
}

void JournalPage::TakeReadRows() {
  rows_timer_->stop();
  if (!showing_read_) return;
  const std::vector<JournalEntry*>& so_far = journal_service_->ReadSoFar();
  if (rows_taken_ >= so_far.size()) return;
  const JournalEntries entries(so_far);
  const std::size_t from = rows_taken_;
  rows_taken_ = so_far.size();
  rows_taken_at_.start();
  for (std::size_t i = from; i < rows_taken_; ++i) CountChoices(entries[i], 1);
  ShowChoices();
  // The new entries matched by the query as it is; the rows there stay.
  const JournalQuery query = CurrentQuery();
  read_haystacks_.resize(rows_taken_);
  if (!query.text.empty()) {
    for (; read_haystacks_made_ < rows_taken_; ++read_haystacks_made_) {
      read_haystacks_[read_haystacks_made_] =
          SearchHaystack(entries[read_haystacks_made_], read_titles_);
    }
  }
  std::vector<std::size_t> added(rows_taken_ - from);
  for (std::size_t i = 0; i < added.size(); ++i) added[i] = from + i;
  const std::vector<std::size_t> matching =
      FilterJournal(entries, JournalHaystacks(read_haystacks_), query, nullptr, &added);
  last_query_ = query;
  shown_.insert(shown_.end(), matching.begin(), matching.end());
  const std::string selected = SelectedFile();
  {
    const QSignalBlocker quiet(list_->selectionModel());
    model_->Append(entries, read_titles_, shown_);
  }
  if (!selected.empty() && SelectedFile() != selected) SelectFile(selected);
  for (QPushButton* button : {export_, export_csv_, export_json_, export_markdown_}) {
    button->setEnabled(model_->rowCount() > 0);
  }
  ShowCounts();
  statistics_stale_ = true;
  summary_stale_ = true;
}

void JournalPage::FilterRead() {
  const JournalEntries entries(journal_service_->ReadSoFar());
  const JournalQuery query = CurrentQuery();
  read_haystacks_.resize(rows_taken_);
  if (!query.text.empty()) {
    for (; read_haystacks_made_ < rows_taken_; ++read_haystacks_made_) {
      read_haystacks_[read_haystacks_made_] =
          SearchHaystack(entries[read_haystacks_made_], read_titles_);
    }
  }
  std::vector<std::size_t> taken(rows_taken_);
  for (std::size_t i = 0; i < taken.size(); ++i) taken[i] = i;
  last_query_ = query;
  ShowFiltered(FilterJournal(entries, JournalHaystacks(read_haystacks_), query, nullptr, &taken),
               read_titles_);
}

void JournalPage::FinishFirstRead(bool changed) {
  if (!showing_read_) {
    // The page did not show the reading (hidden, or not asked to): its next showing shows the
    // journal as read.
    return;
  }
  // The rows of the last entries (the service takes in what arrived before it ends).
  TakeReadRows();
  showing_read_ = false;
  progress_timer_->stop();
  progress_waiting_ = false;
  progress_->hide();
  static_cast<JournalListView*>(list_)->waiting = false;
  read_haystacks_.clear();
  read_haystacks_.shrink_to_fit();
  read_haystacks_made_ = 0;
  const std::exception_ptr error = journal_service_->TakeReadingError();
  journal_read_ = !error;
  const bool first = !applied_;
  // The time the action clock gives the page's first showing runs until its rows are made.
  ActionTiming::Expect(applied_ ? "journal-shown-again" : "journal-first-shown");
  // The journal took the entries read, at the same places: the list goes on with it as it is.
  if (!error && titles_() == read_titles_ && model_->Rebind(journal_.Entries())) {
    seen_version_ = journal_.Version();
    ForgetFound();  // what was found among a part of the entries
    applied_ = true;
    const std::string selected = SelectedFile();
    ShowFiltered(shown_, read_titles_);
    if (!selected.empty() && SelectedFile() != selected) SelectFile(selected);
    list_->viewport()->update();
    if (first) emit FirstListMade();
    if (changed) emit JournalChanged();
  } else {
    // Anything else: the list made anew from the journal.
    {
      const QSignalBlocker quiet(list_->selectionModel());
      model_->Show(journal_.Entries(), titles_(), {});
    }
    shown_.clear();
    if (error) std::rethrow_exception(error);
    TakeChanges(false, true);
    applied_ = true;
    if (first) emit FirstListMade();
  }
  if (refresh_again_) {
    refresh_again_ = false;
    Refresh();
  }
}

void JournalPage::ShowRefreshed(bool changed, bool searched, const std::string& current_file,
                                int scrolled) {
  // The card choice names the cards by the title list in use, which the titles editor may change.
  const bool titles_changed = titles_() != filter_titles_;
  // Nothing changed since the list was made: it stays as it is (but for the rows of a search that
  // was running).
  // (The journal may have been brought up to the folder for another view meanwhile.)
  if (!changed && journal_.Version() == seen_version_ && !titles_changed && applied_) {
    if (searched) Filter(true);
    return;
  }
  const bool first = !applied_;
  TakeChanges(searched, titles_changed || !applied_);
  applied_ = true;
  if (first) emit FirstListMade();
  // The current row followed its reading where the rows changed in place; else it is looked up.
  const JournalEntry* now_current = model_->EntryAt(list_->currentIndex().row());
  if (!current_file.empty() && !(now_current && now_current->file == current_file)) {
    for (int row = 0; row < model_->rowCount(); ++row) {
      if (model_->EntryAt(row)->file == current_file) {
        list_->setCurrentIndex(model_->index(row, 0));
        break;
      }
    }
  }
  list_->verticalScrollBar()->setValue(scrolled);
}

const Journal& JournalPage::UpToDateJournal() {
  // The first reading of the folder is needed now: it is waited for (no event loop meanwhile),
  // and its end taken in here first where the one who was told before asks.
  if (Reading()) journal_service_->FinishReading();
  if (showing_read_) FinishFirstRead(true);
  if (applied_) {
    Refresh();
  } else {
    // The list is made when the page is first shown. (A search may run already: filters restored
    // at the start; it reads the entries.)
    const bool searched = StopSearch();
    const bool changed = journal_.Refresh();
    journal_read_ = true;
    if (changed) emit JournalChanged();
    if (searched) Filter(true);
  }
  return journal_;
}

void JournalPage::TakeChanges(bool searched, bool titles_changed) {
  const JournalChanges changes = journal_.ChangesSince(seen_version_);
  seen_version_ = journal_.Version();
  const std::size_t entries = journal_.Entries().size();
  // A few files added, removed or read again (a sync tool, another program): their rows only.
  // Anything else (the first showing, many changes, other titles) sorts and filters every entry.
  const bool few = !titles_changed && !changes.everything &&
                   changes.Count() <= std::max(kFewChanged, entries / 16);
  if (!changes.Empty() || titles_changed) ForgetFound();
  if (!few) {
    model_->EntriesChanged();
    FillFilterChoices();
    Filter(false);
    if (!changes.Empty()) emit JournalChanged();
    return;
  }
  if (!changes.Empty()) {
    model_->EntriesChanged(changes);
    // The rows let through, by their entries' places now; those removed are gone.
    if (!changes.removed.empty() || !changes.added.empty()) {
      const std::vector<std::size_t> places =
          PlacesNow(changes, entries + changes.removed.size() - changes.added.size());
      std::size_t kept = 0;
      for (const std::size_t index : shown_) {
        if (index < places.size() && places[index] != kGone) shown_[kept++] = places[index];
      }
      shown_.resize(kept);
    }
    FilterChoicesChanged(changes);
  }
  if (person_->count() == 0) ShowChoices();
  if (!searched && last_query_ && *last_query_ == CurrentQuery()) {
    std::vector<std::size_t> again;
    std::merge(changes.added.begin(), changes.added.end(), changes.read_again.begin(),
               changes.read_again.end(), std::back_inserter(again));
    Refilter(again);
  } else {
    Filter(false);
  }
  if (!changes.Empty()) emit JournalChanged();
}

void JournalPage::CountChoices(const JournalEntry& entry, int step) {
  if (!entry.readable) return;
  const auto count = [step](std::unordered_map<std::string, std::size_t>& counted,
                            const std::string& item) {
    if (item.empty()) return;
    if (step > 0) {
      ++counted[item];
    } else if (const auto found = counted.find(item);
               found != counted.end() && --found->second == 0) {
      counted.erase(found);
    }
  };
  count(counted_[0], entry.person);
  count(counted_[1], entry.spread);
  for (const std::string& tag : entry.tags) count(counted_[2], tag);
}

void JournalPage::FillFilterChoices() {
  for (auto& counted : counted_) counted.clear();
  for (const JournalEntry& entry : journal_.Entries()) CountChoices(entry, 1);
  ShowChoices();
}

void JournalPage::FilterChoicesChanged(const JournalChanges& changes) {
  for (const auto& were : {&changes.removed_were, &changes.read_again_were}) {
    for (const auto& was : *were) {
      if (was) CountChoices(*was, -1);
    }
  }
  const JournalEntries entries = journal_.Entries();
  for (const auto& now : {&changes.added, &changes.read_again}) {
    for (const std::size_t index : *now) CountChoices(entries[index], 1);
  }
  ShowChoices();
}

void JournalPage::ShowChoices() {
  std::array<std::vector<std::string>, 3> items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].reserve(counted_[i].size());
    for (const auto& [item, count] : counted_[i]) items[i].push_back(item);
    std::sort(items[i].begin(), items[i].end());
  }
  const auto& people = items[0];
  const auto& spreads = items[1];
  const auto& tags = items[2];
  const std::vector<std::string> titles = filter_titles_ = titles_();
  // A choice is filled again only where its items changed: at 100,000 readings refilling the
  // names costs more than comparing them.
  auto refill = [](QComboBox* box, const QString& all, const auto& items,
                   std::vector<std::string>& filled) {
    std::vector<std::string> now(items.begin(), items.end());
    if (box->count() == static_cast<int>(now.size()) + 1 && box->itemText(0) == all &&
        now == filled) {
      return;
    }
    filled = std::move(now);
    const QSignalBlocker quiet(box);
    const QString chosen = box->currentIndex() > 0 ? box->currentText() : QString();
    box->clear();
    box->addItem(all);
    for (const std::string& item : filled) box->addItem(ToQString(item));
    const int again = chosen.isEmpty() ? 0 : box->findText(chosen);
    box->setCurrentIndex(again > 0 ? again : 0);
  };
  refill(person_, tr("Everyone"), people, filled_[0]);
  refill(spread_, tr("Every spread"), spreads, filled_[1]);
  refill(tag_, tr("Any tag"), tags, filled_[2]);
  const std::size_t cards = std::min<std::size_t>(kCardCount, titles.size());
  if (card_->count() == static_cast<int>(cards) + 1 && card_->itemText(0) == tr("Any card") &&
      filled_[3] == titles) {
    return;
  }
  filled_[3] = titles;
  const QSignalBlocker quiet(card_);
  const int chosen_card = card_->currentIndex() > 0 ? card_->currentData().toInt() : -1;
  card_->clear();
  card_->addItem(tr("Any card"), -1);
  for (int card = 0; card < static_cast<int>(cards); ++card) {
    card_->addItem(ToQString(titles[static_cast<std::size_t>(card)]), card);
  }
  card_->setCurrentIndex(std::max(0, card_->findData(chosen_card)));
}

bool JournalPage::StopSearch() {
  ++generation_;  // rows already on their way are not shown
  const bool was_searching = search_run_ != nullptr;
  search_run_.reset();
  return was_searching;
}

JournalQuery JournalPage::CurrentQuery() const {
  JournalQuery query;
  query.text = ToBytes(search_->text());
  if (person_->currentIndex() > 0) query.person = ToBytes(person_->currentText());
  if (spread_->currentIndex() > 0) query.spread = ToBytes(spread_->currentText());
  if (card_->currentIndex() > 0) query.card = card_->currentData().toInt();
  query.orientation = ToBytes(orientation_->currentData().toString());
  if (dates_->isChecked()) {
    query.from = MinuteOf(from_->date(), 0, 0);
    query.to = MinuteOf(to_->date(), 23, 59);
  }
  if (tag_->currentIndex() > 0) query.tag = ToBytes(tag_->currentText());
  if (outcome_->currentData().toInt() >= 0) {
    query.outcome = static_cast<Outcome>(outcome_->currentData().toInt());
  }
  query.favourite = favourites_->isChecked();
  query.photos = with_photos_->isChecked();
  return query;
}

void JournalPage::Filter(bool background) {
  // The folder is being read: the rows of the entries read so far.
  if (Reading()) {
    StopSearch();
    if (showing_read_) FilterRead();  // else made once the page shows the reading
    return;
  }
  StopSearch();
  const std::uint64_t generation = generation_;
  JournalQuery query = CurrentQuery();
  std::vector<std::string> titles = titles_();
  const JournalEntries entries = journal_.Entries();
  const JournalHaystacks haystacks = journal_.Haystacks(titles);
  if (titles != found_titles_) {  // the haystacks were made again
    found_.clear();
    found_titles_ = titles;
  }
  // What was found for this query before (BackSpace back to a text typed before) is shown at
  // once; a text that holds one searched before (typed on) is looked for among its rows only.
  Found wanted;
  wanted.folded = FoldForSearch(query.text);
  wanted.query = std::move(query);
  const Found* within = nullptr;
  for (const Found& found : found_) {
    if (!SameFilters(found.query, wanted.query)) continue;
    if (found.folded == wanted.folded) {
      const Found again = found;
      found_.erase(found_.begin() + (&found - found_.data()));
      Remember(again);
      last_query_ = again.query;
      ShowFiltered(*again.rows, titles);
      return;
    }
    if (wanted.folded.find(found.folded) != std::string::npos &&
        (!within || found.rows->size() < within->rows->size())) {
      within = &found;
    }
  }
  std::shared_ptr<const std::vector<std::size_t>> among =
      within ? within->rows : std::shared_ptr<const std::vector<std::size_t>>();
  const std::size_t looked_at = among ? among->size() : entries.size();
  if (!background || looked_at < background_from_) {
    last_query_ = wanted.query;
    wanted.rows = std::make_shared<const std::vector<std::size_t>>(
        FilterJournal(entries, haystacks, wanted.query, nullptr, among.get()));
    Remember(wanted);
    ShowFiltered(*wanted.rows, titles);
    return;
  }
  // A large journal is searched on a thread of its own, so that the next key is taken at once;
  // the rows found are shown only if no newer search or change came meanwhile.
  search_run_ = std::make_unique<BackgroundSearch>();
  BackgroundSearch* run = search_run_.get();
  run->thread =
      std::thread([this, run, entries, haystacks, wanted = std::move(wanted),
                   among = std::move(among), titles = std::move(titles), generation]() mutable {
        std::vector<std::size_t> shown =
            FilterJournal(entries, haystacks, wanted.query, &run->stop, among.get());
        if (run->stop) return;
        wanted.rows = std::make_shared<const std::vector<std::size_t>>(std::move(shown));
        QMetaObject::invokeMethod(
            this,
            [this, generation, wanted = std::move(wanted), titles = std::move(titles)]() {
              if (generation != generation_) return;  // replaced meanwhile
              search_run_.reset();
              Remember(wanted);
              Guarded(this, [&] { ShowFiltered(*wanted.rows, titles); });
            },
            Qt::QueuedConnection);
      });
}

void JournalPage::Refilter(const std::vector<std::size_t>& read_again) {
  // The query is the one of the rows shown: only the entries read again are matched again.
  const std::vector<std::string> titles = titles_();
  const JournalEntries entries = journal_.Entries();
  const std::vector<std::size_t> matching =
      FilterJournal(entries, journal_.Haystacks(titles), *last_query_, nullptr, &read_again);
  std::vector<std::size_t> shown;
  shown.reserve(shown_.size() + matching.size());
  std::set_difference(shown_.begin(), shown_.end(), read_again.begin(), read_again.end(),
                      std::back_inserter(shown));
  const auto kept = static_cast<std::ptrdiff_t>(shown.size());
  shown.insert(shown.end(), matching.begin(), matching.end());
  std::inplace_merge(shown.begin(), shown.begin() + kept, shown.end());
  ShowFiltered(std::move(shown), titles);
}

void JournalPage::Remember(const Found& found) {
  constexpr std::size_t kRemembered = 8;
  found_.insert(found_.begin(), found);
  if (found_.size() > kRemembered) found_.pop_back();
}

void JournalPage::ShowFiltered(std::vector<std::size_t> shown,
                               const std::vector<std::string>& titles) {
  // The row shown in the pane stays selected while the filters let it through (the model keeps
  // it selected; after the rows were made anew it is looked up).
  const std::string selected = SelectedFile();
  {
    const QSignalBlocker quiet(list_->selectionModel());
    model_->Show(ShownEntries(), titles, shown);
    if (!selected.empty() && SelectedFile() != selected) SelectFile(selected);
  }
  if (SelectedFile() != pane_->File()) pane_->ShowFile(SelectedFile());
  UpdateRowButtons();
  for (QPushButton* button : {export_, export_csv_, export_json_, export_markdown_}) {
    button->setEnabled(model_->rowCount() > 0);
  }
  shown_ = std::move(shown);
  ShowCounts();
  ActionTiming::Expect("journal-rows-shown", true);
  // The summary line, the charts and the table stand on the Statistics tab: they are counted and
  // drawn when it is looked at, once per filter. (The summary of a small journal costs little and
  // is counted at once.)
  statistics_stale_ = true;
  const bool looked_at = views_->currentWidget() == statistics_page_;
  if (showing_read_) {  // counted once every entry is read
    summary_stale_ = true;
    return;
  }
  summary_stale_ = !looked_at && journal_.Entries().size() >= background_from_;
  if (!summary_stale_) ShowSummary(SummarizeJournal(journal_.Entries(), shown_));
  if (looked_at) ShowStatistics(titles);
}

void JournalPage::ShowSummary(const JournalSummary& stats) {
  QString summary = tr("Readings: %1").arg(stats.readings);
  if (stats.readings > 0) {
    summary += tr(" (%1 to %2)").arg(ToQString(stats.first_month), ToQString(stats.last_month));
  }
  // Numbers as the interface's language writes them (0,12 in German).
  const QLocale numbers(InterfaceLanguage());
  summary +=
      tr(". Cards fallen reversed: %1%.").arg(numbers.toString(stats.reversed_share * 100, 'f', 0));
  const int decided = stats.readings - stats.outcomes[0];
  if (decided > 0) {
    summary += tr(" Came true: %1 of %2 with an outcome (partly: %3).")
                   .arg(stats.outcomes[static_cast<std::size_t>(Outcome::kCameTrue)])
                   .arg(decided)
                   .arg(stats.outcomes[static_cast<std::size_t>(Outcome::kPartly)]);
  }
  if (stats.blanks > 0) summary += tr(" Blank cards: %1.").arg(stats.blanks);
  if (stats.skipped > 0) {
    summary += tr(" Files that are no readings, skipped: %1.").arg(stats.skipped);
  }
  summary_->setText(summary);
}

void JournalPage::ShowStatistics(const std::vector<std::string>& titles) {
  const JournalStatistics stats = ComputeJournalStatistics(journal_.Entries(), shown_);
  statistics_stale_ = false;
  charts_->Show(stats, titles);
  const QLocale numbers(InterfaceLanguage());  // 0,12 in German

  statistics_->setRowCount(0);
  // A one-sided binomial test, Holm-adjusted over the cards: marked where beyond doubt.
  const auto against = [this](double p) {
    return p < kBeyondDoubt ? tr("More than chance (%1)").arg(PValueText(p)) : PValueText(p);
  };
  for (const ReturningCard& card : stats.most_returned) {
    const auto at = static_cast<std::size_t>(card.card);
    const QString title = at < titles.size() ? ToQString(titles[at]) : QString::number(card.card);
    AddStatisticsRow(statistics_,
                     tr("%1 (upright %2, reversed %3)")
                         .arg(title)
                         .arg(stats.upright[at])
                         .arg(stats.reversed[at]),
                     QString::number(card.count), numbers.toString(card.expected, 'f', 2),
                     against(card.more_p));
  }
  for (const GroupShare& share : stats.groups) {
    AddStatisticsRow(statistics_, GroupName(share.group), QString::number(share.count),
                     numbers.toString(share.expected, 'f', 2));
  }
  for (const auto& [month, count] : stats.readings_per_month) {
    AddStatisticsRow(statistics_, tr("Readings in %1").arg(ToQString(month)),
                     QString::number(count), QString());
  }
  // How the readings turned out: the feedback a reader asks of a journal.
  const QString outcome_names[] = {tr("Open"), tr("Came true"), tr("Partly"), tr("Did not")};
  for (std::size_t i = 0; i < stats.outcomes.size(); ++i) {
    AddStatisticsRow(statistics_, tr("Outcome: %1").arg(outcome_names[i]),
                     QString::number(stats.outcomes[i]), QString());
  }
  const auto share = [](const OutcomeShare& share) {
    return tr("%1 of %2 (%3%)")
        .arg(share.came_true)
        .arg(share.decided)
        .arg(QString::number(share.CameTrueShare() * 100, 'f', 0));
  };
  for (const auto& [card, counts] : stats.outcome_by_card) {
    const auto at = static_cast<std::size_t>(card);
    AddStatisticsRow(statistics_,
                     tr("Came true with %1")
                         .arg(at < titles.size() ? ToQString(titles[at]) : QString::number(card)),
                     share(counts), QString());
  }
  for (const auto& [spread, counts] : stats.outcome_by_spread) {
    AddStatisticsRow(statistics_, tr("Came true in the spread %1").arg(ToQString(spread)),
                     share(counts), QString());
  }
  const QString weekdays[] = {tr("Mondays"), tr("Tuesdays"),  tr("Wednesdays"), tr("Thursdays"),
                              tr("Fridays"), tr("Saturdays"), tr("Sundays")};
  for (std::size_t day = 0; day < stats.outcome_by_weekday.size(); ++day) {
    if (stats.outcome_by_weekday[day].decided == 0) continue;
    AddStatisticsRow(statistics_, tr("Came true when read on %1").arg(weekdays[day]),
                     share(stats.outcome_by_weekday[day]), QString());
  }
  for (const auto& [tag, counts] : stats.outcome_by_tag) {
    AddStatisticsRow(statistics_, tr("Came true when tagged %1").arg(ToQString(tag)), share(counts),
                     QString());
  }
  for (const auto& [tag, count] : stats.tags) {
    AddStatisticsRow(statistics_, tr("Tag: %1").arg(ToQString(tag)), QString::number(count),
                     QString());
  }
  for (const auto& [mood, count] : stats.moods) {
    AddStatisticsRow(statistics_, tr("Mood: %1").arg(ToQString(mood)), QString::number(count),
                     QString());
  }
}

void JournalPage::Clear() {
  for (QComboBox* box : {person_, spread_, card_, orientation_, tag_, outcome_}) {
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(0);
  }
  for (QCheckBox* box : {favourites_, with_photos_}) {
    const QSignalBlocker quiet(box);
    box->setChecked(false);
  }
  {
    const QSignalBlocker quiet(dates_);
    dates_->setChecked(false);
    from_->setEnabled(false);
    to_->setEnabled(false);
  }
  const QSignalBlocker quiet(search_);
  search_->clear();
  Apply();
}

std::vector<std::string> JournalPage::ShownReadings() const {
  std::vector<std::string> files;
  for (int row = 0; row < model_->rowCount(); ++row) {
    const JournalEntry* entry = model_->EntryAt(row);
    // A file that is no reading has no page.
    if (entry && entry->readable) files.push_back(entry->file);
  }
  return files;
}

void JournalPage::ChooseRow(int row) {
  const JournalEntry* entry = model_->EntryAt(row);
  if (entry) emit ReadingChosen(entry->file);
}

QVariantMap JournalPage::Filters() const {
  QVariantMap filters;
  filters[search_->objectName()] = search_->text();
  for (const QComboBox* box : {person_, spread_, card_, orientation_}) {
    filters[box->objectName()] = box->currentIndex() > 0 ? box->currentText() : QString();
  }
  filters[dates_->objectName()] = dates_->isChecked();
  for (const QDateEdit* date : {from_, to_}) {
    filters[date->objectName()] = date->date();
  }
  return filters;
}

void JournalPage::ApplyFilters(const QVariantMap& filters) {
  for (auto it = filters.begin(); it != filters.end(); ++it) {
    if (it.key() == search_->objectName()) {
      search_->setText(it.value().toString());
    } else if (it.key() == dates_->objectName()) {
      if (dates_->isChecked() != it.value().toBool()) dates_->click();
    }
    for (QComboBox* box : {person_, spread_, card_, orientation_}) {
      if (it.key() != box->objectName()) continue;
      const int index = it.value().toString().isEmpty() ? 0 : box->findText(it.value().toString());
      if (index >= 0) box->setCurrentIndex(index);
    }
    for (QDateEdit* date : {from_, to_}) {
      if (it.key() == date->objectName() && it.value().toDate().isValid()) {
        date->setDate(it.value().toDate());
      }
    }
  }
}

bool JournalPage::FiltersFilled() const { return person_->count() > 0; }

QByteArray JournalPage::ColumnsState() const {
  return QByteArray(kColumnsStateMark) + list_->horizontalHeader()->saveState();
}

void JournalPage::RestoreColumnsState(const QByteArray& state) {
  QHeaderView* header = list_->horizontalHeader();
  if (!state.startsWith(kColumnsStateMark)) {
    RestoreOlderColumnsState(state);
  } else if (!header->restoreState(state.mid(
                 static_cast<qsizetype>(std::char_traits<char>::length(kColumnsStateMark))))) {
    return;
  }
  // A state that hides every column (written by hand) would leave no way back.
  bool any_shown = false;
  for (int column = 0; column < JournalModel::kColumnCount; ++column) {
    any_shown = any_shown || !header->isSectionHidden(column);
  }
  if (!any_shown) ArrangeColumns();
  list_->sortByColumn(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

void JournalPage::RestoreOlderColumnsState(const QByteArray& state) {
  // The older list: date, person, spread, question, cards and file. Its state read by a header
  // of those columns, then each column taken over where the list has it now.
  constexpr int kOlderColumns = 6;
  QStandardItemModel older_model(0, kOlderColumns);
  QHeaderView older(Qt::Horizontal);
  older.setModel(&older_model);
  if (!older.restoreState(state)) return;
  const auto now = [](int column) {
    return column < kOlderColumns - 1 ? column : int{JournalModel::kFile};
  };
  QHeaderView* header = list_->horizontalHeader();
  ArrangeColumns();
  std::vector<int> order;  // the columns in the order to show them
  for (int visual = 0; visual < kOlderColumns; ++visual) {
    const int column = now(older.logicalIndex(visual));
    order.push_back(column);
    if (column == JournalModel::kDate) order.push_back(JournalModel::kFavourite);
    if (column == JournalModel::kCards) {
      for (const int added : {JournalModel::kOutcome, JournalModel::kTags, JournalModel::kNotes,
                              JournalModel::kPhotos}) {
        order.push_back(added);
      }
    }
  }
  for (std::size_t visual = 0; visual < order.size(); ++visual) {
    header->moveSection(header->visualIndex(order[visual]), static_cast<int>(visual));
  }
  for (int column = 0; column < kOlderColumns - 1; ++column) {
    header->setSectionHidden(column, older.isSectionHidden(column));
    if (older.sectionSize(column) > 0) header->resizeSection(column, older.sectionSize(column));
  }
  // The file stays hidden, as in a list shown first: the question has the room it took.
  header->setSortIndicator(now(older.sortIndicatorSection()), older.sortIndicatorOrder());
}

QByteArray JournalPage::SplitterState() const { return splitter_->saveState(); }

void JournalPage::RestoreSplitterState(const QByteArray& state) { splitter_->restoreState(state); }

void JournalPage::FocusSearch() {
  search_->setFocus(Qt::ShortcutFocusReason);
  search_->selectAll();
}

}  // namespace sibylon
