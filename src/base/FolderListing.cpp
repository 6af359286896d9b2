#include "base/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <utility>

#include "base/AppError.h"
#include "base/FoldText.h"
#include "base/SyncToolNames.h"
#include "base/TempFileName.h"

namespace sibylon {
namespace {

template <typename Keep>
std::vector<std::string> ListEntries(const std::string& folder, Keep keep) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) throw CannotOpenFile(folder, errno);
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    // An unfinished save's temporary file is no document of the folder, nor are the files that
    // other programs (sync tools, office programs) keep there while they work.
    if (IsTempFileName(name) || IsOtherProgramsFile(name)) continue;
    // Asked relative to the open folder (links followed): no path to build and resolve per name.
    struct stat info;
    if (fstatat(dirfd(dir), name.c_str(), &info, 0) != 0) continue;
    if (keep(name, info)) names.push_back(std::move(name));
  }
  closedir(dir);
  return names;
}

}  // namespace

std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix) {
  auto names = ListEntries(folder, [suffix](const std::string& name, const struct stat& info) {
    return S_ISREG(info.st_mode) && name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
  });
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, std::vector<std::string>> ListConflictCopies(const std::string& folder,
                                                                   std::string_view suffix) {
  std::vector<std::string> files = ListFiles(folder, suffix);
  auto copies = TakeConflictCopies(files);
  // Only a regular file is offered as another version: a symbolic link that a sync partner put
  // there could lead to any file of this machine.
  for (auto at = copies.begin(); at != copies.end();) {
    std::erase_if(at->second, [&folder](const std::string& copy) {
      struct stat info {};
      return ::lstat((folder + copy).c_str(), &info) != 0 || !S_ISREG(info.st_mode);
    });
    at = at->second.empty() ? copies.erase(at) : std::next(at);
  }
  return copies;
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  return ListEntries(
      folder, [](const std::string&, const struct stat& info) { return S_ISDIR(info.st_mode); });
}

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Sorts by keys made once per name: the lists may hold many thousand saved readings.
template <typename MakeKey>
void SortByKey(std::vector<std::string>& names, MakeKey make_key) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) keys.emplace_back(make_key(names[i]), i);
  std::stable_sort(keys.begin(), keys.end(),
                   [&](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const auto& key : keys) sorted.push_back(std::move(names[key.second]));
  names = std::move(sorted);
}

}  // namespace

bool LessWithoutCase(std::string_view a, std::string_view b) {
  if (!IsAscii(a) || !IsAscii(b)) return FoldForSearch(a) < FoldForSearch(b);
  const auto lower = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte + 32 : byte;
  };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) < lower(y); });
}

void SortWithoutCase(std::vector<std::string>& names) {
  SortByKey(names, [](const std::string& name) { return FoldForSearch(name); });
}

}  // namespace sibylon
