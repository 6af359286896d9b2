#include "ui/widgets/Trash.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <ctime>
#include <string_view>

#include "base/AppError.h"
#include "base/FileBytes.h"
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

// Drops the trash's note of `in_trash` (".../files/<name>"): ".../info/<name>.trashinfo".
void DropNote(const QByteArray& in_trash) {
  const qsizetype slash = in_trash.lastIndexOf('/');
  if (slash < 0) return;
  const qsizetype up = in_trash.lastIndexOf('/', slash - 1);
  ::unlink((in_trash.left(up + 1) + "info/" + in_trash.mid(slash + 1) + ".trashinfo").constData());
}

// QFile::moveToTrash, for a file whose trash this program cannot use itself; what it moved
// somewhere that is no trash is put back.
std::optional<TrashedFile> QtMoveToTrash(const QString& path) {
  QString in_trash;
  if (!QFile::moveToTrash(path, &in_trash)) return std::nullopt;
  if (!InATrash(in_trash)) {
    if (::renameat2(AT_FDCWD, QFile::encodeName(in_trash).constData(), AT_FDCWD,
                    QFile::encodeName(path).constData(), RENAME_NOREPLACE) == 0) {
      DropNote(QFile::encodeName(in_trash));
    }
    return std::nullopt;
  }
  return TrashedFile{path, in_trash};
}

// A folder of the trash that is this user's own: made where missing (private), a real folder (no
// link), owned by the user, writable by nobody else.
bool OwnFolder(const QByteArray& path) {
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The time of deletion as the trash's notes give it: local time, to the second.
QByteArray DeletionDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  const std::size_t size = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return QByteArray(text, static_cast<qsizetype>(size));
}

}  // namespace

TrashBatch::TrashBatch() {
  // Where the home trash cannot be made, QFile::moveToTrash (Qt 6.4) takes the current folder for
  // it: the home trash is made first, and there is no trash where that fails.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty() || !QDir().mkpath(data + QStringLiteral("/Trash"))) return;
  const QByteArray trash = QFile::encodeName(data + QStringLiteral("/Trash"));
  struct stat info {};
  if (::stat(trash.constData(), &info) != 0) return;
  home_device_ = info.st_dev;
  home_ = {QByteArray(), trash + "/files/", trash + "/info/"};
  for (const QByteArray& folder : {home_.files, home_.info}) {
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) return;
  }
  home_ok_ = true;
}

