#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace sibylon {

// "Resolve Conflict": two versions of one file side by side and the choice of which to keep (or,
// for a reading, to merge both). Two readings are compared field by field (person, question,
// cards, notes, outcome ...), the fields that differ marked; "Show Raw Text" shows the files' lines
// instead, the lines each lacks of the other marked. Other files show their lines.
class ConflictDialog : public QDialog {
  Q_OBJECT

 public:
  enum Choice { kCancel, kKeepFile, kKeepCopy, kMerge };

  // `file` and `copy` are the two versions' bytes; `copy_name` the conflict copy's file name.
  // `can_merge` offers "Merge Both" (the two are readings, and are shown field by field, their
  // cards named by `titles`, by number where it names none).
  ConflictDialog(const QString& title, const QString& file_name, const std::string& file,
                 const QString& copy_name, const std::string& copy, bool can_merge,
                 QWidget* parent = nullptr, const std::vector<std::string>& titles = {});

  Choice Chosen() const { return chosen_; }

  // Tests answer the next dialog without showing it.
  static void SetNextChoice(Choice choice);
  // Shows the dialog (or takes the test's answer) and returns the choice.
  static Choice Ask(const QString& title, const QString& file_name, const std::string& file,
                    const QString& copy_name, const std::string& copy, bool can_merge,
                    QWidget* parent, const std::vector<std::string>& titles = {});

 private:
  Choice chosen_ = kCancel;
  QStackedWidget* views_ = nullptr;  // the fields (where readings), the raw text
  QTableWidget* fields_ = nullptr;   // ConflictFields
  QPushButton* raw_ = nullptr;       // ButtonConflictRawText
};

}  // namespace sibylon
