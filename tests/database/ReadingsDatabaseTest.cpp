#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/FolderListing.h"
#include "database/ReadingsDatabase.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

// The list is ordered by its entries (file names without ".srml"), not by the file names: "a b"
// comes before "a.srml" although the blank sorts before the dot.
TEST(ReadingsDatabaseTest, FilesComeInTheOrderOfTheirEntries) {
  test::TempFolder folder;
  for (const char* file : {"b.srml", "a.srml", "a b.srml", "notes.txt", "A.srml.srml"}) {
    folder.Write(file, "x");
  }
  const std::vector<std::string> files = DatabaseFiles(folder.Root());
  ASSERT_EQ(files.size(), 5u);
  EXPECT_EQ(files[2], "a b.srml");
  EXPECT_EQ(files[3], "b.srml");
  EXPECT_EQ(files[4], "notes.txt");
  std::vector<std::string> entries;
  for (const std::string& file : files) entries.push_back(EntryName(file));
  EXPECT_EQ(entries, DatabaseEntries(folder.Root()));
  // Equal but for case: in the folder's own order.
  EXPECT_EQ((std::set<std::string>{entries[0], entries[1]}), (std::set<std::string>{"A", "a"}));
  EXPECT_EQ(entries[2], "a b");
}

// The one listing with the files' states keeps the list's order (the byte order sorted again by
// entry without regard to case) for names of every kind, and gives each file's own state.
TEST(ReadingsDatabaseTest, TheListingWithStatesKeepsTheOrderAndTellsEachState) {
  test::TempFolder folder;
  const char* const names[] = {"Zoë.srml", "zoe.srml",   "Élodie.srml", "_x.srml", "[x].srml",
                               "a.srml",   "A.srml",     "ab.srml",     "AB",      "a_b.srml",
                               "a b",      "Ольга.srml", "ольга.srml",  "1.srml",  "~.srml"};
  std::string bytes;
  for (const char* name : names) folder.Write(name, bytes += "x");
  // A link to a reading is listed as the reading; a folder, a link to one and a dangling link are
  // not.
  std::filesystem::create_directory(folder.Path("sub.srml"));
  std::filesystem::create_symlink("a.srml", folder.Path("link.srml"));
  std::filesystem::create_symlink("sub.srml", folder.Path("folder link.srml"));
  std::filesystem::create_symlink("nowhere.srml", folder.Path("gone.srml"));
  std::vector<std::string> expected = ListFiles(folder.Root(), "");
  for (const char* name : {"link.srml", "sub.srml", "folder link.srml", "gone.srml"}) {
    ASSERT_EQ(std::count(expected.begin(), expected.end(), name), name[0] == 'l' ? 1 : 0) << name;
  }
  std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
    return LessWithoutCase(EntryName(a), EntryName(b));
  });
  const std::vector<DatabaseFile> listed = DatabaseFileStates(folder.Root());
  std::vector<std::string> order;
  for (const DatabaseFile& file : listed) {
    order.push_back(file.name);
    struct stat info {};
    ASSERT_EQ(::stat(folder.Path(file.name).c_str(), &info), 0);
    EXPECT_EQ(file.size, info.st_size) << file.name;
    EXPECT_EQ(file.time_s, info.st_mtim.tv_sec) << file.name;
    EXPECT_EQ(file.time_ns, info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec);
  }
  EXPECT_EQ(order, expected);
  EXPECT_EQ(DatabaseFiles(folder.Root()), expected);
}

// The listing orders as LessWithoutCase where folding goes beyond ASCII (a letter that folds to
// two, final and other sigma, dotted I, a ligature), among names that hold "conflict" without being
// a sync tool's copy, and takes out a sync tool's copy whose original is there.
TEST(ReadingsDatabaseTest, TheListingOrdersFoldedNamesAndTakesOutConflictCopies) {
  test::TempFolder folder;
  const char* const names[] = {"Straße.srml",
                               "STRASSE.srml",
                               "strasse.srml.srml",
                               "Ærø.srml",
                               "aerø.srml",
                               "λόγος.srml",
                               "ΛΌΓΟΣ.srml",
                               "İz.srml",
                               "iz.srml",
                               "ﬁne.srml",
                               "fine.srml",
                               "conflict.srml",
                               "a conflicted copy of mine.srml",
                               "Vera.srml",
                               "Vera.sync-conflict-20261212-101010-ABCDEFG.srml",
                               "Lone.sync-conflict-20261212-101010-ABCDEFG.srml"};
  for (const char* name : names) folder.Write(name, "x");
  std::vector<std::string> expected = ListFiles(folder.Root(), "");
  std::erase(expected, std::string("Vera.sync-conflict-20261212-101010-ABCDEFG.srml"));
  std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
    return LessWithoutCase(EntryName(a), EntryName(b));
  });
  ConflictCopies copies;
  std::vector<std::string> order;
  for (const DatabaseFile& file : DatabaseFileStates(folder.Root(), &copies)) {
    order.push_back(file.name);
  }
  EXPECT_EQ(order, expected);
  EXPECT_EQ(copies,
            (ConflictCopies{{"Vera.srml", {"Vera.sync-conflict-20261212-101010-ABCDEFG.srml"}}}));
}

// A conflict copy that is a symbolic link (a sync partner can put one there, leading to any file of
// this machine) is offered as no version, nor listed as a reading; a regular copy beside it is.
TEST(ReadingsDatabaseTest, AConflictCopyThatIsALinkIsNoVersion) {
  test::TempFolder folder;
  folder.Write("secret.txt", "private");
  folder.Write("database/Vera.srml", "x");
  folder.Write("database/Anna.srml", "x");
  folder.Write("database/Anna.sync-conflict-20261212-101010-AAAAAAA.srml", "y");
  const std::string database = folder.Path("database/");
  for (const char* link : {"Vera.sync-conflict-20261212-101010-ABCDEFG.srml",
                           "Anna.sync-conflict-20261212-121212-BBBBBBB.srml"}) {
    ASSERT_EQ(::symlink(folder.Path("secret.txt").c_str(), (database + link).c_str()), 0);
  }
  const ConflictCopies expected = {
      {"Anna.srml", {"Anna.sync-conflict-20261212-101010-AAAAAAA.srml"}}};
  ConflictCopies copies;
  EXPECT_EQ(DatabaseFiles(database, &copies), (std::vector<std::string>{"Anna.srml", "Vera.srml"}));
  EXPECT_EQ(copies, expected);
  std::vector<std::string> names;
  for (const DatabaseFile& file : DatabaseFileStates(database, &copies)) names.push_back(file.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Anna.srml", "Vera.srml"}));
  EXPECT_EQ(copies, expected);
  EXPECT_EQ(ListConflictCopies(database, ".srml"), expected);
}

}  // namespace
}  // namespace sibylon
