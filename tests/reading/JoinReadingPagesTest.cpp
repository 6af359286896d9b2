#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "base/FileBytes.h"
#include "reading/AdditionsBlock.h"
#include "reading/JoinReadingPages.h"
#include "reading/RenderReading.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

Lines Page(bool frames) {
  static const Lines reading = ReadLinesFile(SIBYLON_GOLDEN "/reading-page/reading.srml");
  static const std::vector<std::string> titles(79, "title");
  RenderInputs inputs;
  inputs.reading = &reading;
  inputs.titles = &titles;
  inputs.deck_folder = "/deck/";
  inputs.options.frames = frames;
  inputs.options.meanings = true;
  inputs.descriptions = [](const std::string&) { return Lines{"text"}; };
  return RenderReading(inputs).page;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

// One head, the readings one after the other from a new sheet each, every link leading within its
// own reading.
TEST(JoinReadingPagesTest, OneDocumentOfTheReadingsInTurn) {
  const Lines page = Page(true);
  const Lines joined = JoinReadingPages({page, page, page}, "Journal");
  const std::string text = JoinLines(joined);

  const Lines head(page.begin(), std::find_if(page.begin(), page.end(), [](const std::string& l) {
                     return l.rfind("<body", 0) == 0;
                   }));
  ASSERT_GT(head.size(), 50u);
  EXPECT_TRUE(std::equal(head.begin(), head.begin() + 5, joined.begin()));
  EXPECT_EQ(joined[5], "Journal");
  EXPECT_TRUE(std::equal(head.begin() + 6, head.end(), joined.begin() + 6));  // the style block

  EXPECT_EQ(Count(text, "<head>"), 1u);
  EXPECT_EQ(Count(text, "<body"), 1u);
  EXPECT_EQ(Count(text, "</body></html>"), 1u);
  EXPECT_EQ(joined.back(), "</body></html>");
  EXPECT_EQ(Count(text, "<div class=\"b\">"), 1u);
  EXPECT_EQ(Count(text, "<div class=\"b\" style=\"page-break-before:always\">"), 2u);
  for (const char* reading : {"r1-", "r2-", "r3-"}) {
    const std::string r = reading;
    EXPECT_EQ(Count(text, "<a id=\"" + r + "top\" name=\"" + r + "top\"></a>"), 1u) << r;
    EXPECT_EQ(Count(text, "href=\"#" + r + "top\""), 3u) << r;  // the back link of each card
    // Each card's anchor, and the links to it from the table and the meanings.
    EXPECT_EQ(Count(text, "<a id=\"" + r + "a2\" name=\"" + r + "a2\"></a>"), 1u) << r;
    EXPECT_EQ(Count(text, "href=\"#" + r + "a2\""), 2u) << r;
  }
  EXPECT_EQ(Count(text, "\"#a"), 0u);
  EXPECT_EQ(Count(text, "id=\"top\""), 0u);
  EXPECT_EQ(Count(text, "\"#top\""), 0u);
}

TEST(JoinReadingPagesTest, NoReadingsNoDocument) {
  EXPECT_TRUE(JoinReadingPages({}, "Journal").empty());
  EXPECT_EQ(test::ErrorOf([] {
              JoinReadingPages({{"<html>", "</html>"}}, "Journal");
            }),
            "List index out of bounds (2)");
}

}  // namespace
}  // namespace sibylon

namespace sibylon {
namespace {

// With contents, the document opens with a list of the readings, each a link to its reading's
// top; every reading then starts a sheet, with what follows it inside its block.
TEST(JoinReadingPagesTest, ContentsLeadToEachReadingAndWhatFollowsStaysWithIt) {
  const Lines page = Page(false);
  const Lines joined =
      JoinReadingPages({{page, "2008-06-05 <Anna>", {"<p>notes of one</p>"}}, {page, "Boris", {}}},
                       "Journal", "Contents");
  const std::string text = JoinLines(joined);
  const std::size_t contents = text.find("<span class=\"style5\">Contents</span>");
  ASSERT_NE(contents, std::string::npos);
  EXPECT_LT(contents, text.find("id=\"r1-top\""));
  EXPECT_NE(text.find("<a href=\"#r1-top\">2008-06-05 &lt;Anna&gt;</a><br />"), std::string::npos);
  EXPECT_NE(text.find("<a href=\"#r2-top\">Boris</a><br />"), std::string::npos);
  EXPECT_EQ(Count(text, "<div class=\"b\" style=\"page-break-before:always\">"), 2u);
  // The notes stand after the first reading's last line and before the second reading.
  const std::size_t notes = text.find("<p>notes of one</p>");
  EXPECT_GT(notes, text.find("id=\"r1-top\""));
  EXPECT_LT(notes, text.find("id=\"r2-top\""));
  EXPECT_EQ(joined.back(), "</body></html>");
  EXPECT_EQ(JoinedReadingAnchor(2), "r2-top");
}

// Only the photos that are plain files of the reading's own photo folder go into the printed
// page: a link out of the folder, a FIFO, a file too large or a folder that leads elsewhere never
// reaches the page's viewer.
TEST(AdditionsBlockTest, OnlyPlainPhotosOfTheFolderGoIntoThePage) {
  test::TempFolder folder;
  folder.Write("secret.jpg", "private");
  folder.Write("elsewhere/x.jpg", "private too");
  folder.Write("photos/a.srml/ok.jpg", "photo");
  folder.Write("photos/a.srml/big.jpg", "");
  const std::string photos = folder.Path("photos/a.srml/");
  ASSERT_EQ(::truncate((photos + "big.jpg").c_str(), kMaxPhotoBytes + 1), 0);
  ASSERT_EQ(::symlink(folder.Path("secret.jpg").c_str(), (photos + "link.jpg").c_str()), 0);
  ASSERT_EQ(::mkfifo((photos + "fifo.jpg").c_str(), 0600), 0);
  ASSERT_EQ(::symlink(folder.Path("elsewhere").c_str(), folder.Path("photos/b.srml").c_str()), 0);
  ReadingAdditions added;
  added.photos = {"link.jpg", "ok.jpg", "fifo.jpg", "big.jpg", "missing.jpg", "x.jpg"};
  const auto shown = [&](const std::string& photo_folder) {
    std::vector<std::string> names;
    for (const std::string& line : AdditionsBlock(added, {}, photo_folder)) {
      const std::size_t alt = line.find("alt=\"");
      if (alt != std::string::npos)
        names.push_back(line.substr(alt + 5, line.find('"', alt + 5) - alt - 5));
    }
    return names;
  };
  EXPECT_EQ(shown(photos), std::vector<std::string>{"ok.jpg"});
  EXPECT_TRUE(shown(folder.Path("photos/b.srml/")).empty());
  EXPECT_TRUE(AdditionsBlock(added, {}, folder.Path("photos/b.srml/")).empty());
}

}  // namespace
}  // namespace sibylon
