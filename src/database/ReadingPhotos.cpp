#include "database/ReadingPhotos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "base/FileBytes.h"
#include "base/TempFileName.h"
#include "base/UserText.h"
#include "srml/ReadingAdditions.h"

namespace sibylon {
namespace {

void MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) throw CannotCreateFile(path, errno);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// A folder that is itself no symbolic link (`path` without a trailing separator, which would have
// the link followed).
void CheckOwnFolder(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) throw CannotOpenFile(path, errno);
  if (!S_ISDIR(info.st_mode)) throw CannotOpenFile(path, S_ISLNK(info.st_mode) ? ELOOP : ENOTDIR);
}

// The mode a new file gets. Read from the process's status: umask() would have to set the mask to
// read it, and this runs beside other threads that create files.
mode_t NewFileMode() {
  mode_t mask = 022;
  try {
    const std::string status = ReadFileStart("/proc/self/status", 1 << 16);
    const std::size_t at = status.find("\nUmask:");
    if (at != std::string::npos) {
      mask = static_cast<mode_t>(std::stoul(status.substr(at + 7, 16), nullptr, 8)) & 0777;
    }
  } catch (const std::exception&) {
    // No status to read: the usual mask.
  }
  return 0666 & ~mask;
}

// Closes a file when it goes out of scope.
struct FileCloser {
  int fd;
  ~FileCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string PhotoFolder(const std::string& database_folder, const std::string& file) {
  return database_folder + std::string(kPhotosFolder) + file + "/";
}

std::string ReadPhotoBytes(const std::string& database_folder, const std::string& file,
                           const std::string& name) {
  const std::string folder = PhotoFolder(database_folder, file);
  if (!IsPhotoName(name)) throw CannotOpenFile(folder + name, EINVAL);
  CheckOwnFolder(database_folder + std::string(kPhotosFolder.substr(0, kPhotosFolder.size() - 1)));
  CheckOwnFolder(folder.substr(0, folder.size() - 1));
  return ReadUnlinkedFileBytesAtMost(folder + name, kMaxPhotoBytes);
}

AppError PhotoTooLarge(const std::string& path, std::uint64_t size) {
  return AppError(
      USER_TEXT("AppError", "The photo \"%1\" is too large (%2; a photo can be at most %3)"),
      {path, ByteSizeText(size), ByteSizeText(kMaxPhotoBytes)});
}

std::string CopyPhotoIn(const std::string& database_folder, const std::string& file,
                        const std::string& source,
                        const std::function<void(std::uint64_t, std::uint64_t)>& progress) {
  // O_NONBLOCK: a FIFO would wait for a writer, and it is refused below.
  const FileCloser in{::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (in.fd < 0) throw CannotOpenFile(source, errno);
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) throw CannotOpenFile(source, errno);
  // A device or a pipe would be read for ever.
  if (!S_ISREG(info.st_mode)) throw CannotOpenFile(source, EINVAL);
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > kMaxPhotoBytes) throw PhotoTooLarge(source, size);

  MakeFolder(database_folder + std::string(kPhotosFolder));
  const std::string folder = PhotoFolder(database_folder, file);
  MakeFolder(folder);

  std::string name = source.substr(source.find_last_of('/') + 1);
  // A hidden name would look like the temporary file of a save.
  while (!name.empty() && name[0] == '.') name.erase(0, 1);
  if (name.empty()) name = "photo";
  const std::size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string extension = stem.size() == name.size() ? "" : name.substr(dot);
  for (int n = 2; Exists(folder + name); ++n) {
    name = stem + " (" + std::to_string(n) + ")" + extension;
  }
  const std::string target = folder + name;

  // Piece by piece into a temporary file beside the target, flushed, then renamed: a photo cut
  // short is never listed.
  std::string temp = TempFileTemplate(target);
  const FileCloser out{::mkstemp(temp.data())};
  if (out.fd < 0) throw CannotCreateFile(target, errno);
  const auto fail = [&](int error) {
    ::unlink(temp.c_str());
    return CannotCreateFile(target, error);
  };
  std::string buffer(1 << 20, '\0');
  std::uint64_t copied = 0;
  // No more than the size it had: a file that grows meanwhile stops at the bound all the same.
  while (copied < size) {
    const ssize_t got =
        ::read(in.fd, buffer.data(),
               static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - copied)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      throw CannotOpenFile(source, error);
    }
    if (got == 0) break;
    for (ssize_t put_total = 0; put_total < got;) {
      const ssize_t put =
          ::write(out.fd, buffer.data() + put_total, static_cast<std::size_t>(got - put_total));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) throw fail(errno);
      put_total += put;
    }
    copied += static_cast<std::uint64_t>(got);
    if (progress) progress(copied, size);
  }
  if (::fchmod(out.fd, NewFileMode()) != 0 || ::fsync(out.fd) != 0) throw fail(errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) throw fail(errno);
  const FileCloser dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return name;
}

}  // namespace sibylon
