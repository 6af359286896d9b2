/*
 * Checks how names left by file-sync tools and editors are told apart from readings.
 * IsOtherProgramsFile flags their working, lock and temporary files. ConflictCopyOriginal maps a
 * conflict copy back to the name of its original. TakeConflictCopies moves copies out of a listing
 * into a map keyed by that original. The last test writes such files into a temporary folder and
 * checks that ListFiles and ListSubfolders skip them.
 */
#include <gtest/gtest.h>

#include "base/FolderListing.h"
#include "base/SyncToolNames.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

TEST(SyncToolNamesTest, OtherProgramsFilesAreKnownByName) {
  for (const char* name : {".syncthing.Keep.srml.tmp", "~Keep.srml", "~$Keep.srml",
                           ".~lock.Keep.srml#", "Keep.srml.part", ".stfolder", ".hidden.srml",
                           ".Keep_srml.sibylon-tmp-AbC123", "Keep.srml.crdownload"}) {
    EXPECT_TRUE(IsOtherProgramsFile(name)) << name;
  }
  // These only look like the patterns above: a tilde inside the name, ".partial" before the
  // extension and ".tmp" without the leading dot are ordinary names. A conflict copy is still a
  // reading.
  for (const char* name : {"Keep.srml", "Keep~.srml", "Keep.partial.srml", "Keep.srml.tmp",
                           "a.sync-conflict-20261212-101010-ABCDEFG.srml"}) {
    EXPECT_FALSE(IsOtherProgramsFile(name)) << name;
  }
}

TEST(SyncToolNamesTest, ConflictCopiesAreVersionsOfTheirOriginal) {
  // Each pair is a copy and its original: the conflict marker is cut out and the extension is
  // kept, even when the stem has dots or is Cyrillic, or when there is no extension.
  const std::pair<const char*, const char*> copies[] = {
      {"Keep.sync-conflict-20261212-101010-ABCDEFG.srml", "Keep.srml"},
      {"a.b.sync-conflict-20261212-221130-Z2345QX.srml", "a.b.srml"},
      {"Keep.sync-conflict-20261212-101010-ABCDEFG", "Keep"},
      {"Keep (conflicted copy 2026-12-12 101010).srml", "Keep.srml"},
      {"My reading (conflicted copy 2026-12-12 101010).srml", "My reading.srml"},
      {"Keep (Ann's conflicted copy 2026-12-12).srml", "Keep.srml"},
      {"Keep (Ann Lee's conflicted copy 2026-12-12 (1)).srml", "Keep.srml"},
      {"Keep (Ann\xE2\x80\x99s conflicted copy 2026-12-12).srml", "Keep.srml"},
      {"\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0.sync-conflict-20261212-101010-ABCDEFG.srml",
       "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0.srml"},
  };
  for (const auto& [copy, original] : copies) {
    EXPECT_EQ(ConflictCopyOriginal(copy), std::optional<std::string>(original)) << copy;
  }
  // Names that only look alike are readings of their own.
  for (const char* name :
       {"Keep.srml", "Keep.sync-conflict.srml", "Keep.sync-conflict-2026121-101010-ABCDEFG.srml",
        "Keep.sync-conflict-20261212-101010-abcdefg.srml",
        "Keep.sync-conflict-20261212-101010-ABCDEF1.srml",
        ".sync-conflict-20261212-101010-ABCDEFG.srml", "Keep (conflicted copy).srml",
        "Keep (conflicted copy 2026-12-12).srml", "Keep (Ann conflicted copy 2026-12-12).srml",
        "Keep (Ann's conflicted copy 12-12-2026).srml", "(conflicted copy 2026-12-12 101010).srml",
        "Keep (Ann's conflicted copy 2026-12-12 (x)).srml"}) {
    // Each name breaks one part of an accepted pattern: a seven-digit date, a lower-case id, an id
    // unlike the accepted ones, an empty stem, a missing date, a missing time when no owner is
    // named, an owner without "'s", a date in another order, or a non-numeric counter.
    EXPECT_EQ(ConflictCopyOriginal(name), std::nullopt) << name;
  }
}

TEST(SyncToolNamesTest, CopiesGoUnderTheirOriginalOnlyWhereItIsThere) {
  std::vector<std::string> names = {"Keep.srml",
                                    "Keep.sync-conflict-20261212-101010-BBBBBBB.srml",
                                    "Keep (conflicted copy 2026-12-12 101010).srml",
                                    "Keep.sync-conflict-20261211-101010-AAAAAAA.srml",
                                    "Gone.sync-conflict-20261212-101010-ABCDEFG.srml",
                                    "Other.srml"};
  // "Gone…" stays in the listing because no "Gone.srml" is in it; only copies whose original is
  // present are taken out.
  const auto copies = TakeConflictCopies(names);
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "Keep.srml", "Gone.sync-conflict-20261212-101010-ABCDEFG.srml", "Other.srml"}));
  ASSERT_EQ(copies.size(), 1u);
  // The copies come back in plain string order, not input order: a space sorts before '.', and
  // 20261211 sorts before 20261212.
  EXPECT_EQ(copies.at("Keep.srml"),
            (std::vector<std::string>{"Keep (conflicted copy 2026-12-12 101010).srml",
                                      "Keep.sync-conflict-20261211-101010-AAAAAAA.srml",
                                      "Keep.sync-conflict-20261212-101010-BBBBBBB.srml"}));
}

// Every listing of a folder passes over what other programs keep there while they work.
TEST(SyncToolNamesTest, ListingsShowNoneOfOtherProgramsFiles) {
  test::TempFolder folder;
  for (const char* name : {"a.srml", ".syncthing.b.srml.tmp", "~c.srml", ".~lock.d.srml#",
                           "e.srml.part", ".stfolder/x", "~tmp/x", "cards/x"}) {
    folder.Write(name, "x");
  }
  EXPECT_EQ(ListFiles(folder.Root(), ".srml"), std::vector<std::string>{"a.srml"});
  // Passing an empty extension lists every file, yet it still skips other programs' files.
  EXPECT_EQ(ListFiles(folder.Root(), ""), std::vector<std::string>{"a.srml"});
  EXPECT_EQ(ListSubfolders(folder.Root()), std::vector<std::string>{"cards"});
}

}  // namespace
}  // namespace sibylon
