/*
 * Shows two versions of one file and asks which to keep, or whether to merge them. The constructor
 * splits both versions into lines and diffs them. When merging is offered, it also tries to read
 * each version as a reading of ten fields. When both versions read, a field table is the first
 * page of a stacked widget, with the line views behind it, and a checkable "Show Raw Text" button
 * switches between the two pages. Each keep or merge button stores its Choice in chosen_ and
 * accepts the dialog; Cancel leaves kCancel. Ask is the entry point. It first consumes a pending
 * answer that SetNextChoice stored in file-level state, and shows the dialog modally only when
 * there is none.
 */
#include "ui/database/ConflictDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>
#include <optional>

#include "base/LineDiff.h"
#include "base/TextLines.h"
#include "database/JournalEntry.h"
#include "srml/ReadingAdditions.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// Holds at most one pending answer for the whole process. Ask takes it and clears it, so it
// answers only the next call.
std::optional<ConflictDialog::Choice> next_choice;

// The mark of what differs, readable on the program's light and dark palettes.
struct Mark {
  QColor background, text;
};
Mark MarkOf(const QPalette& palette) {
  // A Base colour with lightness below 128 counts as a dark palette and gets a dark amber
  // background with pale text. For example, a Base of lightness 30 takes the first pair, and a
  // white Base (lightness 255) takes the light amber with black.
  if (palette.color(QPalette::Base).lightness() < 128) {
    return {QColor(104, 78, 18), QColor(255, 244, 214)};
  }
  return {QColor(255, 226, 150), QColor(Qt::black)};
}

// A read-only view of one version, its lines that the other lacks on a highlighted background.
QPlainTextEdit* VersionView(const char* name, const Lines& lines, const std::vector<bool>& marks,
                            QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList text;
  for (const std::string& line : lines) text << ToQString(line);
  // Joining with newlines turns each line into one text block, so block i lines up with marks[i]
  // in the loop below.
  view->setPlainText(text.join(QLatin1Char('\n')));
  QList<QTextEdit::ExtraSelection> marked;
  QTextBlock block = view->document()->firstBlock();
  // The loop stops at whichever runs out first, the marks or the blocks, so a mark vector longer
  // than the text is harmless.
  for (std::size_t i = 0; i < marks.size() && block.isValid(); ++i, block = block.next()) {
    if (!marks[i]) continue;
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(block);
    const Mark mark = MarkOf(QApplication::palette());
    selection.format.setBackground(mark.background);
    selection.format.setForeground(mark.text);
    // FullWidthSelection paints the whole width of the line, not only its characters, so even an
    // empty line that differs shows up.
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    marked << selection;
  }
  view->setExtraSelections(marked);
  // The first line that differs is in sight when the dialog shows.
  if (!marked.isEmpty()) {
    view->setTextCursor(marked.first().cursor);
    // The centring waits for the event loop, which runs after the constructor has placed the view
    // in its layout.
    QTimer::singleShot(0, view, [view] { view->centerCursor(); });
  }
  return view;
}

// The fields of one version of a reading as the dialog shows them, in the rows' order; no
// fields where the version is no reading.
QStringList ReadingFields(const std::string& name, const std::string& bytes,
                          const std::vector<std::string>& titles) {
  const Lines lines = SplitLines(bytes);
  const JournalEntry entry = JournalEntryOf(name, lines, 0);
  // An unreadable version yields an empty list. The constructor treats that as "not a reading" and
  // falls back to the line views for both versions.
  if (!entry.readable) return {};
  const ReadingAdditions added = ReadAdditions(lines);
  const auto card_name = [&](int card, std::string_view orientation) {
    const auto at = static_cast<std::size_t>(card);
    // A card number is used as an index into titles only when it is in range and the title there
    // is not empty. For example, card 12 with ten titles shows as "12".
    QString text =
        at < titles.size() && !titles[at].empty() ? ToQString(titles[at]) : QString::number(card);
    if (orientation == "reversed") text += ConflictDialog::tr(" (reversed)");
    if (orientation == "blank") text += ConflictDialog::tr(" (blank)");
    return text;
  };
  QStringList cards;
  // Fallen cards come first, then the extra cards, each extra card with its label.
  for (const FallenCard& card : entry.cards) cards << card_name(card.card, card.orientation);
  for (const ExtraCard& card : added.extra_cards) {
    cards << ConflictDialog::tr("%1, extra: %2")
                 .arg(card_name(card.card, card.orientation), ToQString(card.label));
  }
  QStringList notes;
  for (const ReadingNote& note : added.notes) {
    // The time is cut to its first 16 characters; a shorter time string is kept whole.
    notes << QStringLiteral("%1  %2").arg(ToQString(note.time.substr(0, 16)), ToQString(note.text));
  }
  // The outcome's integer value indexes these four texts, so their order must match the outcome
  // enumeration's order.
  const QString outcomes[] = {ConflictDialog::tr("Open"), ConflictDialog::tr("Came true"),
                              ConflictDialog::tr("Partly"), ConflictDialog::tr("Did not")};
  QStringList tags, photos;
  for (const std::string& tag : entry.tags.get()) tags << ToQString(tag);
  for (const std::string& photo : added.photos) photos << ToQString(photo);
  // These ten values must stay in the same order as the row names in FieldsTable, because the rows
  // are paired by index.
  return {ToQString(entry.person),
          ToQString(entry.question),
          cards.join(QLatin1Char('\n')),
          notes.join(QLatin1Char('\n')),
          outcomes[static_cast<int>(entry.outcome)],
          entry.rating > 0 ? QString::number(entry.rating) : ConflictDialog::tr("Not rated"),
          ToQString(entry.mood),
          entry.favourite ? ConflictDialog::tr("Yes") : ConflictDialog::tr("No"),
          tags.join(QStringLiteral(", ")),
          photos.join(QLatin1Char('\n'))};
}

