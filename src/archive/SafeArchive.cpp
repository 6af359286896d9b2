/*
 * Unpacks a zip archive into a target folder, checking every entry before writing any of it. Each
 * header goes through the name, kind, duplicate and count checks. Writer then makes the folders on
 * its path and creates the file. The data is copied in 64 KiB pieces, with the total and ratio
 * limits checked before each piece is written, and hashed on request. Folders made, files, sizes
 * and hashes are collected in UnpackedArchive.
 */
#include "archive/SafeArchive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Sha256.h"
#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/UserText.h"

namespace sibylon {
namespace {

// Every refusal is one whole message, the archive its %1, so that it reads well in every language.
constexpr std::string_view kPrefix = "Cannot unpack \"%1\": ";

// The archive always becomes %1, so a rule's own arguments start at %2.
AppError CannotUnpack(const char* format, const std::string& archive,
                      std::vector<std::string> more = {}) {
  more.insert(more.begin(), archive);
  return AppError(format, std::move(more));
}

// The rule an entry's name breaks (a message of the archive %1 and the name %2), or nullptr.
const char* EntryNameRule(const std::string& name) {
  // The checks run in order and the first broken rule wins: "a\b" is reported for its "\" before
  // any part is looked at.
  if (name.empty()) return USER_TEXT("AppError", "Cannot unpack \"%1\": an entry has no name");
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      return USER_TEXT("AppError",
                       "Cannot unpack \"%1\": the entry \"%2\" has a control character in its "
                       "name");
    }
  }
  if (name.front() == '/') {
    return USER_TEXT("AppError", "Cannot unpack \"%1\": the entry \"%2\" has an absolute path");
  }
  if (name.find('\\') != std::string::npos) {
    return USER_TEXT("AppError",
                     "Cannot unpack \"%1\": the entry \"%2\" uses \"\\\" between its parts");
  }
  // A second character ':' catches names such as "C:x" or "C:/x", which would name a drive on
  // Windows.
  if (name.size() >= 2 && name[1] == ':') {
    return USER_TEXT("AppError", "Cannot unpack \"%1\": the entry \"%2\" names a drive");
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = name.find('/', start);
    // For the last part `slash` is npos, and npos minus start is so large that substr takes the
    // rest. For "a/../b" the parts are "a", "..", "b", and ".." stops it. A trailing "/" leaves an
    // empty last part, so a file named "a/" fails here.
    const std::string part = name.substr(start, slash - start);
    if (part == "..") {
      return USER_TEXT("AppError",
                       "Cannot unpack \"%1\": the entry \"%2\" goes up out of its folder");
    }
    if (part.empty() || part == ".") {
      return USER_TEXT("AppError",
                       "Cannot unpack \"%1\": the entry \"%2\" has an empty or \".\" part");
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return nullptr;
}

// libarchive's text for its last failure; empty when it gave none (it may fail without one).
std::string ReasonOf(archive* reader) {
  const char* text = archive_error_string(reader);
  return text != nullptr ? text : "";
}

struct ArchiveDeleter {
  void operator()(archive* a) const { archive_read_free(a); }
};

// Writes the files of the archive; the folders on their way are made as they are needed.
class Writer {
 public:
  Writer(std::string target, std::vector<std::string>& made_in_order)
      : target_(std::move(target)), made_in_order_(made_in_order) {}

  void MakeFolders(const std::string& name) {
    for (std::size_t slash = name.find('/'); slash != std::string::npos;
         slash = name.find('/', slash + 1)) {
      MakeFolder(name.substr(0, slash));
    }
  }

  void MakeFolder(const std::string& name) {
    // Each name is made at most once. An existing folder (EEXIST) is taken as made, so
    // `made_in_order_` gets each folder once, parents before children, because MakeFolders walks a
    // name from left to right.
    if (!made_.insert(name).second) return;
    if (::mkdir((target_ + name).c_str(), 0777) != 0 && errno != EEXIST) {
      throw CannotCreateFile(target_ + name, errno);
    }
    made_in_order_.push_back(name);
  }

  int OpenFile(const std::string& name) {
    // O_EXCL fails on any file already there and O_NOFOLLOW refuses a symbolic link as the last
    // part, so an entry never writes through something it did not create itself.
    const int fd = ::open((target_ + name).c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) throw CannotCreateFile(target_ + name, errno);
    return fd;
  }

 private:
  std::string target_;
  std::set<std::string> made_;
  std::vector<std::string>& made_in_order_;
};

void WriteAll(int fd, const char* data, std::size_t size, const std::string& path) {
  std::size_t written = 0;
  // Short writes are continued from where they stopped, and a write cut off by a signal (EINTR) is
  // retried.
  while (written < size) {
    const ssize_t put = ::write(fd, data + written, size - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) throw CannotCreateFile(path, errno);
    written += static_cast<std::size_t>(put);
  }
}

}  // namespace

std::string EntryNameProblem(const std::string& name) {
  const char* rule = EntryNameRule(name);
  if (rule == nullptr) return {};
  // Every rule text starts with kPrefix, and cutting it off leaves only the rule. For "a/../b"
  // this gives: the entry "a/../b" goes up out of its folder.
  return FillIn(std::string(rule).substr(kPrefix.size()), {"", name});
}

UnpackedArchive UnpackZip(const std::string& archive_path, const std::string& target,
                          const ArchiveLimits& limits, const std::atomic<bool>* cancel,
                          const UnpackOptions& options) {
  // The archive's own size bounds what it may unpack to; it is read only if it is a regular file.
  struct stat info;
  if (::stat(archive_path.c_str(), &info) != 0) throw CannotOpenFile(archive_path, errno);
  if (!S_ISREG(info.st_mode)) throw CannotOpenFile(archive_path, EINVAL);
  const auto archive_size = static_cast<std::uint64_t>(info.st_size);
  // A 10,000-byte archive with max_ratio 100 may unpack to at most 1,000,000 bytes in all.
  const std::uint64_t by_ratio = archive_size * limits.max_ratio;

  std::unique_ptr<archive, ArchiveDeleter> reader(archive_read_new());
  // The seekable zip reader goes by the central directory.
  archive_read_support_format_zip_seekable(reader.get());
  if (archive_read_open_filename(reader.get(), archive_path.c_str(), 1 << 16) != ARCHIVE_OK) {
    const std::string reason = ReasonOf(reader.get());
    if (reason.empty()) {
      throw CannotUnpack(
          USER_TEXT("AppError", "Cannot unpack \"%1\": it is no zip archive that can be read"),
          archive_path);
    }
    throw CannotUnpack(
        USER_TEXT("AppError", "Cannot unpack \"%1\": it is no zip archive that can be read (%2)"),
        archive_path, {reason});
  }

  UnpackedArchive unpacked;
  Writer writer(target, unpacked.folders);
  Sha256 hash;
  std::set<std::string> files;
  std::set<std::string> folders;  // every folder an entry lies in or names
  std::set<std::string> folder_entries;
  std::size_t entries = 0;
  std::string buffer(1 << 16, '\0');
  for (;;) {
    if (cancel != nullptr && *cancel) {
      unpacked.cancelled = true;
      return unpacked;
    }
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    // Warnings (ARCHIVE_WARN) are let through; only failed or fatal headers stop the unpacking.
    if (status < ARCHIVE_WARN) {
      const std::string reason = ReasonOf(reader.get());
      if (reason.empty()) {
        throw CannotUnpack(USER_TEXT("AppError", "Cannot unpack \"%1\": it is damaged"),
                           archive_path);
      }
      throw CannotUnpack(USER_TEXT("AppError", "Cannot unpack \"%1\": it is damaged (%2)"),
                         archive_path, {reason});
    }
    // Counted before the name is checked, so every header read counts toward the limit, the
    // rejected one included.
    if (++entries > limits.max_entries) {
      throw CannotUnpack(
          USER_TEXT("AppError", "Cannot unpack \"%1\": it holds more than %2 entries"),
          archive_path, {std::to_string(limits.max_entries)});
    }
    const char* utf8 = archive_entry_pathname_utf8(entry);
    const char* raw = utf8 != nullptr ? utf8 : archive_entry_pathname(entry);
    std::string name = raw != nullptr ? raw : "";
    const auto type = archive_entry_filetype(entry);
    // Folder entries end in "/", which is removed so the name passes EntryNameRule. A file entry
    // keeps its "/" and is refused there.
    if (type == AE_IFDIR && !name.empty() && name.back() == '/') name.pop_back();
    // Recorded before the checks, so it holds the first name even when that entry is then refused.
    if (entries == 1) unpacked.first_entry = name;
    if (const char* rule = EntryNameRule(name)) throw CannotUnpack(rule, archive_path, {name});
    if (archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr ||
        type == AE_IFLNK) {
      throw CannotUnpack(USER_TEXT("AppError", "Cannot unpack \"%1\": the entry \"%2\" is a link"),
                         archive_path, {name});
    }
    if (type != AE_IFREG && type != AE_IFDIR) {
      throw CannotUnpack(
          USER_TEXT("AppError",
                    "Cannot unpack \"%1\": the entry \"%2\" is neither a file nor a folder"),
          archive_path, {name});
    }
    if (archive_entry_is_encrypted(entry)) {
      throw CannotUnpack(
          USER_TEXT("AppError", "Cannot unpack \"%1\": the entry \"%2\" is encrypted"),
          archive_path, {name});
    }
    // A folder entry clashes with a file of its name or with an earlier folder entry of its name.
    // A folder already implied by another entry's path may still be named once. A file clashes
    // with any file or any folder, named or implied.
    const bool taken = type == AE_IFDIR ? files.count(name) || !folder_entries.insert(name).second
                                        : files.count(name) || folders.count(name);
    if (taken) {
      throw CannotUnpack(
          USER_TEXT("AppError", "Cannot unpack \"%1\": two entries are named \"%2\""), archive_path,
          {name});
    }
    // The folders on the way must not be files of the archive.
    for (std::size_t slash = name.find('/'); slash != std::string::npos;
         slash = name.find('/', slash + 1)) {
      const std::string folder = name.substr(0, slash);
      if (files.count(folder)) {
        throw CannotUnpack(
            USER_TEXT("AppError", "Cannot unpack \"%1\": the entry \"%2\" lies in the file \"%3\""),
            archive_path, {name, folder});
      }
      folders.insert(folder);
    }
    writer.MakeFolders(name);
    if (type == AE_IFDIR) {
      folders.insert(name);
      writer.MakeFolder(name);
      continue;
    }
    files.insert(name);

    const int fd = writer.OpenFile(name);
    const std::string path = target + name;
    std::uint64_t size = 0;
    if (options.hash_files) hash.Start();
    try {
      for (;;) {
        const la_ssize_t got = archive_read_data(reader.get(), buffer.data(), buffer.size());
        if (got < 0) {
          const std::string reason = ReasonOf(reader.get());
          if (reason.empty()) {
            throw CannotUnpack(
                USER_TEXT("AppError", "Cannot unpack \"%1\": the entry \"%2\" is damaged"),
                archive_path, {name});
          }
          throw CannotUnpack(
              USER_TEXT("AppError", "Cannot unpack \"%1\": the entry \"%2\" is damaged (%3)"),
              archive_path, {name, reason});
        }
        if (got == 0) break;
        unpacked.bytes += static_cast<std::uint64_t>(got);
        size += static_cast<std::uint64_t>(got);
        // Both limits are checked before the piece is written, so bytes past a limit never reach
        // the disk.
        if (unpacked.bytes > limits.max_total_bytes) {
          throw CannotUnpack(
              USER_TEXT("AppError", "Cannot unpack \"%1\": it unpacks to more than %2"),
              archive_path, {ByteSizeText(limits.max_total_bytes)});
        }
        if (unpacked.bytes > by_ratio) {
          throw CannotUnpack(
              USER_TEXT("AppError",
                        "Cannot unpack \"%1\": it unpacks to more than %2 times its own size"),
              archive_path, {std::to_string(limits.max_ratio)});
        }
        WriteAll(fd, buffer.data(), static_cast<std::size_t>(got), path);
        if (options.hash_files) hash.Add(buffer.data(), static_cast<std::size_t>(got));
      }
    } catch (...) {
      ::close(fd);
      throw;
    }
    // A failing close counts as a failure to create the file rather than being passed over.
    if (::close(fd) != 0) throw CannotCreateFile(path, errno);
    unpacked.files.push_back(name);
    unpacked.sizes.push_back(size);
    if (options.hash_files) unpacked.sha256.push_back(hash.Hex());
  }
  return unpacked;
}

}  // namespace sibylon
