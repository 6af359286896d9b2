/*
 * Previews a CSV table, lets the user say per column which reading field it holds, and checks the
 * rows with the supplied compose function on a worker thread. The constructor builds the intro,
 * the header box (ticked when the first row looks like column names), the preview whose top row
 * holds one field chooser per column, the summary and the buttons, then starts the first check.
 * Every change of a chooser or of the header box calls Recheck, whose result ShowReadings writes
 * into the preview's first column and the summary. Accepted hands back the rows without problems
 * from the latest finished check.
 */
#include "ui/database/JournalImportDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

// Each field's name is translated in the dialog's context; a value outside the enumeration gets an
// empty name.
QString ImportFieldName(ImportField field) {
  switch (field) {
    case ImportField::kNone:
      return JournalImportDialog::tr("Not imported");
    case ImportField::kDate:
      return JournalImportDialog::tr("Date");
    case ImportField::kPerson:
      return JournalImportDialog::tr("Person");
    case ImportField::kSpread:
      return JournalImportDialog::tr("Spread");
    case ImportField::kQuestion:
      return JournalImportDialog::tr("Question");
    case ImportField::kDeck:
      return JournalImportDialog::tr("Deck");
    case ImportField::kCards:
      return JournalImportDialog::tr("Cards");
    case ImportField::kExtraCards:
      return JournalImportDialog::tr("Extra cards");
    case ImportField::kOutcome:
      return JournalImportDialog::tr("Outcome");
    case ImportField::kRating:
      return JournalImportDialog::tr("How it landed");
    case ImportField::kMood:
      return JournalImportDialog::tr("Mood");
    case ImportField::kTags:
      return JournalImportDialog::tr("Tags");
    case ImportField::kFavourite:
      return JournalImportDialog::tr("Favourite");
    case ImportField::kNotes:
      return JournalImportDialog::tr("Notes");
  }
  return {};
}

namespace {

// A cell's text in one line for the preview; the whole text is its tool tip.
QTableWidgetItem* CellItem(const std::string& text) {
  // "\r\n" is replaced before the lone characters, so a two-character line break becomes one " / "
  // and not two.
  QString whole = ToQString(text);
  QString shown = whole;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
  shown.replace(QLatin1Char('\n'), QStringLiteral(" / "));
  shown.replace(QLatin1Char('\r'), QStringLiteral(" / "));
  constexpr int kShownChars = 80;
  if (shown.size() > kShownChars) shown = shown.left(kShownChars) + QStringLiteral("…");
  auto* item = new QTableWidgetItem(shown);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (shown != whole) item->setToolTip(whole.left(2000));
  return item;
}

}  // namespace

