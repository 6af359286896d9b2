/*
 * Tests SectionReader, which takes the lines of a named section out of a document, and the ways it
 * is reached. It is called directly on a list of lines, and through DealtSections, which is built
 * once per document and then asked for each dealt section. It is also reached through
 * SectionSources, where a selector picks the file or held reading to read. The cases pin down tag
 * matching, which occurrence wins, the error texts when a source is missing, and how a file with a
 * NUL byte is cut short.
 */
#include <gtest/gtest.h>

#include "base/AppError.h"
#include "srml/ReadingSections.h"
#include "srml/SectionReader.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

TEST(SectionReaderTest, TakesTheLinesBetweenTheLastStartAndTheLastEndTag) {
  struct Case {
    const char* what;
    Lines document;
    Lines section;
  } cases[] = {
      {"plain", {"[H]", "[A]", "x", "y", "[/A]", "[/H]"}, {"x", "y"}},
      {"empty section", {"[A]", "[/A]"}, {}},
      {"start tag with a trailing space", {"[A] ", "x", "[/A]"}, {}},
      {"start tag in lower case", {"[a]", "x", "[/A]"}, {}},
      {"the second occurrence wins", {"[A]", "one", "[/A]", "[A]", "two", "[/A]"}, {"two"}},
      {"the last end tag wins", {"[A]", "x", "[/A]", "y", "[/A]"}, {"x", "[/A]", "y"}},
      {"end tag before start tag", {"[/A]", "[A]", "x"}, {}},
      {"no start tag", {"x", "[/A]"}, {}},
      {"no end tag", {"[A]", "x"}, {}},
      {"empty document", {}, {}},
      {"other sections are not content", {"[B]", "b", "[/B]", "[A]", "a", "[/A]"}, {"a"}},
  };
  // Tags match whole lines byte for byte, so a trailing space or lower case misses. Content runs
  // from the last start tag to the last end tag, so an earlier end tag stays inside as content.
  // When the last end tag precedes the last start tag, or either is missing, the result is empty.
  for (const auto& c : cases) EXPECT_EQ(SectionReader(c.document, "A"), c.section) << c.what;

  // Tags carrying quoted attributes are matched byte for byte as well, letter case inside the
  // quotes included.
  const Lines set = {"[CARD ID=\"0\" TYPE=\"BLANK\"]", "Black Hole",
                     "[/CARD ID=\"0\" TYPE=\"BLANK\"]"};
  EXPECT_EQ(SectionReader(set, "CARD ID=\"0\" TYPE=\"BLANK\""), Lines{"Black Hole"});
  EXPECT_EQ(SectionReader(set, "CARD ID=\"0\" TYPE=\"blank\""), Lines{});
}

// The one pass over a reading that finds every dealt section finds each where SectionReader finds
// it alone, in the documents that tell the two apart if anything does.
TEST(SectionReaderTest, DealtSectionsAreFoundAsEachSectionIsFoundAlone) {
  // Tags in odd order, repeated, unclosed or with near-miss names, and an empty document last.
  const Lines documents[] = {
      {"[SPREAD]", "s", "[/SPREAD]", "[CARDS]", "1", "[/CARDS]", "[FORTUNE]", "5", "[/FORTUNE]"},
      {"[SPREAD]", "one", "[/SPREAD]", "[SPREAD]", "two", "[/SPREAD]"},
      {"[PERSON]", "x", "[/PERSON]", "y", "[/PERSON]"},
      {"[/QUESTION]", "[QUESTION]", "q"},
      {"[CARDS]", "[/CARDS]", "[MIRRORS] ", "normal", "[/MIRRORS]", "[mirrors]", "[/MIRRORS]"},
      {"[COMMENTS]", "[MEANINGS]", "m", "[/MEANINGS]", "[/COMMENTS]", "[/]", "[]", "[", "]"},
      {"[NOTE ID=\"a\"]", "[DATETIME]", "[/NOTE ID=\"a\"]", "d", "[/DATETIME]", "[/SRML]"},
      {"[DESCRIPTION]", "[POSITIONS]", "1,2", "[/POSITIONS]", "[/DESCRIPTION]", "[/POSITIONS]"},
      // Names of a section's length and first letter, or near it, that are no section's.
      {"[SPREAX]",    "a",           "[/SPREAX]", "[PERSONS]", "b",         "[/PERSONS]",
       "[DATETIMF]",  "[/DATETIMF]", "[CARDZ]",   "c",         "[/CARDZ]",  "[Comments]",
       "d",           "[/Comments]", "[MIRROR]",  "[/MIRROR]", "[FORTUNE]", "e",
       "[/FORTUNEE]", "[ZZZZZ]",     "[/ZZZZZ]",  "[@SPREAD]", "[/@SPREAD]"},
      {},
  };
  for (const Lines& document : documents) {
    // The same lines as string views, so the view overload of DealtSections is held to the same
    // expectations.
    const std::vector<std::string_view> views(document.begin(), document.end());
    const DealtSections of_lines(document);
    const DealtSections of_views(views);
    // Every DealtSection from 0 to kDealtSectionCount - 1 is compared with SectionReader on the
    // section's name.
    for (std::size_t i = 0; i < kDealtSectionCount; ++i) {
      const auto section = static_cast<DealtSection>(i);
      const Lines alone = SectionReader(document, NameOf(section));
      EXPECT_EQ(CopyOf(of_lines.Of(document, section)), alone)
          << NameOf(section) << " in " << JoinLines(document);
      const std::span<const std::string_view> found =
          of_views.Of(std::span<const std::string_view>(views), section);
      EXPECT_EQ(Lines(found.begin(), found.end()), alone) << NameOf(section);
    }
  }
}

