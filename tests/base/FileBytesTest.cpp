#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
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

// A file from outside the program is read only when it is a regular file no larger than the
// bound, checked before anything is read: a FIFO never blocks the reading, a device never
// streams into memory, a file of gigabytes is refused at once.
TEST(FileBytesTest, BoundedReadingOfFilesFromOutside) {
  test::TempFolder folder;
  folder.Write("small.txt", "twelve bytes");
  EXPECT_EQ(ReadFileBytesAtMost(folder.Path("small.txt"), 12), "twelve bytes");
  EXPECT_EQ(ReadFileStart(folder.Path("small.txt"), 6), "twelve");
  EXPECT_EQ(ErrorOf([&] { ReadFileBytesAtMost(folder.Path("small.txt"), 11); }),
            TooLargeToRead(folder.Path("small.txt"), 12, 11).what());
  EXPECT_EQ(std::string(TooLargeToRead("x", 12, 11).what()),
            "The file \"x\" is too large to read (12 bytes; at most 11 bytes)");

  // A sparse file of 3 GB: refused before a byte of it is read.
  const std::string huge = folder.Path("huge.jpg");
  folder.Write("huge.jpg", "");
  ASSERT_EQ(::truncate(huge.c_str(), 3LL << 30), 0);
  EXPECT_EQ(ErrorOf([&] { ReadFileBytesAtMost(huge, 64 << 20); }),
            TooLargeToRead(huge, 3ull << 30, 64 << 20).what());
  EXPECT_EQ(ReadFileStart(huge, 100), std::string(100, '\0'));

  const std::string fifo = folder.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf([&] { ReadFileBytesAtMost(fifo, 100); }), CannotOpenFile(fifo, EINVAL).what());
  EXPECT_EQ(ErrorOf([&] { ReadFileBytesAtMost("/dev/zero", 100); }),
            CannotOpenFile("/dev/zero", EINVAL).what());
  EXPECT_EQ(ErrorOf([&] { ReadFileBytesAtMost(folder.Root(), 100); }),
            CannotOpenFile(folder.Root(), EISDIR).what());
}

// A file is read whole however its size stands to the reads and to the bound; a file whose size
// says 0 and that holds more (as the kernel's files do) is read whole too.
TEST(FileBytesTest, FilesAreReadWholeWhateverTheirSize) {
  test::TempFolder folder;
  for (const std::size_t size : {0, 1, 4095, 4096, 4097, 65537}) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    folder.Write("file", bytes);
    EXPECT_EQ(ReadFileBytesAtMost(folder.Path("file"), size), bytes) << size;
    EXPECT_EQ(ReadFileBytesAtMost(folder.Path("file"), size + 10), bytes) << size;
    EXPECT_EQ(ReadFileStart(folder.Path("file"), size), bytes) << size;
    if (size > 0) {
      EXPECT_EQ(ReadFileStart(folder.Path("file"), size - 1), bytes.substr(0, size - 1)) << size;
    }
  }
  struct stat info {};
  ASSERT_EQ(::stat("/proc/self/status", &info), 0);
  ASSERT_EQ(info.st_size, 0);
  const std::string status = ReadFileBytesAtMost("/proc/self/status", 1 << 20);
  EXPECT_TRUE(status.starts_with("Name:")) << status;
  EXPECT_NE(status.find("\nPid:"), std::string::npos) << status;
}

TEST(FileBytesTest, SizesAsPeopleReadThem) {
  const struct {
    std::uint64_t bytes;
    const char* text;
  } cases[] = {{0, "0 bytes"},         {1023, "1023 bytes"},        {1024, "1 KB"},
               {1536, "1.5 KB"},       {64ull << 10, "64 KB"},      {1ull << 20, "1 MB"},
               {50ull << 30, "50 GB"}, {(3ull << 30) / 2, "1.5 GB"}};
  for (const auto& c : cases) EXPECT_EQ(ByteSizeText(c.bytes), c.text) << c.bytes;
  // The same under a locale that writes a decimal comma: the text is English until it is shown.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr) {
    for (const auto& c : cases) EXPECT_EQ(ByteSizeText(c.bytes), c.text) << c.bytes;
    std::setlocale(LC_NUMERIC, before.c_str());
  }
}

}  // namespace
}  // namespace sibylon