// The table is held behind a shared pointer to const, so each background check captures that
// pointer rather than copying the rows.
JournalImportDialog::JournalImportDialog(const QString& file_name, CsvTable table, Compose compose,
                                         QWidget* parent)
    : QDialog(parent),
      table_(std::make_shared<const CsvTable>(std::move(table))),
      compose_(std::move(compose)) {
  setObjectName(QStringLiteral("JournalImportDialog"));
  setWindowTitle(tr("Import Readings"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* intro = NamedLabel(
      "JournalImportIntro",
      tr("Each row of “%1” becomes a stored reading. Choose above each column what it holds. "
         "Rows with problems are not imported; nothing is stored until you press Import.")
          .arg(file_name),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  const std::vector<std::vector<std::string>>& rows = table_->rows;
  // An empty table never starts with the header box ticked.
  const bool header = !rows.empty() && LooksLikeHeader(rows.front());
  header_ =
      NamedCheckBox("JournalImportHeader", tr("The first row names the columns"), header, this);
  layout->addWidget(header_);

  // The widest row sets the column count, so every column of a ragged table gets a chooser;
  // shorter rows leave their last cells empty.
  std::size_t columns = 0;
  for (const auto& row : rows) columns = std::max(columns, row.size());
  // The preview shows at most kShownRows rows, plus row 0 for the choosers, which the vertical
  // header labels "Holds".
  const int shown = static_cast<int>(std::min<std::size_t>(rows.size(), kShownRows));
  const int fields = static_cast<int>(columns);
  // The first column says what becomes of each row; the table's own columns follow.
  preview_ = new QTableWidget(shown + 1, fields + 1, this);
  preview_->setObjectName(QStringLiteral("JournalImportPreview"));
  preview_->setAccessibleName(tr("Rows to import"));
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->setSelectionBehavior(QAbstractItemView::SelectRows);
  preview_->setWordWrap(false);
  QStringList headings{tr("Stored as")};
  for (int column = 0; column < fields; ++column) {
    headings << tr("Column %1").arg(column + 1);
  }
  preview_->setHorizontalHeaderLabels(headings);
  QStringList numbers{tr("Holds")};
  for (int row = 0; row < shown; ++row) numbers << QString::number(row + 1);
  preview_->setVerticalHeaderLabels(numbers);

  // Only with a header row are the fields guessed from its names; every other column starts as
  // "Not imported".
  std::vector<ImportField> guessed(columns, ImportField::kNone);
  if (header) {
    const std::vector<ImportField> named = GuessImportColumns(rows.front());
    std::copy(named.begin(), named.end(), guessed.begin());
  }
  for (int column = 0; column < fields; ++column) {
    auto* choice = new QComboBox(preview_);
    choice->setObjectName(QStringLiteral("JournalImportColumn%1").arg(column + 1));
    choice->setAccessibleName(tr("What column %1 holds").arg(column + 1));
    // Each item's data is its field's enumeration value, in order, so an item's index equals its
    // field and the guessed field can be set by index.
    for (int field = 0; field < kImportFieldCount; ++field) {
      choice->addItem(ImportFieldName(static_cast<ImportField>(field)), field);
    }
    choice->setCurrentIndex(static_cast<int>(guessed[static_cast<std::size_t>(column)]));
    preview_->setCellWidget(0, column + 1, choice);
    choices_.push_back(choice);
    OnUserAction(choice, &QComboBox::currentIndexChanged, this, [this, choice] {
      // One column per field: a field chosen here is no longer taken by another column.
      const int field = choice->currentData().toInt();
      // One field per column, e.g. choosing Date in column 3 while column 1 holds Date sets column
      // 1 back to "Not imported"; its signals are blocked, so only one Recheck follows.
      if (field != 0) {
        for (QComboBox* other : choices_) {
          if (other != choice && other->currentData().toInt() == field) {
            const QSignalBlocker quiet(other);
            other->setCurrentIndex(0);
          }
        }
      }
      Recheck();
    });
  }
  for (int row = 0; row < shown; ++row) {
    const auto& record = rows[static_cast<std::size_t>(row)];
    for (std::size_t column = 0; column < record.size(); ++column) {
      preview_->setItem(row + 1, static_cast<int>(column) + 1, CellItem(record[column]));
    }
  }
  preview_->resizeColumnsToContents();
  preview_->resizeRowToContents(0);
  for (int column = 0; column < fields; ++column) {
    // A column is at least as wide as its chooser and at most 260 px, so long cell texts do not
    // widen it further.
    preview_->setColumnWidth(
        column + 1,
        std::clamp(preview_->columnWidth(column + 1),
                   choices_[static_cast<std::size_t>(column)]->sizeHint().width(), 260));
  }
  // The status column has a fixed 300 px width for its "Not imported: …" texts.
  preview_->setColumnWidth(0, 300);
  preview_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(preview_, 1);

  summary_ = NamedLabel("JournalImportSummary", QString(), this);
  summary_->setWordWrap(true);
  layout->addWidget(summary_);

  buttons_ = new QDialogButtonBox(this);
  ok_ = buttons_->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("JournalImportOk"));
  QPushButton* cancel = buttons_->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("JournalImportCancel"));
  cancel->setText(tr("Cancel"));
  layout->addWidget(buttons_);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  OnUserAction(header_, &QCheckBox::toggled, this, &JournalImportDialog::Recheck);

  resize(900, 560);
  Recheck();
}

JournalImportDialog::~JournalImportDialog() = default;

// The fields follow the choosers' order, which is the table's column order.
std::vector<ImportField> JournalImportDialog::Columns() const {
  std::vector<ImportField> columns;
  for (const QComboBox* choice : choices_) {
    columns.push_back(static_cast<ImportField>(choice->currentData().toInt()));
  }
  return columns;
}

// A check is running from Recheck until the finish of its latest run.
bool JournalImportDialog::Checking() const { return watcher_ != nullptr; }

void JournalImportDialog::Recheck() {
  // Each check is numbered; a check that finishes after a newer one started deletes its watcher
  // and returns without touching the results.
  const int run = ++run_;
  // Import stays disabled until the new check's results are shown, so it never accepts results for
  // other column choices.
  ok_->setEnabled(false);
  summary_->setText(tr("Checking the rows…"));
  if (watcher_) watcher_->disconnect(this);
  watcher_ = new QFutureWatcher<std::vector<ImportedReading>>(this);
  auto* watcher = watcher_;
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, run] {
    watcher->deleteLater();
    if (run != run_) return;
    watcher_ = nullptr;
    readings_ = watcher->result();
    ShowReadings();
    emit Checked();
  });
  // With a header row, the compose function starts at row 1.
  const std::size_t first = header_->isChecked() ? 1 : 0;
  watcher->setFuture(
      QtConcurrent::run([table = table_, compose = compose_, first, columns = Columns()] {
        return compose(table->rows, first, columns);
      }));
}

