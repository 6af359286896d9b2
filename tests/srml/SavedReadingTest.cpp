/*
 * Checks that ComposeSavedReading turns the inputs of a deal into a saved-reading document. The
 * three-position deal built here must give the golden reading.srml byte for byte. Variants of that
 * deal test the deck and dealt-from sections, edge values of the person and question, and how the
 * card count is rewritten. They also test the error text when the spread asks for more entries
 * than were shuffled. SectionReader reads single sections back out of the composed lines, and
 * ReadAdditions reads the dealt-from record.
 */
#include <gtest/gtest.h>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "srml/DateTimeFormat.h"
#include "srml/ReadingAdditions.h"
#include "srml/SavedReading.h"
#include "srml/SectionReader.h"
#include "support/ErrorOf.h"

namespace sibylon {
namespace {

using test::ErrorOf;

// One golden case folder: the spread fed in and the reading expected out are both read from it.
const std::string kCase = SIBYLON_GOLDEN "/saved-reading/three-positions/";

// A deal of the three-position spread on 5 June 2008 at 14:07, after a shuffle of five entries.
DealInputs ThreePositionDeal() {
  DealInputs inputs;
  inputs.spread_name = "Crossroads 2";  // the list name; the title inside the file differs
  // The padding around the name is there to be trimmed; the golden file fixes how the name comes
  // out.
  inputs.person = "  Anna Petrova \t";
  inputs.date_pattern = kDateTimePatterns[0];
  // struct tm counts years from 1900 and months from 0, so these fields hold 2008 and June.
  inputs.local_time.tm_year = 2008 - 1900;
  inputs.local_time.tm_mon = 6 - 1;
  inputs.local_time.tm_mday = 5;
  inputs.local_time.tm_hour = 14;
  inputs.local_time.tm_min = 7;
  inputs.question_lines = {"Which road is mine?", "And when?"};
  inputs.spread_document = ReadLinesFile(kCase + "spread.srml");
  // Five shuffled entries for a three-position spread: only the first three are written, as
  // TheCardCountIsWrittenAgainInDecimal shows with FORTUNE "0", "34", "5". The mirrors pair with
  // them by position.
  inputs.fortune = {"0", "34", "5", "61", "78"};
  inputs.mirrors = {"blank", "reversed", "normal", "normal", "reversed"};
  return inputs;
}

// A spread document of `count` positions whose CARDS line is `cards`.
Lines Spread(const std::string& cards, int count) {
  // A minimal spread document whose MEANINGS section gets one line per position, m0, m1 and so on.
  Lines spread = {"[SPREAD]", "Any", "[/SPREAD]", "[CARDS]", cards, "[/CARDS]", "[MEANINGS]"};
  for (int i = 0; i < count; ++i) spread.push_back("m" + std::to_string(i));
  spread.push_back("[/MEANINGS]");
  return spread;
}

TEST(SavedReadingTest, ComposesTheGoldenDocument) {
  EXPECT_EQ(JoinLines(ComposeSavedReading(ThreePositionDeal())),
            ReadFileBytes(kCase + "reading.srml"));
}

// A deal records the cards it was dealt from after the specified sections, the whole deck by
// saying nothing: such a reading is the golden one, byte for byte.
TEST(SavedReadingTest, RecordsThePartOfTheDeckDealtFrom) {
  const struct {
    DeckOptions options;
    DealtFrom from;
    const char* record;  // the section's line; none for the whole deck
  } cases[] = {
      {{.major_only = false, .minor_only = false, .all_cards = true},
       DealtFrom::kWholeDeck,
       nullptr},
      {{.major_only = true, .minor_only = false, .all_cards = false},
       DealtFrom::kMajorCards,
       "major cards"},
      {{.major_only = false, .minor_only = true, .all_cards = false},
       DealtFrom::kMinorCards,
       "minor cards"},
      {{.major_only = true, .minor_only = true, .all_cards = false},
       DealtFrom::kWholeDeck,
       nullptr},
      {{.major_only = true, .minor_only = false, .all_cards = true},
       DealtFrom::kWholeDeck,
       nullptr},
  };
  const Lines golden = ReadLinesFile(kCase + "reading.srml");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record ? c.record : "whole deck");
    // Setting both major_only and minor_only, or setting all_cards, maps to the whole deck, as the
    // fourth and fifth cases show.
    EXPECT_EQ(DealtFromOptions(c.options), c.from);
    DealInputs inputs = ThreePositionDeal();
    inputs.dealt_from = DealtFromOptions(c.options);
    inputs.deck = "Rider";
    const Lines composed = ComposeSavedReading(inputs);
    Lines expected = golden;
    // Inserting before the last line keeps the golden document's closing line last. DECK always
    // follows the specified sections; DEALT FROM comes after it only when a part of the deck was
    // chosen.
    expected.insert(expected.end() - 1, {"[DECK]", "Rider", "[/DECK]"});
    if (c.record) expected.insert(expected.end() - 1, {"[DEALT FROM]", c.record, "[/DEALT FROM]"});
    EXPECT_EQ(composed, expected);
    EXPECT_EQ(ReadAdditions(composed).dealt_from, c.from);
  }
}

