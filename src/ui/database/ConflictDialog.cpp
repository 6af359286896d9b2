#include "ui/database/ConflictDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <optional>

#include "base/LineDiff.h"
#include "base/TextLines.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

std::optional<ConflictDialog::Choice> next_choice;

// A read-only view of one version, its lines that the other lacks on a highlighted background.
QPlainTextEdit* VersionView(const char* name, const Lines& lines, const std::vector<bool>& marks,
                            QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList text;
  for (const std::string& line : lines) text << ToQString(line);
  view->setPlainText(text.join(QLatin1Char('\n')));
  QList<QTextEdit::ExtraSelection> marked;
  QTextBlock block = view->document()->firstBlock();
  for (std::size_t i = 0; i < marks.size() && block.isValid(); ++i, block = block.next()) {
    if (!marks[i]) continue;
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(block);
    // Dark text on the light mark, in a dark theme too.
    selection.format.setBackground(QColor(255, 226, 150));
    selection.format.setForeground(QColor(Qt::black));
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    marked << selection;
  }
  view->setExtraSelections(marked);
  // The first line that differs is in sight when the dialog shows.
  if (!marked.isEmpty()) {
    view->setTextCursor(marked.first().cursor);
    QTimer::singleShot(0, view, [view] { view->centerCursor(); });
  }
  return view;
}

}  // namespace

ConflictDialog::ConflictDialog(const QString& title, const QString& file_name,
                               const std::string& file, const QString& copy_name,
                               const std::string& copy, bool can_merge, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ConflictDialog"));
  setWindowTitle(title);
  const Lines left = SplitLines(file), right = SplitLines(copy);
  const LineDiff diff = DiffLines(left, right);
  auto* grid = new QGridLayout(this);
  auto* intro = new QLabel(
      can_merge ? tr("A sync tool kept two versions of this reading. Lines that only one of them "
                     "holds are highlighted. Keep one of them, or merge both: the reading keeps "
                     "the notes, extra cards, tags and photos of each. What is not kept goes to "
                     "the trash.")
                : tr("A sync tool kept two versions of this file. Lines that only one of them "
                     "holds are highlighted. Keep one of them; the other goes to the trash."),
      this);
  intro->setWordWrap(true);
  grid->addWidget(intro, 0, 0, 1, 2);
  auto* left_caption = new QLabel(tr("This version (%1)").arg(file_name), this);
  auto* right_caption = new QLabel(tr("Other version (%1)").arg(copy_name), this);
  for (QLabel* caption : {left_caption, right_caption}) caption->setWordWrap(true);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->addWidget(left_caption, 1, 0);
  grid->addWidget(right_caption, 1, 1);
  QPlainTextEdit* left_view = VersionView("ConflictThisVersion", left, diff.left, this);
  QPlainTextEdit* right_view = VersionView("ConflictOtherVersion", right, diff.right, this);
  left_view->setAccessibleName(left_caption->text());
  right_view->setAccessibleName(right_caption->text());
  left_caption->setBuddy(left_view);
  right_caption->setBuddy(right_view);
  grid->addWidget(left_view, 2, 0);
  grid->addWidget(right_view, 2, 1);

  auto* buttons = new QDialogButtonBox(this);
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
  if (can_merge) add("ButtonMergeVersions", tr("Merge Both"), kMerge)->setDefault(true);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("ButtonCancelConflict"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  grid->addWidget(buttons, 3, 0, 1, 2);
  resize(760, 480);
}

void ConflictDialog::SetNextChoice(Choice choice) { next_choice = choice; }

ConflictDialog::Choice ConflictDialog::Ask(const QString& title, const QString& file_name,
                                           const std::string& file, const QString& copy_name,
                                           const std::string& copy, bool can_merge,
                                           QWidget* parent) {
  if (next_choice) return *std::exchange(next_choice, std::nullopt);
  ConflictDialog dialog(title, file_name, file, copy_name, copy, can_merge, parent);
  dialog.exec();
  return dialog.Chosen();
}

}  // namespace sibylon
