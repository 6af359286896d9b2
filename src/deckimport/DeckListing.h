#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace sibylon {

// The files of a folder chosen for an import, as paths relative to it with "/" between the
// parts, sorted. The folder's own files are listed first, then its sub-folders level by level down
// to four levels, so that a large folder of photos beside the card pictures never crowds them out.
// Hidden entries (".DS_Store", "._x.jpg") are passed over. A link to a file is listed as the file;
// a link to a folder is never followed, and a folder reached twice (a bind mount) is read once, so
// no listing runs in circles. At most kMaxListedFiles files and kMaxListedFolders folders are
// read; `cut` says when the listing stopped there.
struct DeckListing {
  std::vector<std::string> files;
  bool cut = false;
};

inline constexpr std::size_t kMaxListedFiles = 20000;
inline constexpr std::size_t kMaxListedFolders = 2000;

struct ListingLimits {
  std::size_t files = kMaxListedFiles;
  std::size_t folders = kMaxListedFolders;
};

// A folder that cannot be read fails with "Cannot open file". `cancel`, when given and set, stops
// the listing early (it then returns what it has, cut).
DeckListing ListDeckFiles(const std::string& folder, const std::atomic<bool>* cancel = nullptr,
                          const ListingLimits& limits = {});

}  // namespace sibylon
