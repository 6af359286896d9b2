#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace sibylon {

// "Resolve Conflict": two versions of one file side by side, the lines each lacks of the other
// highlighted, and the choice of which to keep (or, for a reading, to merge both).
class ConflictDialog : public QDialog {
  Q_OBJECT

 public:
  enum Choice { kCancel, kKeepFile, kKeepCopy, kMerge };

  // `file` and `copy` are the two versions' bytes; `copy_name` the conflict copy's file name.
  // `can_merge` offers "Merge Both".
  ConflictDialog(const QString& title, const QString& file_name, const std::string& file,
                 const QString& copy_name, const std::string& copy, bool can_merge,
                 QWidget* parent = nullptr);

  Choice Chosen() const { return chosen_; }

  // Tests answer the next dialog without showing it.
  static void SetNextChoice(Choice choice);
  // Shows the dialog (or takes the test's answer) and returns the choice.
  static Choice Ask(const QString& title, const QString& file_name, const std::string& file,
                    const QString& copy_name, const std::string& copy, bool can_merge,
                    QWidget* parent);

 private:
  Choice chosen_ = kCancel;
};

}  // namespace sibylon