std::optional<TrashBatch::Trash> TrashBatch::DiskTrash(dev_t device,
                                                       const QByteArray& folder) const {
  // The disk's top folder: up from the file's folder while the disk stays the same.
  QByteArray top = folder;
  while (top != "/") {
    const qsizetype slash = top.lastIndexOf('/');
    const QByteArray up = slash <= 0 ? QByteArray("/") : top.left(slash);
    struct stat info {};
    if (::stat(up.constData(), &info) != 0 || info.st_dev != device) break;
    top = up;
  }
  const QByteArray base = top == "/" ? QByteArray() : top;
  const QByteArray uid = QByteArray::number(static_cast<qulonglong>(::getuid()));
  QByteArray trash;
  // "$topdir/.Trash/$uid" where the disk has a shared trash: a real folder with the sticky bit.
  struct stat shared {};
  if (::lstat((base + "/.Trash").constData(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
      (shared.st_mode & S_ISVTX) != 0 && OwnFolder(base + "/.Trash/" + uid)) {
    trash = base + "/.Trash/" + uid;
  } else if (OwnFolder(base + "/.Trash-" + uid)) {
    trash = base + "/.Trash-" + uid;
  } else {
    return std::nullopt;
  }
  if (!OwnFolder(trash + "/files") || !OwnFolder(trash + "/info")) return std::nullopt;
  return Trash{top, trash + "/files/", trash + "/info/"};
}

const TrashBatch::Trash* TrashBatch::TrashFor(const QByteArray& folder) {
  auto found = by_folder_.find(folder);
  if (found == by_folder_.end()) {
    std::optional<Trash> trash;
    struct stat info {};
    if (::stat(folder.constData(), &info) == 0) {
      if (info.st_dev == home_device_) {
        trash = home_;
      } else {
        auto disk = by_device_.find(info.st_dev);
        if (disk == by_device_.end()) {
          disk = by_device_.emplace(info.st_dev, DiskTrash(info.st_dev, folder)).first;
        }
        trash = disk->second;
      }
    }
    found = by_folder_.emplace(folder, std::move(trash)).first;
  }
  return found->second ? &*found->second : nullptr;
}

std::optional<TrashedFile> TrashBatch::MoveInto(const Trash& trash, const QByteArray& path,
                                                const QString& original) const {
  const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
  if (name.isEmpty()) return std::nullopt;
  // The home trash's notes hold the full path, a disk's the path from its top folder.
  const QByteArray noted =
      trash.top.isEmpty() ? path : path.mid(trash.top == "/" ? 1 : trash.top.size() + 1);
  const QByteArray note = "[Trash Info]\nPath=" + noted.toPercentEncoding("/") +
                          "\nDeletionDate=" + DeletionDate() + "\n";
  // The note is made first, under a name nobody else has (O_EXCL), which reserves the name in
  // "files" as well.
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const QByteArray unique = attempt == 1 ? name : name + "." + QByteArray::number(attempt);
    const QByteArray info = trash.info + unique + ".trashinfo";
    const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    const bool written = WriteAll(fd, std::string_view(note.constData(), note.size())) == 0;
    if (::close(fd) != 0 || !written) {
      ::unlink(info.constData());
      return std::nullopt;
    }
    const QByteArray target = trash.files + unique;
    if (::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
      return TrashedFile{original, QFile::decodeName(target)};
    }
    const int error = errno;
    ::unlink(info.constData());
    if (error != EEXIST) return std::nullopt;  // a file in "files" without its note: the next name
  }
  return std::nullopt;
}

std::optional<TrashedFile> TrashBatch::Move(const QString& path) {
  if (!home_ok_) return std::nullopt;
  const QByteArray absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  const qsizetype slash = absolute.lastIndexOf('/');
  if (slash < 0) return std::nullopt;
  const QByteArray folder = slash == 0 ? QByteArray("/") : absolute.left(slash);
  if (const Trash* trash = TrashFor(folder)) {
    if (auto moved = MoveInto(*trash, absolute, path)) return moved;
  }
  // A disk without a trash of its own to use, or a move that failed: as Qt does it.
  return QtMoveToTrash(path);
}

std::optional<TrashedFile> MoveToTrash(const QString& path) { return TrashBatch().Move(path); }

void RestoreFromTrash(const TrashedFile& trashed) {
  const QByteArray original = QFile::encodeName(trashed.original);
  const QByteArray in_trash = QFile::encodeName(trashed.in_trash);
  // Never over something that took the place meanwhile: the rename itself refuses (EEXIST), so
  // that a run of many puts back costs one rename and one unlink a file.
  int moved =
      ::renameat2(AT_FDCWD, in_trash.constData(), AT_FDCWD, original.constData(), RENAME_NOREPLACE);
  if (moved != 0 && errno == ENOENT) {
    struct stat info {};
    if (::lstat(original.constData(), &info) == 0) {
      throw CannotCreateFile(ToBytes(trashed.original), EEXIST);
    }
    if (::lstat(in_trash.constData(), &info) != 0) {
      throw CannotOpenFile(ToBytes(trashed.in_trash), ENOENT);
    }
    // Its folder went meanwhile (a reading's photo folder): made again.
    QDir().mkpath(QFileInfo(trashed.original).absolutePath());
    moved = ::renameat2(AT_FDCWD, in_trash.constData(), AT_FDCWD, original.constData(),
                        RENAME_NOREPLACE);
  }
  if (moved != 0) {
    const int error = errno;
    throw CannotCreateFile(ToBytes(trashed.original), error);
  }
  // The trash keeps a note of each thing in it, "info/<name>.trashinfo" beside "files/<name>".
  DropNote(in_trash);
}

}  // namespace sibylon
