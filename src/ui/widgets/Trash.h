#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace sibylon {

// A file or folder moved to the desktop's trash: where it was, and where it is now.
struct TrashedFile {
  QString original;
  QString in_trash;
};

// Moves files and folders to the desktop's trash (the freedesktop.org trash), many in one go: the
// trash of each disk is found once for the batch, then each file is renamed into its "files"
// folder with its note ("info/<name>.trashinfo": where it came from and when) written beside. A
// file on the home's disk goes to the home trash; one on another disk to that disk's trash
// ("$topdir/.Trash/$uid" where the disk has a usable ".Trash", else "$topdir/.Trash-$uid"). Where
// no such trash can be used, QFile::moveToTrash is asked instead. There is no trash at all where
// the home trash cannot be made.
class TrashBatch {
 public:
  TrashBatch();

  // Nothing where the desktop has no trash for it, or it cannot be moved.
  std::optional<TrashedFile> Move(const QString& path);

 private:
  struct Trash {
    QByteArray top;    // the disk's top folder (the home trash: empty, its notes hold full paths)
    QByteArray files;  // ".../files/"
    QByteArray info;   // ".../info/"
  };
  // The trash for files in the folder `folder` (without its trailing separator), or none.
  const Trash* TrashFor(const QByteArray& folder);
  std::optional<Trash> DiskTrash(dev_t device, const QByteArray& folder) const;
  std::optional<TrashedFile> MoveInto(const Trash& trash, const QByteArray& path,
                                      const QString& original) const;

  bool home_ok_ = false;
  dev_t home_device_ = 0;
  Trash home_;
  std::map<QByteArray, std::optional<Trash>> by_folder_;  // asked once per folder
  std::map<dev_t, std::optional<Trash>> by_device_;       // found once per disk
};

// Moves the file or folder at `path` to the desktop's trash (a batch of one). Nothing where the
// desktop has no trash for it, or it cannot be moved.
std::optional<TrashedFile> MoveToTrash(const QString& path);

// Puts a trashed file or folder back where it was, and drops the trash's note of it. Fails with
// "Cannot create file" for the original place when something else stands there now, and with
// "Cannot open file" for the trashed one when it is no longer in the trash.
void RestoreFromTrash(const TrashedFile& trashed);

}  // namespace sibylon
