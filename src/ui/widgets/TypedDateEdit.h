#pragma once

#include <QDateEdit>

namespace sibylon {

// A date field (yyyy-MM-dd) in which a date can be typed whole over the selected text, as in any
// other field: "2008-02-05" gives that day. QDateEdit alone refuses the year's digits typed over a
// whole selection (the old year stayed, the month and day were taken), and after a section filled
// up it moves on by itself, so that the "-" typed next skipped a section. Here a digit typed over
// a selection of more than one section goes into the section where the selection starts, a "-"
// right after a section filled up is taken as that move, and a section reached by "-" is selected
// to be typed over.
class TypedDateEdit : public QDateEdit {
  Q_OBJECT

 public:
  TypedDateEdit(const QDate& date, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool moved_on_ = false;  // the last digit filled its section, and the field moved on
};

}  // namespace sibylon
