#include "database/ReadingsDatabase.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/AppError.h"
#include "base/ByteKeySort.h"
#include "base/FoldText.h"
#include "base/FolderListing.h"
#include "base/FolderTree.h"
#include "base/SyncToolNames.h"
#include "base/TempFileName.h"
#include "base/TextReplace.h"
#include "database/ReadingPhotos.h"

namespace sibylon {

DatabaseFile DatabaseFileOf(std::string name, const struct stat& info, bool link) {
  DatabaseFile file;
  file.name = std::move(name);
  file.size = static_cast<std::int64_t>(info.st_size);
  file.time_s = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  file.time_ns = file.time_s * 1000000000 + info.st_mtim.tv_nsec;
  file.link = link;
  file.change_ns =
      static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  return file;
}

bool IsListedName(std::string_view name) {
  // An unfinished save's temporary file is no reading of the folder, nor what other programs keep
  // there while they work (as ListFiles).
  return !name.empty() && name != "." && name != ".." && !IsTempFileName(name) &&
         !IsOtherProgramsFile(name);
}

bool ListedBefore(std::string_view entry_a, std::string_view a, std::string_view entry_b,
                  std::string_view b) {
  if (LessWithoutCase(entry_a, entry_b)) return true;
  if (LessWithoutCase(entry_b, entry_a)) return false;
  return a < b;
}

namespace {

// Only a regular file is offered as another version of a reading: a symbolic link that a sync
// partner put there could lead to any file of this machine, whose bytes "Keep Other Version" would
// write into the reading (and the sync tool send on). A copy passed over is no entry either.
void KeepRegularCopies(const std::string& folder, ConflictCopies& copies) {
  for (auto at = copies.begin(); at != copies.end();) {
    std::erase_if(at->second, [&folder](const std::string& copy) {
      struct stat info {};
      return ::lstat((folder + copy).c_str(), &info) != 0 || !S_ISREG(info.st_mode);
    });
    at = at->second.empty() ? copies.erase(at) : std::next(at);
  }
}

// The files of `folder` in the listing's order; each with its state when `states`, else the names
// alone (a plain file is then known from the listing without asking its state).
std::vector<DatabaseFile> ListDatabaseFolder(const std::string& folder, ConflictCopies* conflicts,
                                             bool* lone_copies, bool states) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) throw CannotOpenFile(folder, errno);
  std::vector<DatabaseFile> files;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!IsListedName(name)) continue;
    const unsigned char type = entry->d_type;
    if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN) continue;  // a folder, a device
    if (!states && type == DT_REG) {
      files.push_back({std::string(name)});
      files.back().stated = false;
      continue;
    }
    // Asked relative to the open folder (links followed), as ListFiles does.
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
    bool link = entry->d_type == DT_LNK;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat own {};
      link = ::fstatat(::dirfd(dir), entry->d_name, &own, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISLNK(own.st_mode);
    }
    files.push_back(DatabaseFileOf(std::string(name), info, link));
  }
  ::closedir(dir);
  // A sync tool's conflict copy is no entry of its own. Most folders hold none: the names are
  // sorted and given to TakeConflictCopies (a copy of every name) only where a name is a copy.
  const bool any_copy = std::any_of(files.begin(), files.end(), [](const DatabaseFile& file) {
    return ConflictCopyOriginal(file.name).has_value();
  });
  ConflictCopies copies;
  if (any_copy) {
    // Taken from the names in byte order, as ListFiles gives them.
    std::sort(files.begin(), files.end(),
              [](const DatabaseFile& a, const DatabaseFile& b) { return a.name < b.name; });
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const DatabaseFile& file : files) names.push_back(file.name);
    copies = TakeConflictCopies(names);
    KeepRegularCopies(folder, copies);
    // `names` kept its order: the files left are a subsequence of `files`.
    std::size_t kept = 0, at = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (at < names.size() && files[i].name == names[at]) {
        if (kept != i) files[kept] = std::move(files[i]);
        ++kept;
        ++at;
      }
    }
    files.resize(kept);
  }
  if (lone_copies) {
    *lone_copies =
        any_copy && std::any_of(files.begin(), files.end(), [](const DatabaseFile& file) {
          return ConflictCopyOriginal(file.name).has_value();
        });
  }
  if (conflicts) *conflicts = std::move(copies);
  // By entry name without regard to case (LessWithoutCase), names equal so in byte order (as
  // ListFiles sorts). LessWithoutCase orders as the names folded for the search compare byte for
  // byte (ASCII letters lowered, other characters folded), so each name is folded once and the
  // sort compares bytes.
  std::size_t bytes = 0;
  for (const DatabaseFile& file : files) bytes += file.name.size();
  ByteKeySort keys;
  keys.Reserve(files.size(), bytes + bytes / 8);
  for (const DatabaseFile& file : files) {
    const std::string_view entry = UsualEntryName(file.name);
    if (entry.find(".srml") == std::string_view::npos) {
      AppendFoldedForSearch(entry, keys.Buffer());
    } else {
      AppendFoldedForSearch(EntryName(file.name), keys.Buffer());
    }
    keys.EndKey();
  }
  const std::vector<std::size_t> order = keys.Order(
      false, [&](std::size_t a, std::size_t b) { return files[a].name < files[b].name; });
  std::vector<DatabaseFile> ordered;
  ordered.reserve(files.size());
  for (const std::size_t file : order) ordered.push_back(std::move(files[file]));
  return ordered;
}

}  // namespace

std::vector<DatabaseFile> DatabaseFileStates(const std::string& folder, ConflictCopies* conflicts,
                                             bool* lone_copies) {
  return ListDatabaseFolder(folder, conflicts, lone_copies, true);
}

std::vector<DatabaseFile> DatabaseFilesToRead(const std::string& folder, ConflictCopies* conflicts,
                                              bool* lone_copies) {
  return ListDatabaseFolder(folder, conflicts, lone_copies, false);
}

std::vector<std::string> DatabaseFiles(const std::string& folder, ConflictCopies* conflicts) {
  std::vector<std::string> names;
  for (DatabaseFile& file : ListDatabaseFolder(folder, conflicts, nullptr, false)) {
    names.push_back(std::move(file.name));
  }
  return names;
}

std::string EntryName(const std::string& file) { return RemoveAll(file, ".srml"); }

std::string_view UsualEntryName(std::string_view file) {
  return file.ends_with(".srml") ? file.substr(0, file.size() - 5) : file;
}

std::vector<std::string> DatabaseEntries(const std::string& folder) {
  std::vector<std::string> entries;
  for (const std::string& file : DatabaseFiles(folder)) entries.push_back(EntryName(file));
  return entries;
}

std::string ReadingFile(const std::string& folder, const std::string& entry) {
  return folder + entry + ".srml";
}

void DeleteReadingFile(const std::string& folder, const std::string& file) {
  ::unlink((folder + file).c_str());
  RemoveFolderTree(PhotoFolder(folder, file));
}

}  // namespace sibylon
