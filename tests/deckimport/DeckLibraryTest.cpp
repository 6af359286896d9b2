#include <gtest/gtest.h>

#include "deckimport/DeckLibrary.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

TEST(DeckLibraryTest, TheRootsFollowTheXdgBaseDirectories) {
  using Roots = std::vector<std::string>;
  EXPECT_EQ(DeckLibraryRoots("/data", "/home/a", "/x:/y/"),
            (Roots{"/data/tarot/decks/", "/x/tarot/decks/", "/y/tarot/decks/"}));
  EXPECT_EQ(DeckLibraryRoots(nullptr, "/home/a", nullptr),
            (Roots{"/home/a/.local/share/tarot/decks/", "/usr/local/share/tarot/decks/",
                   "/usr/share/tarot/decks/"}));
  EXPECT_EQ(DeckLibraryRoots("", "/home/a", ""),
            (Roots{"/home/a/.local/share/tarot/decks/", "/usr/local/share/tarot/decks/",
                   "/usr/share/tarot/decks/"}));
  // Relative entries are passed over, repeated ones kept once.
  EXPECT_EQ(DeckLibraryRoots("relative", nullptr, "/x::y:/x"), (Roots{"/x/tarot/decks/"}));
}

// A folder is a deck when it holds deck.toml; an earlier root hides a later deck of the same
// folder name; a deck.toml that cannot be read is said, not hidden.
TEST(DeckLibraryTest, DecksOfTheRoots) {
  test::TempFolder home;
  test::TempFolder system;
  home.Write("rws/deck.toml", "[deck]\nname = \"Rider\"\n");
  home.Write("broken/deck.toml", "[deck\n");
  home.Write("notes/readme.txt", "no deck");
  system.Write("rws/deck.toml", "[deck]\nname = \"Rider (system)\"\n");
  system.Write("thoth/deck.toml", "[deck]\nschema_version = \"2.0\"\n");
  const std::vector<LibraryDeck> decks =
      ListLibraryDecks({home.Root(), home.Path("missing/"), system.Root()});
  ASSERT_EQ(decks.size(), 3u);
  EXPECT_EQ(decks[0].directory, "broken");
  EXPECT_NE(decks[0].problem.find("line 1"), std::string::npos) << decks[0].problem;
  EXPECT_EQ(decks[1].name, "Rider");
  EXPECT_EQ(decks[1].folder, home.Path("rws/"));
  EXPECT_EQ(decks[2].name, "thoth");  // no name: its folder's
  EXPECT_EQ(decks[2].folder, system.Path("thoth/"));
  EXPECT_TRUE(decks[2].problem.empty());
}

}  // namespace
}  // namespace sibylon
