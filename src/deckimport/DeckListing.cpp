/*
 * Walks a chosen folder breadth-first, collecting regular files as relative paths within file,
 * folder and depth limits. Each queued folder is reopened relative to the root descriptor. A set
 * of device/inode pairs keeps any folder from being queued twice.
 */
#include "deckimport/DeckListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <set>
#include <utility>

#include "base/AppError.h"

namespace sibylon {
namespace {

// The chosen folder is depth 1; folders down to depth 4 are read, but only those at depths 1 to 3
// queue their sub-folders.
constexpr int kMaxDepth = 4;

struct PendingFolder {
  std::string prefix;  // relative to the chosen folder, with its trailing "/"; empty for itself
  int depth;
};

}  // namespace

DeckListing ListDeckFiles(const std::string& folder, const std::atomic<bool>* cancel,
                          const ListingLimits& limits) {
  const int root = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) throw CannotOpenFile(folder, errno);
  DeckListing listing;
  std::set<std::pair<dev_t, ino_t>> visited;
  struct stat root_info;
  if (::fstat(root, &root_info) == 0) visited.insert({root_info.st_dev, root_info.st_ino});
  // Folders wait by their path, not an open descriptor: a wide tree would run out of them.
  std::deque<PendingFolder> pending = {{"", 1}};
  std::size_t folders = 0;
  while (!pending.empty()) {
    const PendingFolder current = pending.front();
    pending.pop_front();
    // The root is duplicated rather than handed over, because fdopendir takes the descriptor and
    // closedir closes it. A sub-folder that has become a link fails under O_NOFOLLOW and is
    // skipped.
    const int fd = current.prefix.empty()
                       ? ::fcntl(root, F_DUPFD_CLOEXEC, 0)
                       : ::openat(root, current.prefix.substr(0, current.prefix.size() - 1).c_str(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
      ::close(fd);
      continue;
    }
    // Checked once per opened folder: with the default limit, the 2001st folder is not read and
    // ends the listing as cut.
    const bool stop = (cancel != nullptr && *cancel) || ++folders > limits.folders;
    while (!stop) {
      const dirent* entry = ::readdir(dir);
      if (entry == nullptr) break;
      const std::string name = entry->d_name;
      if (name.empty() || name.front() == '.') continue;
      struct stat info;
      if (::fstatat(::dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
      // A link to a file is the file; a link to a folder could lead anywhere, back here too.
      if (S_ISLNK(info.st_mode) &&
          (::fstatat(::dirfd(dir), name.c_str(), &info, 0) != 0 || !S_ISREG(info.st_mode))) {
        continue;
      }
      if (S_ISREG(info.st_mode)) {
        // The limit trips only when one more file turns up, so a folder with exactly the limit of
        // files and no more is not marked cut.
        if (listing.files.size() >= limits.files) {
          listing.cut = true;
          break;
        }
        listing.files.push_back(current.prefix + name);
      } else if (S_ISDIR(info.st_mode) && current.depth < kMaxDepth &&
                 visited.insert({info.st_dev, info.st_ino}).second) {
        pending.push_back({current.prefix + name + "/", current.depth + 1});
      }
    }
    if (stop) listing.cut = true;
    ::closedir(dir);
    if (listing.cut) break;
  }
  ::close(root);
  // The limits were applied in breadth-first order; only the result is sorted.
  std::sort(listing.files.begin(), listing.files.end());
  return listing;
}

}  // namespace sibylon
