/*
 * Works out the shared tarot deck roots from the XDG environment and lists the decks in them.
 * DeckLibraryRoots builds an ordered, duplicate-free list of absolute roots. ListLibraryDecks
 * walks these roots in order, so an earlier root claims each folder name first, and it reads each
 * deck.toml for its name and any problem.
 */
#include "deckimport/DeckLibrary.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/FolderListing.h"
#include "deckimport/DeckScan.h"
#include "deckimport/OpenDeckToml.h"

namespace sibylon {
namespace {

// Null and empty strings both count as unset.
bool Set(const char* value) { return value != nullptr && *value != '\0'; }

std::string WithSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

}  // namespace

std::vector<std::string> DeckLibraryRoots(const char* xdg_data_home, const char* home,
                                          const char* xdg_data_dirs) {
  std::vector<std::string> roots;
  // A root already present is not added again, as when XDG_DATA_HOME equals one of the
  // XDG_DATA_DIRS entries.
  auto add = [&roots](const std::string& data) {
    if (data.empty() || data.front() != '/') return;
    const std::string root = WithSlash(data) + "tarot/decks/";
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  };
  if (Set(xdg_data_home)) {
    add(xdg_data_home);
  } else if (Set(home)) {
    add(WithSlash(home) + ".local/share");
  }
  const std::string dirs = Set(xdg_data_dirs) ? xdg_data_dirs : "/usr/local/share:/usr/share";
  std::size_t start = 0;
  // With no colon left, substr takes the rest: "/a::/b" gives "/a", then an empty entry that add
  // skips, then "/b".
  for (;;) {
    const std::size_t colon = dirs.find(':', start);
    add(dirs.substr(start, colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return roots;
}

std::vector<std::string> DeckLibraryRoots() {
  return DeckLibraryRoots(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                          std::getenv("XDG_DATA_DIRS"));
}

std::vector<LibraryDeck> ListLibraryDecks(const std::vector<std::string>& roots,
                                          std::size_t max_decks) {
  std::vector<LibraryDeck> decks;
  std::set<std::string> seen;  // directory names: an earlier root hides a later one
  for (const std::string& root : roots) {
    std::vector<std::string> folders;
    try {
      folders = ListSubfolders(root);
    } catch (const AppError&) {
      continue;  // a root that does not exist holds no deck
    }
    // Sorted so that which decks fall under max_decks does not depend on the order the folder
    // listing returns.
    std::sort(folders.begin(), folders.end());
    for (const std::string& directory : folders) {
      if (directory.empty() || directory.front() == '.') continue;
      const std::string folder = root + directory + "/";
      struct stat info;
      // stat follows links, so a link to a regular deck.toml also counts.
      if (::stat((folder + "deck.toml").c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      // A name already taken by an earlier root is skipped; once max_decks decks are held, nothing
      // more is added.
      if (!seen.insert(directory).second || decks.size() >= max_decks) continue;
      LibraryDeck deck{folder, directory, directory, {}};
      TomlProblem problem;
      try {
        const OpenDeckManifest manifest =
            ReadDeckManifest(ReadFileBytesAtMost(folder + "deck.toml", kMaxDeckTextBytes), problem);
        if (!manifest.info.name.empty()) deck.name = manifest.info.name;
      } catch (const AppError& error) {
        problem.message = error.what();
      }
      deck.problem = problem.message;
      decks.push_back(std::move(deck));
    }
  }
  // The stable sort keeps root and folder order among names that are equal without case.
  std::stable_sort(decks.begin(), decks.end(), [](const LibraryDeck& a, const LibraryDeck& b) {
    return LessWithoutCase(a.name, b.name);
  });
  return decks;
}

}  // namespace sibylon