// Runs the sources overload for section "A" and returns the text of the error it raises.
std::string ErrorOf(const SectionSources& sources, const char* selector) {
  return test::ErrorOf([&] { SectionReader(sources, selector, "A"); });
}

TEST(SectionReaderTest, SelectorsNameTheirDocuments) {
  test::TempFolder app;
  // Three line-end styles, LF, CR LF and lone CR; each file still yields its one content line.
  app.Write("spreads/Three Cards.srml", "[A]\nspread\n[/A]\n");        // LF line ends
  app.Write("descriptions/Custom.srml", "[A]\r\ncustom\r\n[/A]\r\n");  // CR LF line ends
  app.Write("descriptions/Full.srml", "[A]\rfull\r[/A]\r");            // CR line ends
  app.Write("editor.srml", "[A]\r\neditor\r\n[/A]\r\n");
  const Lines held = {"[A]", "held", "[/A]"};

  SectionSources sources;
  sources.app_folder = app.Root();
  sources.spread_editor_file = app.Path("editor.srml");
  sources.selected_spread = "Three Cards";
  sources.selected_description_set = "Full";
  sources.held_reading = &held;
  // As set up here, CSS reads the selected spread and CDE reads Custom.srml. CDS reads the
  // selected description set, CSE the editor file and CSS1 the held reading.
  EXPECT_EQ(SectionReader(sources, "CSS", "A"), Lines{"spread"});
  EXPECT_EQ(SectionReader(sources, "CDE", "A"), Lines{"custom"});
  EXPECT_EQ(SectionReader(sources, "CDS", "A"), Lines{"full"});
  EXPECT_EQ(SectionReader(sources, "CSE", "A"), Lines{"editor"});
  EXPECT_EQ(SectionReader(sources, "CSS1", "A"), Lines{"held"});
  EXPECT_EQ(SectionReader(sources, "css", "A"), Lines{});  // selectors match byte for byte

  SectionSources none;
  none.app_folder = app.Path("no such folder/");
  none.held_reading = &held;
  EXPECT_EQ(SectionReader(none, "CSS1", "A"), Lines{"held"});  // touches no file
  // With no spread or description set selected, the read fails with index -1 in the message, and
  // an unset editor file is tried as the empty path.
  EXPECT_EQ(ErrorOf(none, "CSS"), "List index out of bounds (-1)");
  EXPECT_EQ(ErrorOf(none, "CDS"), "List index out of bounds (-1)");
  EXPECT_EQ(ErrorOf(none, "CSE"), "Cannot open file \"\". No such file or directory");
  none.selected_spread = "Gone";
  // The spread's path is the app folder, then "spreads/", the selected name and ".srml".
  EXPECT_EQ(ErrorOf(none, "CSS"), "Cannot open file \"" +
                                      app.Path("no such folder/spreads/Gone.srml") +
                                      "\". No such file or directory");
}

TEST(SectionReaderTest, ALargeDocumentWithANulInTheMiddleReadsUpToTheNul) {
  test::TempFolder app;
  std::string big;
  big.reserve(50u << 20);
  big += "[A]\r\n";
  // Each filler line is 100 bytes: 98 characters plus CR LF.
  const std::string filler(98, 'x');
  while (big.size() < (25u << 20)) big += filler + "\r\n";
  big += "[/A]\r\n";
  // before_nul counts the 5-byte start tag line, the filler lines and the 6-byte end tag line; the
  // NUL and a second end tag come after it.
  const std::size_t before_nul = big.size();
  big += std::string(1, '\0') + "[/A]\r\n";
  while (big.size() < (50u << 20)) big += filler + "\r\n";
  app.Write("descriptions/Custom.srml", big);

  SectionSources sources;
  sources.app_folder = app.Root();
  const Lines section = SectionReader(sources, "CDE", "A");
  // Reading stops at the NUL, so the end tag after it is never seen, and the section is the filler
  // lines alone. The first loop stops at 5 + 262144 × 100 bytes, so before_nul is 26214411, and
  // (26214411 − 11) / 100 gives 262144 lines.
  EXPECT_EQ(section.size(), (before_nul - 11) / 100);
  EXPECT_EQ(section.back(), filler);
}

}  // namespace
}  // namespace sibylon