void JournalImportDialog::ShowReadings() {
  const std::size_t first = header_->isChecked() ? 1 : 0;
  const int shown = preview_->rowCount() - 1;
  const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  // Old statuses are cleared first, so a row missing from the new results shows none.
  for (int row = 0; row < shown; ++row) {
    preview_->setItem(row + 1, 0, nullptr);
  }
  int good = 0, bad = 0;
  for (const ImportedReading& reading : readings_) {
    reading.problems.empty() ? ++good : ++bad;
    // A reading's row counts from the table's first row, header included, and sits one lower in
    // the preview; rows beyond the preview are counted in the summary but not shown.
    const int row = static_cast<int>(reading.row);
    if (row >= shown) continue;
    if (reading.problems.empty()) {
      preview_->setItem(row + 1, 0, CellItem(reading.name));
      continue;
    }
    QStringList texts;
    for (const ErrorMessage& problem : reading.problems) texts << MessageText(problem);
    auto* item =
        new QTableWidgetItem(warning, tr("Not imported: %1").arg(texts.join(QStringLiteral("; "))));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(texts.join(QLatin1Char('\n')));
    preview_->setItem(row + 1, 0, item);
  }
  // The header row gets its own mark in place of any status.
  if (first == 1 && shown > 0) {
    auto* item = new QTableWidgetItem(tr("(column names)"));
    item->setFlags(Qt::ItemIsEnabled);
    preview_->setItem(1, 0, item);
  }
  QString summary = tr("Readings to import: %1").arg(good);
  if (bad > 0)
    summary += QStringLiteral("; ") + tr("rows left out for their problems: %1").arg(bad);
  summary += QLatin1Char('.');
  // The summary tells when the preview is partial, e.g. "The first 3 of 5 rows are shown."
  if (table_->rows.size() > static_cast<std::size_t>(shown)) {
    summary += QLatin1Char(' ') +
               tr("The first %1 of %2 rows are shown.").arg(shown).arg(table_->rows.size());
  }
  summary_->setText(summary);
  // Import is enabled only with at least one good row, its count in the label, e.g. "Import (12)".
  ok_->setEnabled(good > 0);
  ok_->setText(good > 0 ? tr("Import (%1)").arg(good) : tr("Import"));
}

// Problem-free readings are copied in the order the compose function returned them.
std::vector<ImportedReading> JournalImportDialog::Accepted() const {
  std::vector<ImportedReading> accepted;
  for (const ImportedReading& reading : readings_) {
    if (reading.problems.empty()) accepted.push_back(reading);
  }
  return accepted;
}

}  // namespace sibylon
