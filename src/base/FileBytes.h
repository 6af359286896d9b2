#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/AppError.h"

namespace sibylon {

// Reads a whole file; fails with "Cannot open file".
std::string ReadFileBytes(const std::string& path);

// Reads a whole file that comes from outside the program (a deck to import, an archive) and may
// be anything: only a regular file is read (a FIFO or a device is never opened for reading, so
// nothing blocks or streams for ever), and only when it is at most `max_bytes` long, which is
// checked before anything is read. Fails with "Cannot open file", or with TooLargeToRead.
std::string ReadFileBytesAtMost(const std::string& path, std::uint64_t max_bytes);
// The same, with the state of the file read (its fstat once open) in `state`.
std::string ReadFileBytesAtMost(const std::string& path, std::uint64_t max_bytes,
                                struct stat& state);

// ReadFileBytesAtMost of a file that is itself no symbolic link: a link is refused, never followed
// (a name inside a folder from another machine must not lead out of it). Fails with "Cannot open
// file", or with TooLargeToRead.
std::string ReadUnlinkedFileBytesAtMost(const std::string& path, std::uint64_t max_bytes);

// The first `max_bytes` bytes of a regular file (the whole file when it is shorter), with the
// safeguards of ReadFileBytesAtMost. Fails with "Cannot open file".
std::string ReadFileStart(const std::string& path, std::uint64_t max_bytes);

// "The file "%s" is too large to read (%s; at most %s)."
AppError TooLargeToRead(const std::string& path, std::uint64_t size, std::uint64_t max_bytes);

// A size in bytes as people read it: "512 bytes", "64 KB", "1.5 MB", "50 GB".
std::string ByteSizeText(std::uint64_t bytes);

// Replaces the file's content atomically: the bytes go to a temporary file in the same folder
// (named by TempFileTemplate), which is flushed to disk and renamed over the target, and the
// folder is flushed after the rename, so a crash, a power cut or a full disk leaves the old file
// or the new one whole. A file whose owner-write permission is off counts as write-protected and is
// not replaced. Fails with "Cannot create file".
void SaveToFile(const std::string& path, std::string_view bytes);

// Writes all of `bytes` to the open file `fd`, going on after interruptions; 0, or the error
// (errno) that stopped it.
int WriteAll(int fd, std::string_view bytes);

// SaveToFile for bytes that come a piece at a time: each Write goes on to a temporary file beside
// `path` (the target's mode, or a new file's), and Commit flushes it to the disk, renames it over
// the target and flushes the folder. Destroyed uncommitted, or after a failure, it leaves the
// target as it was and no temporary file. Fails with "Cannot create file".
class FileReplacement {
 public:
  explicit FileReplacement(std::string path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  void Write(std::string_view bytes);
  void Commit();
  // Neither committed nor failed yet.
  bool Open() const { return fd_ >= 0; }

 private:
  void Discard();

  std::string path_;
  std::string temp_;
  int fd_ = -1;
  unsigned mode_ = 0;
};

// Replaces several files, each atomically as SaveToFile does, with one flush of the file system for
// all of them instead of one per file: every file is written to its temporary file, the file
// system is flushed (SyncFileSystem), then the temporary files are renamed over their targets and
// the folders flushed. A failure before the renames leaves every target as it was; a failure in
// them leaves the files before it replaced and the rest as they were. Fails with "Cannot create
// file" for the file that failed.
void SaveFilesTogether(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace sibylon
