#pragma once

#include <QString>
#include <optional>

namespace sibylon {

// A file or folder moved to the desktop's trash: where it was, and where it is now.
struct TrashedFile {
  QString original;
  QString in_trash;
};

// Moves the file or folder at `path` to the desktop's trash (the freedesktop.org trash, through
// QFile::moveToTrash). Nothing where the desktop has no trash for it, or it cannot be moved.
std::optional<TrashedFile> MoveToTrash(const QString& path);

// Puts a trashed file or folder back where it was, and drops the trash's note of it. Fails with
// "Cannot create file" for the original place when something else stands there now, and with
// "Cannot open file" for the trashed one when it is no longer in the trash.
void RestoreFromTrash(const TrashedFile& trashed);

}  // namespace sibylon