// The two versions field by field, a row a field, the rows that differ marked.
QTableWidget* FieldsTable(const QStringList& left, const QStringList& right,
                          const QString& left_caption, const QString& right_caption,
                          QWidget* parent) {
  const QStringList names = {ConflictDialog::tr("Person"),  ConflictDialog::tr("Question"),
                             ConflictDialog::tr("Cards"),   ConflictDialog::tr("Notes"),
                             ConflictDialog::tr("Outcome"), ConflictDialog::tr("How it landed"),
                             ConflictDialog::tr("Mood"),    ConflictDialog::tr("Favourite"),
                             ConflictDialog::tr("Tags"),    ConflictDialog::tr("Photos")};
  auto* table = new QTableWidget(static_cast<int>(names.size()), 2, parent);
  table->setObjectName(QStringLiteral("ConflictFields"));
  table->setAccessibleName(ConflictDialog::tr("Fields of the two versions"));
  table->setHorizontalHeaderLabels({left_caption, right_caption});
  // A conflict copy's long name shortened in its middle, whole in the tool tip.
  table->horizontalHeader()->setTextElideMode(Qt::ElideMiddle);
  for (int column = 0; column < 2; ++column) {
    QTableWidgetItem* heading = table->horizontalHeaderItem(column);
    // The header text may be shortened in its middle, so the tool tip keeps the full name.
    heading->setToolTip(heading->text());
  }
  table->setVerticalHeaderLabels(names);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
  const Mark mark = MarkOf(QApplication::palette());
  for (int row = 0; row < names.size(); ++row) {
    // A field missing from one side compares as empty text. For example, if the left list has only
    // nine entries and the right has "x" in row ten, row ten is marked as differing.
    const QString ours = row < left.size() ? left[row] : QString();
    const QString theirs = row < right.size() ? right[row] : QString();
    const bool differs = ours != theirs;
    for (int column = 0; column < 2; ++column) {
      auto* item = new QTableWidgetItem(column == 0 ? ours : theirs);
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
      if (differs) {
        item->setBackground(mark.background);
        item->setForeground(mark.text);
        // Not by colour alone: a screen reader and a grey screen tell it too.
        QFont bold = table->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setData(Qt::AccessibleDescriptionRole, ConflictDialog::tr("Differs"));
      }
      table->setItem(row, column, item);
    }
    if (differs) {
      QTableWidgetItem* header = table->verticalHeaderItem(row);
      // The row's own name also says "(differs)", so the difference can be read from the header as
      // well as from the cells.
      header->setText(ConflictDialog::tr("%1 (differs)").arg(names[row]));
    }
  }
  return table;
}

}  // namespace

