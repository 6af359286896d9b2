#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

using test::ErrorOf;

TEST(FileBytesTest, SaveReplacesTheFileAndLeavesNoTemporaryBehind) {
  test::TempFolder folder;
  folder.Write("a.txt", "old content that is longer");
  ::chmod(folder.Path("a.txt").c_str(), 0640);
  SaveToFile(folder.Path("a.txt"), "new");
  EXPECT_EQ(ReadFileBytes(folder.Path("a.txt")), "new");
  struct stat info;
  ASSERT_EQ(::stat(folder.Path("a.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
  int entries = 0;
  for (auto& entry : std::filesystem::directory_iterator(folder.Root())) ++entries, (void)entry;
  EXPECT_EQ(entries, 1);
}

TEST(FileBytesTest, FailuresNameTheFileAndKeepTheOldContent) {
  test::TempFolder folder;
  folder.Write("locked.txt", "keep me");
  ::chmod(folder.Path("locked.txt").c_str(), 0444);
  EXPECT_EQ(ErrorOf([&] { SaveToFile(folder.Path("locked.txt"), "lost"); }),
            "Cannot create file \"" + folder.Path("locked.txt") + "\". Permission denied");
  EXPECT_EQ(folder.Read("locked.txt"), "keep me");

  EXPECT_EQ(
      ErrorOf([&] { SaveToFile(folder.Path("missing/x.txt"), "x"); }),
      "Cannot create file \"" + folder.Path("missing/x.txt") + "\". No such file or directory");
  EXPECT_EQ(ErrorOf([&] { ReadFileBytes(folder.Path("nothing.srml")); }),
            "Cannot open file \"" + folder.Path("nothing.srml") + "\". No such file or directory");
  EXPECT_EQ(ErrorOf([&] { ReadFileBytes(folder.Root()); }),
            "Cannot open file \"" + folder.Root() + "\". Is a directory");
}

// Many files with one flush of the disk: all replaced, or, when one cannot be written, none and no
// temporary file left behind.
TEST(FileBytesTest, FilesSavedTogetherAreAllReplacedOrNone) {
  test::TempFolder folder;
  folder.Write("a.txt", "old a");
  folder.Write("sub/b.txt", "old b");
  SaveFilesTogether({{folder.Path("a.txt"), "new a"},
                     {folder.Path("sub/b.txt"), "new b"},
                     {folder.Path("sub/c.txt"), "new c"}});
  EXPECT_EQ(folder.Read("a.txt"), "new a");
  EXPECT_EQ(folder.Read("sub/b.txt"), "new b");
  EXPECT_EQ(folder.Read("sub/c.txt"), "new c");

  ::chmod(folder.Path("sub/c.txt").c_str(), 0444);
  EXPECT_EQ(ErrorOf([&] {
              SaveFilesTogether({{folder.Path("a.txt"), "lost"},
                                 {folder.Path("sub/c.txt"), "lost"},
                                 {folder.Path("sub/d.txt"), "lost"}});
            }),
            "Cannot create file \"" + folder.Path("sub/c.txt") + "\". Permission denied");
  EXPECT_EQ(folder.Read("a.txt"), "new a");
  EXPECT_EQ(folder.Read("sub/c.txt"), "new c");
  int entries = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(folder.Root())) {
    ++entries, (void)entry;
  }
  EXPECT_EQ(entries, 4);  // a.txt, sub/, sub/b.txt, sub/c.txt
}

}  // namespace
}  // namespace sibylon
