#include "ui/widgets/Trash.h"

#include <fcntl.h>
#include <stdio.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "base/AppError.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

namespace {

// Whether `path` lies in a trash's "files" folder: the home trash ".../Trash/files", or a disk's
// ".Trash-<uid>/files" or ".Trash/<uid>/files".
bool InATrash(const QString& path) {
  const QDir files = QFileInfo(path).absoluteDir();
  if (files.dirName() != QLatin1String("files")) return false;
  QDir trash = files;
  if (!trash.cdUp()) return false;
  const QString name = trash.dirName();
  if (name == QLatin1String("Trash") || name.startsWith(QLatin1String(".Trash-"))) return true;
  return trash.cdUp() && trash.dirName() == QLatin1String(".Trash");
}

void DropNote(const QString& in_trash) {
  const QFileInfo moved(in_trash);
  QFile::remove(QDir(moved.absolutePath() + QStringLiteral("/../info"))
                    .absoluteFilePath(moved.fileName() + QStringLiteral(".trashinfo")));
}

}  // namespace

std::optional<TrashedFile> MoveToTrash(const QString& path) {
  // Where the home trash cannot be made, QFile::moveToTrash (Qt 6.4) takes the current folder for
  // it: the home trash is made first, and there is no trash where that fails.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty() || !QDir().mkpath(data + QStringLiteral("/Trash"))) return std::nullopt;
  QString in_trash;
  if (!QFile::moveToTrash(path, &in_trash)) return std::nullopt;
  if (!InATrash(in_trash)) {
    // Not a trash after all: put it back.
    if (::renameat2(AT_FDCWD, QFile::encodeName(in_trash).constData(), AT_FDCWD,
                    QFile::encodeName(path).constData(), RENAME_NOREPLACE) == 0) {
      DropNote(in_trash);
    }
    return std::nullopt;
  }
  return TrashedFile{path, in_trash};
}

void RestoreFromTrash(const TrashedFile& trashed) {
  if (QFileInfo::exists(trashed.original) || QFileInfo(trashed.original).isSymLink()) {
    throw CannotCreateFile(ToBytes(trashed.original), EEXIST);
  }
  if (!QFileInfo::exists(trashed.in_trash)) throw CannotOpenFile(ToBytes(trashed.in_trash), ENOENT);
  QDir().mkpath(QFileInfo(trashed.original).absolutePath());
  // Never over something that took the place meanwhile.
  if (::renameat2(AT_FDCWD, QFile::encodeName(trashed.in_trash).constData(), AT_FDCWD,
                  QFile::encodeName(trashed.original).constData(), RENAME_NOREPLACE) != 0) {
    throw CannotCreateFile(ToBytes(trashed.original), errno);
  }
  // The trash keeps a note of each thing in it, "info/<name>.trashinfo" beside "files/<name>".
  DropNote(trashed.in_trash);
}

}  // namespace sibylon
