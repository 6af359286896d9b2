#include "base/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <set>
#include <utility>

#include "base/AppError.h"
#include "base/FolderTree.h"
#include "base/TempFileName.h"
#include "base/UserText.h"

namespace sibylon {

std::string ReadFileBytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw CannotOpenFile(path, errno);
  std::string bytes;
  struct stat info;
  if (fstat(fd, &info) == 0 && info.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      throw CannotOpenFile(path, error);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

namespace {

// Reads a regular file, at most `max_bytes` of it; with `whole`, a longer file is refused before
// anything is read. `flags` are added to the open's.
std::string ReadRegularFile(const std::string& path, std::uint64_t max_bytes, bool whole,
                            int flags = 0, struct stat* state = nullptr) {
  // O_NONBLOCK: opening a FIFO for reading would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags);
  if (fd < 0) throw CannotOpenFile(path, errno);
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    throw CannotOpenFile(path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw CannotOpenFile(path, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  }
  if (state != nullptr) *state = info;
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (whole && size > max_bytes) {
    ::close(fd);
    throw TooLargeToRead(path, size, max_bytes);
  }
  // What the file gives next, 0 at its end.
  const auto read_some = [&](char* into, std::size_t count) -> std::size_t {
    for (;;) {
      const ssize_t got = ::read(fd, into, count);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw CannotOpenFile(path, error);
    }
  };
  // (With room for the byte more asked below.)
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(std::min(size, max_bytes)) + 1);
  bytes.resize(static_cast<std::size_t>(std::min(size, max_bytes)));
  std::size_t got_total = 0;
  // The first read asks for a byte more than the size said, where the bound leaves room: a file
  // that ends where its size said is then read whole by one call, without another to find its end
  // (the journal reads many thousand files this way).
  if (size < max_bytes) {
    const std::size_t expected = bytes.size();
    bytes.push_back('\0');
    got_total = read_some(bytes.data(), bytes.size());
    if (got_total == expected) {
      ::close(fd);
      bytes.resize(got_total);
      return bytes;
    }
  }
  for (;;) {
    std::size_t got;
    if (got_total < bytes.size()) {
      got = read_some(bytes.data() + got_total, bytes.size() - got_total);
    } else {
      // A file that grows while it is read stops at the bound all the same.
      if (bytes.size() >= max_bytes) break;
      // Most files end where their size said: a read into a small buffer tells, without growing
      // the text first (the journal reads many thousand files this way).
      char more[4096];
      got = read_some(more, static_cast<std::size_t>(
                                std::min<std::uint64_t>(sizeof more, max_bytes - got_total)));
      bytes.append(more, got);
    }
    if (got == 0) break;
    got_total += got;
  }
  ::close(fd);
  bytes.resize(got_total);
  return bytes;
}

}  // namespace

std::string ReadFileBytesAtMost(const std::string& path, std::uint64_t max_bytes) {
  return ReadRegularFile(path, max_bytes, true);
}

std::string ReadFileBytesAtMost(const std::string& path, std::uint64_t max_bytes,
                                struct stat& state) {
  return ReadRegularFile(path, max_bytes, true, 0, &state);
}

std::string ReadFileStart(const std::string& path, std::uint64_t max_bytes) {
  return ReadRegularFile(path, max_bytes, false);
}

std::string ReadUnlinkedFileBytesAtMost(const std::string& path, std::uint64_t max_bytes) {
  return ReadRegularFile(path, max_bytes, true, O_NOFOLLOW);
}

AppError TooLargeToRead(const std::string& path, std::uint64_t size, std::uint64_t max_bytes) {
  return AppError(USER_TEXT("AppError", "The file \"%1\" is too large to read (%2; at most %3)"),
                  {path, ByteSizeText(size), ByteSizeText(max_bytes)});
}

std::string ByteSizeText(std::uint64_t bytes) {
  static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
  if (bytes < 1024) return std::to_string(bytes) + " bytes";
  double value = static_cast<double>(bytes) / 1024;
  std::size_t unit = 0;
  while (value >= 1024 && unit + 1 < std::size(kUnits)) {
    value /= 1024;
    ++unit;
  }
  // One decimal below ten, none above: "1.5 MB", "64 KB", "50 GB". Written with a decimal point
  // whatever the C locale (snprintf would write "3,0" under a Russian one): the text is English
  // and is translated where it is shown.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                     value < 9.95 ? 1 : 0);
  std::string result(text, written.ptr);
  if (result.size() > 2 && result.compare(result.size() - 2, 2, ".0") == 0) {
    result.resize(result.size() - 2);
  }
  return result + " " + kUnits[unit];
}

namespace {

mode_t ModeForNewFile() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A new temporary file beside `path` (named by TempFileTemplate), open for writing, with the mode
// that the target has, or a new file's, to be given to it once written.
struct OpenTempFile {
  int fd = -1;
  std::string path;
  mode_t mode = 0;
};

OpenTempFile OpenTempFileBeside(const std::string& path) {
  OpenTempFile temp;
  temp.mode = ModeForNewFile();
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) throw CannotCreateFile(path, EISDIR);
    if ((existing.st_mode & S_IWUSR) == 0) throw CannotCreateFile(path, EACCES);
    temp.mode = existing.st_mode & 07777;
  }
  temp.path = TempFileTemplate(path);
  temp.fd = ::mkstemp(temp.path.data());
  if (temp.fd < 0) throw CannotCreateFile(path, errno);
  return temp;
}

// Writes `bytes` to a new temporary file beside `path` (OpenTempFileBeside), flushed to the disk
// when `flush`. Returns the temporary file's path.
std::string WriteTempFile(const std::string& path, std::string_view bytes, bool flush) {
  OpenTempFile temp = OpenTempFileBeside(path);
  auto fail = [&](int error) {
    ::close(temp.fd);
    ::unlink(temp.path.c_str());
    return CannotCreateFile(path, error);
  };
  if (const int error = WriteAll(temp.fd, bytes)) throw fail(error);
  if (::fchmod(temp.fd, temp.mode) != 0 || (flush && ::fsync(temp.fd) != 0)) throw fail(errno);
  if (::close(temp.fd) != 0) {
    int error = errno;
    ::unlink(temp.path.c_str());
    throw CannotCreateFile(path, error);
  }
  return temp.path;
}

void RenameOver(const std::string& temp, const std::string& path) {
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    throw CannotCreateFile(path, error);
  }
}

}  // namespace

int WriteAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(put);
  }
  return 0;
}

void SaveToFile(const std::string& path, std::string_view bytes) {
  RenameOver(WriteTempFile(path, bytes, true), path);
  SyncFolder(FolderOf(path));
}

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
  OpenTempFile temp = OpenTempFileBeside(path_);
  fd_ = temp.fd;
  temp_ = std::move(temp.path);
  mode_ = temp.mode;
}

FileReplacement::~FileReplacement() { Discard(); }

void FileReplacement::Discard() {
  if (fd_ < 0) return;
  ::close(std::exchange(fd_, -1));
  ::unlink(temp_.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
  if (fd_ < 0) throw CannotCreateFile(path_, EBADF);
  if (const int error = WriteAll(fd_, bytes)) {
    Discard();
    throw CannotCreateFile(path_, error);
  }
}

void FileReplacement::Commit() {
  if (fd_ < 0) throw CannotCreateFile(path_, EBADF);
  if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0 || ::fsync(fd_) != 0) {
    const int error = errno;
    Discard();
    throw CannotCreateFile(path_, error);
  }
  if (::close(std::exchange(fd_, -1)) != 0) {
    const int error = errno;
    ::unlink(temp_.c_str());
    throw CannotCreateFile(path_, error);
  }
  RenameOver(temp_, path_);
  SyncFolder(FolderOf(path_));
}

void SaveFilesTogether(const std::vector<std::pair<std::string, std::string>>& files) {
  if (files.empty()) return;
  std::vector<std::string> temps;
  const auto remove_temps_from = [&temps](std::size_t first) {
    for (std::size_t i = first; i < temps.size(); ++i) ::unlink(temps[i].c_str());
  };
  try {
    for (const auto& [path, bytes] : files) temps.push_back(WriteTempFile(path, bytes, false));
  } catch (...) {
    remove_temps_from(0);
    throw;
  }
  // One flush for all the new files, so that no name below reaches the disk before its content.
  SyncFileSystem(FolderOf(files.front().first));
  for (std::size_t i = 0; i < files.size(); ++i) {
    try {
      RenameOver(temps[i], files[i].first);
    } catch (...) {
      remove_temps_from(i + 1);
      throw;
    }
  }
  std::set<std::string> folders;
  for (const auto& file : files) folders.insert(FolderOf(file.first));
  for (const std::string& folder : folders) SyncFolder(folder);
}

}  // namespace sibylon
