/*
 * Wraps QDateEdit's key handling, remembering between presses whether a digit made the field move
 * on.
 */
#include "ui/widgets/TypedDateEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace sibylon {

TypedDateEdit::TypedDateEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent) {
  setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

void TypedDateEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool digit = typed.size() == 1 && typed.front().isDigit();
  const bool separator = typed == QStringLiteral("-");
  // The digit already moved the field on, so this "-" is swallowed.
  if (separator && moved_on_) {
    moved_on_ = false;
    event->accept();
    return;
  }
  QLineEdit* line = lineEdit();
  if (digit && line->hasSelectedText() && line->selectedText().size() > 4) {
    const int start = line->selectionStart();  // in "yyyy-MM-dd"
    // Selecting all of "2008-02-05" starts at 0, so the digit goes to the year.
    setSelectedSection(start < 5 ? YearSection : start < 8 ? MonthSection : DaySection);
  }
  const Section before = currentSection();
  QDateEdit::keyPressEvent(event);
  // Recomputed on each key, so only the "-" right after the move is swallowed.
  moved_on_ = digit && currentSection() != before;
  if (separator && currentSection() != before) setSelectedSection(currentSection());
}

}  // namespace sibylon
