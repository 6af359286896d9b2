#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "base/AppError.h"
#include "srml/StoredReading.h"

class QUndoStack;
class QWidget;

namespace sibylon {

// Every change the user makes to the stored readings: what is added to a reading, its photos, and
// deleting readings. Each is a command on one undo stack (Undo takes back the latest, whichever
// page it was made on), and whoever shows a stored reading hears of every change to its file.
// A command does its work once before it is pushed, so that a failure reaches the user's error box
// and leaves nothing on the stack; an undo or redo that fails says why and leaves the stack.
class ReadingEdits : public QObject {
  Q_OBJECT

 public:
  // `folder`: the database folder, with its trailing separator.
  explicit ReadingEdits(std::string folder, QObject* parent = nullptr);
  ~ReadingEdits() override;

  QUndoStack* Stack() const { return stack_; }
  const std::string& Folder() const { return folder_; }

  // Writes `change` into the file of `reading` (which then holds the file as written) and makes
  // it undoable as `text` ("Add Note"). `caption` names the value in the note that keeps the other
  // value, should it have been set elsewhere at the same time.
  EditResult Change(StoredReading& reading, const SectionChange& change, const QString& text,
                    const QString& caption = QString());
  // Copies the picture file `source` in beside the reading and lists it with the reading.
  EditResult AddPhoto(StoredReading& reading, const QString& source);
  // Lists the photo `name`, copied into the reading's photo folder already (CopyPhotoIn), in the
  // reading; where that fails, the copy is removed.
  EditResult AddCopiedPhoto(StoredReading& reading, const std::string& name);
  // Takes a photo off the reading; its file goes to the desktop's trash (it stays in the photo
  // folder where the desktop has no trash).
  EditResult RemovePhoto(StoredReading& reading, const std::string& name);
  // Moves the readings stored as `files` (names in the folder), each with its photos, to the
  // desktop's trash. Where the desktop has no trash, the user is asked before they are deleted for
  // good (that cannot be undone). Returns the files that are gone.
  std::vector<std::string> Delete(const std::vector<std::string>& files, QWidget* parent);
  // Makes the readings just stored as `files` (an import) one step to undo: Undo moves them all to
  // the desktop's trash, Redo brings them back.
  void Imported(const std::vector<std::string>& files, const QString& text);

  // Undo and Redo of the stack, failing with the reason where the step could not be done.
  void Undo();
  void Redo();
  // After the stack was undone or redone from elsewhere (Edit > Undo): fails with the reason where
  // that step could not be done.
  void ThrowFailure();

 signals:
  // The file `file` of the folder was written (an edit, its undo or redo, or a save) as `written`:
  // whoever shows it takes that, without reading the file again.
  void FileChanged(const std::string& file, const StoredReading& written);
  // The readings stored as `gone` (names in the folder) went to the trash or were deleted, those
  // stored as `came` came back (or were imported): sent once per step, before FilesChanged.
  void FilesMoved(const std::vector<std::string>& gone, const std::vector<std::string>& came);
  // Readings went to the trash or came back: the lists of the folder are out of date.
  void FilesChanged();

 private:
  friend class EditCommand;
  void Push(class EditCommand* command);

  std::string folder_;
  QUndoStack* stack_ = nullptr;
  std::optional<ErrorMessage> failure_;  // what the latest undo or redo failed with
};

}  // namespace sibylon
