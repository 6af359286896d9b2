#pragma once

#include <string>
#include <vector>

namespace sibylon {

// The deck library that tarot programs share: the folders where decks in the open deck layout are
// installed for every program. Each root's immediate sub-folders that hold a regular file
// `deck.toml` are decks; a deck of one name in an earlier root hides one of the same name in a
// later root.

// The roots in their order: `$XDG_DATA_HOME/tarot/decks` (by default `$HOME/.local/share`), then
// `<dir>/tarot/decks` for each `<dir>` of `$XDG_DATA_DIRS` (by default
// `/usr/local/share:/usr/share`). Each with its trailing separator; an unset or empty variable
// takes its default, relative entries are passed over.
std::vector<std::string> DeckLibraryRoots(const char* xdg_data_home, const char* home,
                                          const char* xdg_data_dirs);
// The roots of this process's environment.
std::vector<std::string> DeckLibraryRoots();

struct LibraryDeck {
  std::string folder;     // the deck's folder, with its trailing separator
  std::string directory;  // its folder's name: the deck's handle in the library
  std::string name;       // [deck].name, or the folder's name when it has none
  std::string problem;    // why its deck.toml cannot be read; empty when it can
};

// The decks of the roots, sorted by name without regard to case; at most `max_decks`.
std::vector<LibraryDeck> ListLibraryDecks(const std::vector<std::string>& roots,
                                          std::size_t max_decks = 500);

}  // namespace sibylon
