#pragma once

#include <QWidget>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/widgets/ConflictMarks.h"

class QAbstractButton;
class QCheckBox;
class QListWidget;
class QPushButton;
class QUndoStack;

namespace sibylon {

class ReadingsList;
struct ReadingsListChange;

// The "Database" page: the stored readings, with Load, Delete and the locked "Remove All". The
// page keeps its own buttons' states; what the buttons do is the window's.
class DatabasePage : public QWidget {
  Q_OBJECT

 public:
  // The buttons that menu commands stand for, by object name: a command clicks its button and is
  // enabled while the button could be clicked.
  std::map<std::string, QAbstractButton*> CommandButtons() const;

  // The item data that says an entry is marked as a sync conflict.
  static constexpr int kConflictRole = kConflictMarkRole;

  explicit DatabasePage(QWidget* parent = nullptr);

  // The list's entries, top to bottom; setting them leaves nothing selected.
  std::vector<std::string> Entries() const;
  void SetEntries(const std::vector<std::string>& entries);
  // Each row stands for one file of the folder, whatever its entry reads: setting the files shows
  // their names, leaves nothing selected, and the entries may then be renamed row by row.
  void SetFiles(const std::vector<std::string>& files);
  std::vector<std::string> Files() const;
  // The folder changed behind the list: the rows are set again, each to its file and the entry it
  // reads; the selected entry (or, where it has gone, its row) stays selected and the list stays
  // scrolled where it was.
  void UpdateFiles(const std::vector<std::string>& files, const std::vector<std::string>& entries);
  // The folder's list `list` changed as `change` says: the rows that went go, those that came are
  // put in their places, the marks follow, each row by itself (all of them where the change says
  // the whole list). The selected entry stays selected (where it has gone, its row), the list
  // scrolled where it was.
  void Follow(const ReadingsList& list, const ReadingsListChange& change);
  // Marks the entries that a sync tool holds another version of ("Conflict", text and icon).
  void MarkConflicts(const std::set<std::string>& entries);
  bool IsMarkedConflict(const std::string& entry) const;
  bool HasEntry(const std::string& entry) const;  // exactly, letter case too
  std::optional<std::string> SelectedEntry() const;
  std::optional<std::string> SelectedFile() const;
  // Nothing selected.
  void ClearSelection();
  // "Undo" follows `stack`.
  void SetUndoStack(QUndoStack* stack);
  int CurrentRow() const;
  int EntryCount() const;
  // Selects `row` where the list has it.
  void SelectRow(int row);

  // Load and Delete are enabled while an entry is selected, Resolve Conflict while the selected
  // entry is marked.
  void UpdateLoadDeleteButtons();
  // The lock box can be ticked only while the list has entries.
  void UpdateRemoveAllLock();
  // "Remove All" follows the lock box.
  void CheckBoxRemoveAllUnlockedClick();
  // After "Remove All": the button is locked again.
  void LockRemoveAll();

 signals:
  void LoadClicked();             // Button8, or a double click on an entry
  void DeleteClicked();           // Button9
  void RemoveAllClicked();        // Button11
  void UndoClicked();             // DatabaseUndo (Ctrl+Z is Edit > Undo)
  void ResolveConflictClicked();  // ButtonResolveConflict
  void BackUpClicked();           // ButtonBackUp
  void RestoreClicked();          // ButtonRestore

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The list's rows read `entries`, each standing for the file of the same row of `files` (or, past
  // its end or where it is empty, for the file named as its entry).
  void FillList(const std::vector<std::string>& entries, std::vector<std::string> files);
  std::optional<std::string> FileOfRow(int row) const;
  QString ConflictTip() const;

  QListWidget* readings_ = nullptr;    // FileListBox1
  std::vector<std::string> files_;     // the file of each of its rows
  bool scroll_on_show_ = false;        // its current row selected while hidden, to be shown
  QPushButton* load_ = nullptr;        // Button8
  QPushButton* remove_ = nullptr;      // Button9
  QPushButton* remove_all_ = nullptr;  // Button11
  QCheckBox* unlock_ = nullptr;        // CheckBoxRemoveAllUnlocked
  QPushButton* undo_ = nullptr;        // DatabaseUndo
  QPushButton* resolve_ = nullptr;     // ButtonResolveConflict
  QPushButton* back_up_ = nullptr;     // ButtonBackUp
  QPushButton* restore_ = nullptr;     // ButtonRestore
};

}  // namespace sibylon