TEST(SavedReadingTest, PersonAndQuestionEdges) {
  DealInputs inputs = ThreePositionDeal();
  for (const char* name : {"", " \t\r\n "}) {
    inputs.person = name;
    // An empty or whitespace-only name still leaves one empty line in PERSON, not an empty
    // section.
    EXPECT_EQ(SectionReader(ComposeSavedReading(inputs), "PERSON"), Lines{""}) << name;
  }
  inputs.person = "<b>Ann</b> & co";  // nothing is escaped
  inputs.question_lines = {};
  const Lines reading = ComposeSavedReading(inputs);
  EXPECT_EQ(SectionReader(reading, "PERSON"), Lines{"<b>Ann</b> & co"});
  // No question lines give an empty section. Each line given gets "<br />" appended, so an empty
  // line becomes "<br />" alone.
  EXPECT_EQ(SectionReader(reading, "QUESTION"), Lines{});
  inputs.question_lines = {"", "a <br /> b"};
  EXPECT_EQ(SectionReader(ComposeSavedReading(inputs), "QUESTION"),
            (Lines{"<br />", "a <br /> b<br />"}));
}

TEST(SavedReadingTest, TheCardCountIsWrittenAgainInDecimal) {
  DealInputs inputs = ThreePositionDeal();
  // Both texts parse as 3 and come out as "3": the count line is rewritten, not copied.
  for (const char* cards : {"03", "+3"}) {
    inputs.spread_document = Spread(cards, 3);
    const Lines reading = ComposeSavedReading(inputs);
    EXPECT_EQ(SectionReader(reading, "CARDS"), Lines{"3"}) << cards;
    EXPECT_EQ(SectionReader(reading, "FORTUNE"), (Lines{"0", "34", "5"})) << cards;
    // Sections the spread lacks are written as their two tags.
    EXPECT_EQ(SectionReader(reading, "COMMENTS"), Lines{}) << cards;
    // The composed lines end with the COMMENTS start tag, its end tag and one closing line, so the
    // start tag stands three from the end.
    EXPECT_EQ(reading[reading.size() - 3], "[COMMENTS]") << cards;
  }
  // With zero positions no orientation is written, and MIRRORS is empty.
  inputs.spread_document = Spread("0", 0);
  EXPECT_EQ(SectionReader(ComposeSavedReading(inputs), "MIRRORS"), Lines{});
}

TEST(SavedReadingTest, FailuresReportTheCountOrTheFirstMissingEntry) {
  struct Case {
    const char* what;
    Lines spread;
    std::size_t fortune, mirrors;
    const char* error;
  } cases[] = {
      {"count not an integer", Spread("x", 3), 5, 5, "'x' is not a valid integer value"},
      {"count with a blank", Spread("3 ", 3), 5, 5, "'3 ' is not a valid integer value"},
      {"no count at all", {"[CARDS]", "[/CARDS]"}, 5, 5, "List index out of bounds (0)"},
      {"5 positions after 3 shuffled entries", Spread("5", 5), 3, 3,
       "List index out of bounds (3)"},
      {"orientations missing", Spread("3", 3), 3, 2, "List index out of bounds (2)"},
  };
  // Resizing fortune and mirrors makes the message name the first missing entry. Five positions
  // after three fortune entries fail at index 3, and two mirrors for three positions fail at 2.
  // With no count line at all, the error is index 0 of the empty CARDS section. A trailing blank
  // on the count is refused rather than trimmed.
  for (const auto& c : cases) {
    DealInputs inputs = ThreePositionDeal();
    inputs.spread_document = c.spread;
    inputs.fortune.resize(c.fortune);
    inputs.mirrors.resize(c.mirrors);
    EXPECT_EQ(ErrorOf([&] { ComposeSavedReading(inputs); }), c.error) << c.what;
  }
}

}  // namespace
}  // namespace sibylon