ConflictDialog::ConflictDialog(const QString& title, const QString& file_name,
                               const std::string& file, const QString& copy_name,
                               const std::string& copy, bool can_merge, QWidget* parent,
                               const std::vector<std::string>& titles)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ConflictDialog"));
  setWindowTitle(title);
  const Lines left = SplitLines(file), right = SplitLines(copy);
  // diff.left and diff.right flag, line by line, what the other version lacks. They are the marks
  // passed to the two line views.
  const LineDiff diff = DiffLines(left, right);
  // Two readings side by side as fields; anything else (or a version that is no reading) as
  // lines.
  const QStringList left_fields =
      can_merge ? ReadingFields(ToBytes(file_name), file, titles) : QStringList();
  const QStringList right_fields =
      can_merge ? ReadingFields(ToBytes(copy_name), copy, titles) : QStringList();
  // Both versions must read as readings; if either fails, both are shown as lines.
  const bool as_fields = !left_fields.isEmpty() && !right_fields.isEmpty();
  auto* grid = new QGridLayout(this);
  auto* intro = new QLabel(
      as_fields
          ? tr("A sync tool kept two versions of this reading; the fields that differ are "
               "highlighted. Keep one of them, or merge both: the reading keeps the notes, extra "
               "cards, tags and photos of each, and where the two hold different outcomes, "
               "ratings, moods or corrections, this version's stays and a note records the "
               "other's. What is not kept goes to the trash.")
      : can_merge ? tr("A sync tool kept two versions of this reading. Lines that only one of them "
                       "holds are highlighted. Keep one of them, or merge both: the reading keeps "
                       "the notes, extra cards, tags and photos of each. What is not kept goes to "
                       "the trash.")
                  : tr("A sync tool kept two versions of this file. Lines that only one of them "
                       "holds are highlighted. Keep one of them; the other goes to the trash."),
      this);
  intro->setWordWrap(true);
  grid->addWidget(intro, 0, 0);
  auto* left_caption = new QLabel(tr("This version (%1)").arg(file_name), this);
  auto* right_caption = new QLabel(tr("Other version (%1)").arg(copy_name), this);
  for (QLabel* caption : {left_caption, right_caption}) caption->setWordWrap(true);
  auto* raw_page = new QWidget(this);
  auto* raw_grid = new QGridLayout(raw_page);
  raw_grid->setContentsMargins(0, 0, 0, 0);
  raw_grid->setColumnStretch(0, 1);
  raw_grid->setColumnStretch(1, 1);
  raw_grid->addWidget(left_caption, 0, 0);
  raw_grid->addWidget(right_caption, 0, 1);
  QPlainTextEdit* left_view = VersionView("ConflictThisVersion", left, diff.left, raw_page);
  QPlainTextEdit* right_view = VersionView("ConflictOtherVersion", right, diff.right, raw_page);
  left_view->setAccessibleName(left_caption->text());
  // The views take the captions' text as their accessible names, and each caption is set as its
  // view's buddy.
  right_view->setAccessibleName(right_caption->text());
  left_caption->setBuddy(left_view);
  right_caption->setBuddy(right_view);
  raw_grid->addWidget(left_view, 1, 0);
  raw_grid->addWidget(right_view, 1, 1);
  views_ = new QStackedWidget(this);
  views_->setObjectName(QStringLiteral("ConflictViews"));
  if (as_fields) {
    fields_ =
        FieldsTable(left_fields, right_fields, left_caption->text(), right_caption->text(), this);
    // The table is added before the raw page, so it is the page the stacked widget shows first.
    // Without fields, the raw page is the only page.
    views_->addWidget(fields_);
  }
  views_->addWidget(raw_page);
  grid->addWidget(views_, 1, 0);

  auto* buttons = new QDialogButtonBox(this);
  // The lambda captures by reference only while the constructor runs. Each click handler captures
  // just this and its own choice, so each one outlives the constructor safely.
  const auto add = [&](const char* name, const QString& caption, Choice choice) {
    QPushButton* button = buttons->addButton(caption, QDialogButtonBox::AcceptRole);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    connect(button, &QPushButton::clicked, this, [this, choice] {
      chosen_ = choice;
      accept();
    });
    return button;
  };
  add("ButtonKeepThisVersion", tr("Keep This Version"), kKeepFile);
  add("ButtonKeepOtherVersion", tr("Keep Other Version"), kKeepCopy);
  // When merging is offered, "Merge Both" is the default button, so Enter merges.
  if (can_merge) add("ButtonMergeVersions", tr("Merge Both"), kMerge)->setDefault(true);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("ButtonCancelConflict"));
  // Cancel rejects without touching chosen_, so Chosen() stays kCancel. Closing the window or
  // pressing Escape also leaves kCancel.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  if (as_fields) {
    // The files' own lines, one click away.
    raw_ = buttons->addButton(tr("Show Raw Text"), QDialogButtonBox::ActionRole);
    raw_->setObjectName(QStringLiteral("ButtonConflictRawText"));
    raw_->setAccessibleName(raw_->text());
    raw_->setCheckable(true);
    // With auto-default turned off, Enter never toggles the raw view in place of pressing the
    // default button.
    raw_->setAutoDefault(false);
    connect(raw_, &QPushButton::toggled, this,
            [this, raw_page](bool on) { views_->setCurrentWidget(on ? raw_page : fields_); });
  }
  grid->addWidget(buttons, 2, 0);
  resize(760, 480);
}

void ConflictDialog::SetNextChoice(Choice choice) { next_choice = choice; }

ConflictDialog::Choice ConflictDialog::Ask(const QString& title, const QString& file_name,
                                           const std::string& file, const QString& copy_name,
                                           const std::string& copy, bool can_merge, QWidget* parent,
                                           const std::vector<std::string>& titles) {
  // std::exchange returns the stored answer and clears it in one step, and no dialog is built at
  // all.
  if (next_choice) return *std::exchange(next_choice, std::nullopt);
  ConflictDialog dialog(title, file_name, file, copy_name, copy, can_merge, parent, titles);
  dialog.exec();
  // The answer comes from chosen_, not from exec's return value, which cannot tell the three
  // accepting buttons apart.
  return dialog.Chosen();
}

}  // namespace sibylon
