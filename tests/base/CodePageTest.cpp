#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/AppError.h"
#include "base/CodePage.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

// Every code page of the preferences holds what the page says, in its own bytes, and characters it
// lacks as references a browser reads back.
TEST(CodePageTest, PagesAreWrittenInTheirCodePage) {
  const std::string text = "Мария, Zoë € ♥";
  const struct {
    const char* code_page;
    std::string bytes;
  } cases[] = {
      {"UTF-8", text},
      {"utf-8", text},
      {"windows-1251", "\xCC\xE0\xF0\xE8\xFF, Zo&#235; \x88 &#9829;"},
      {"koi8-r", "\xED\xC1\xD2\xC9\xD1, Zo&#235; &#8364; &#9829;"},
      {"iso-8859-1", "&#1052;&#1072;&#1088;&#1080;&#1103;, Zo\xEB \x80 &#9829;"},  // as 1252
      {"iso-8859-2", "&#1052;&#1072;&#1088;&#1080;&#1103;, Zo\xEB &#8364; &#9829;"},
      {"windows-1250", "&#1052;&#1072;&#1088;&#1080;&#1103;, Zo\xEB \x80 &#9829;"},
      {"no-such-code-page", text},
  };
  for (const auto& c : cases) EXPECT_EQ(PageBytesIn(text, c.code_page), c.bytes) << c.code_page;
  EXPECT_EQ(PageBytesToUtf8("\xCC\xE0\xF0\xE8\xFF", "windows-1251"), "Мария");
  EXPECT_EQ(PageBytesToUtf8("\xED\xC1\xD2\xC9\xD1", "KOI8-R"), "Мария");
  EXPECT_EQ(PageBytesToUtf8("Zo\xEB \x80", "iso-8859-1"), "Zoë €");
}

TEST(CodePageTest, APageNamesItsCodePageInItsHead) {
  EXPECT_EQ(DeclaredCodePage("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                             "charset=Windows-1251\" />"),
            "windows-1251");
  EXPECT_EQ(DeclaredCodePage("<meta charset=\"koi8-r\">"), "koi8-r");
  EXPECT_EQ(DeclaredCodePage("<p>no declaration</p>"), "");
  EXPECT_EQ(DeclaredCodePage(std::string(1100, ' ') + "charset=koi8-r"), "");

  test::TempFolder folder;
  WritePageFile(folder.Path("page.html"),
                {"<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\" />",
                 "<title>Мария</title>"});
  EXPECT_EQ(folder.Read("page.html"),
            "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\" />\r\n"
            "<title>\xED\xC1\xD2\xC9\xD1</title>\r\n");
}

ino_t InodeOf(const std::string& path) {
  struct stat file {};
  return ::stat(path.c_str(), &file) == 0 ? file.st_ino : 0;
}

// A page written again with the same bytes stays the same file (no new file is written and flushed,
// which a start that writes its previews would wait for); any other bytes replace it, and a
// write-protected page fails as before, the same bytes or not.
TEST(CodePageTest, APageWithTheSameBytesIsNotWrittenAgain) {
  test::TempFolder folder;
  const std::string path = folder.Path("preview.srml");
  WritePageFile(path, {"<p>one</p>"});
  const ino_t first = InodeOf(path);
  ASSERT_NE(first, 0u);

  WritePageFile(path, {"<p>one</p>"});
  EXPECT_EQ(InodeOf(path), first);
  EXPECT_EQ(folder.Read("preview.srml"), "<p>one</p>\r\n");

  const struct {
    Lines page;
    const char* bytes;
  } others[] = {
      {{"<p>two</p>"}, "<p>two</p>\r\n"},          // same size, other bytes
      {{"<p>two</p>", ""}, "<p>two</p>\r\n\r\n"},  // longer
      {{"<p>2</p>"}, "<p>2</p>\r\n"},              // shorter
  };
  for (const auto& other : others) {
    const ino_t before = InodeOf(path);
    WritePageFile(path, other.page);
    EXPECT_EQ(folder.Read("preview.srml"), other.bytes);
    EXPECT_NE(InodeOf(path), before) << other.bytes;
  }

  std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  for (const char* line : {"<p>2</p>", "<p>3</p>"}) {
    EXPECT_THROW(WritePageFile(path, {line}), AppError) << line;
  }
  EXPECT_EQ(folder.Read("preview.srml"), "<p>2</p>\r\n");
}

}  // namespace
}  // namespace sibylon
