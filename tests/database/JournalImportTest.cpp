// The journal's import of CSV tables (the reader, a record as a stored reading) and its notes for
// note-taking programs (Markdown with a YAML header).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileBytes.h"
#include "base/TextLines.h"
#include "database/CsvReader.h"
#include "database/JournalExport.h"
#include "database/JournalImport.h"
#include "database/JournalMarkdown.h"
#include "deck/CardCatalogue.h"
#include "srml/ReadingAdditions.h"
#include "srml/SectionReader.h"
#include "srml/StoredReading.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Builds the path from the SIBYLON_FIXTURES folder and its import subfolder, and returns the
// file's raw bytes, so binary fixtures such as the PNG reach ReadCsv unchanged.
std::string Fixture(const std::string& name) {
  return ReadFileBytes(std::string(SIBYLON_FIXTURES) + "/import/" + name);
}

// Each case gives raw text, the separator ReadCsv should detect and the rows it should yield,
// covering line endings, quoting, a byte-order mark and empty fields.
TEST(CsvReaderTest, ReadsTheVariantsSpreadsheetsWrite) {
  struct Case {
    const char* what;
    std::string text;
    char separator;
    Rows rows;
  };
  // In the quoted case a doubled quote inside quotes becomes one quote, and the CR LF inside the
  // quotes stays part of the field rather than ending the row.
  const Case cases[] = {
      {"commas, CR LF", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
      {"semicolons, a comma inside", "a;b,c\n1;2\n", ';', {{"a", "b,c"}, {"1", "2"}}},
      {"tabs, no final break", "a\tb\nc\td", '\t', {{"a", "b"}, {"c", "d"}}},
      {"quoted line breaks and quotes", "a,\"x\r\ny \"\"z\"\"\"\n", ',', {{"a", "x\r\ny \"z\""}}},
      {"byte-order mark", "\xEF\xBB\xBFh1,h2\n", ',', {{"h1", "h2"}}},
      {"lone CR, empty lines passed over", "a,b\r\r\nc,d\r", ',', {{"a", "b"}, {"c", "d"}}},
      {"empty fields kept", "a,,\n,b,\n", ',', {{"a", "", ""}, {"", "b", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // ReadCsv detects the separator itself; no separator is passed in.
    const CsvTable table = ReadCsv(c.text);
    EXPECT_EQ(table.separator, c.separator);
    EXPECT_EQ(table.rows, c.rows);
  }
}

TEST(CsvReaderTest, RefusesWhatIsNoTable) {
  // The lambda runs ReadCsv on the text and hands back the error text that test::ErrorOf collects,
  // so each check looks for a key word in the message.
  const auto error = [](std::string_view text) { return test::ErrorOf([&] { ReadCsv(text); }); };
  // A PNG fixture must be refused as binary before any table parsing.
  EXPECT_NE(error(Fixture("not-csv.png")).find("binary"), std::string::npos);
  // Prose with no separator in it is refused as having no CSV.
  EXPECT_NE(error("just one line of prose\nand another\n").find("no CSV"), std::string::npos);
  // The quote opened in the second field is never closed, so the rest of the input would be
  // swallowed into one field.
  EXPECT_NE(error("a,\"open\nb,c\n").find("not closed"), std::string::npos);
  std::string wide;
  // The loop runs kMaxCsvColumns + 1 times, and the trailing comma adds one more empty field, so
  // the row has kMaxCsvColumns + 2 fields, over the limit.
  for (std::size_t i = 0; i <= kMaxCsvColumns; ++i) wide += "x,";
  EXPECT_NE(error(wide + "\n").find("columns"), std::string::npos);
  // The field is one byte over kMaxCsvFieldBytes; quoting it keeps the separators out of the
  // count.
  EXPECT_NE(error("a,\"" + std::string(kMaxCsvFieldBytes + 1, 'x') + "\"\n").find("longer"),
            std::string::npos);
  // The input is one byte over kMaxCsvBytes and holds only commas, so only the size check can
  // trip.
  EXPECT_NE(error(std::string(kMaxCsvBytes + 1, ',')).find("too large"), std::string::npos);
}

// Every card gets "Card n", then the names that the test texts and the fixture use are written
// over a few of them.
std::vector<std::string> Titles() {
  std::vector<std::string> titles(kCardCount);
  for (int card = 0; card < kCardCount; ++card) {
    titles[static_cast<std::size_t>(card)] = "Card " + std::to_string(card);
  }
  titles[0] = "Blank";
  titles[1] = "The Magician";
  titles[16] = "The Tower";
  titles[17] = "The Star";
  return titles;
}

// A three-position spread: three meanings and three position lines, matching the card count.
const Lines kThreeCards = {"[CARDS]", "3",      "[/CARDS]",    "[MEANINGS]",  "Past",
                           "Present", "Future", "[/MEANINGS]", "[POSITIONS]", "1,1",
                           "2,1",     "3,1",    "[/POSITIONS]"};

// more_titles holds alternative names per card, and only card 16 has one. The spread lookup knows
// only "Three Cards", so "Horseshoe", "Cross" and "X" count as spreads the program does not have.
ImportContext Context() {
  ImportContext context;
  context.titles = Titles();
  context.more_titles.resize(kCardCount);
  context.more_titles[16] = {"Der Turm"};
  context.spread = [](const std::string& name) -> std::optional<Lines> {
    if (name == "Three Cards") return kThreeCards;
    return std::nullopt;
  };
  return context;
}

// Cards are found by title regardless of case, by alternative title or by bare number. They may be
// separated by line breaks, commas or semicolons and marked reversed with "(R)", "reversed" or
// "rev". Blank gets the orientation "blank" instead of "normal".
TEST(JournalImportTest, ReadsCardsInTheirUsualForms) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, std::string>> cards;
  };
  const Case cases[] = {
      {"The Magician\nthe tower (R)\nThe Star", {{1, "normal"}, {16, "reversed"}, {17, "normal"}}},
      {"The Star, reversed; 1", {{17, "reversed"}, {1, "normal"}}},
      {"The Tower reversed, The Star upright", {{16, "reversed"}, {17, "normal"}}},
      {"1. Der Turm (16), reversed: Past\n2. Blank (0), blank", {{16, "reversed"}, {0, "blank"}}},
      {"3. The Star - rev", {{17, "reversed"}}},
      {"Blank", {{0, "blank"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> unknown;
    const auto cards = ParseImportedCards(c.text, Context(), unknown);
    EXPECT_TRUE(unknown.empty());
    std::vector<std::pair<int, std::string>> got;
    for (const ImportedCard& card : cards) got.emplace_back(card.number, card.orientation);
    EXPECT_EQ(got, c.cards);
  }
  std::vector<std::string> unknown;
  // Pieces that match no card are collected in input order. The number 79 is refused like an
  // unknown title, while The Star is still read.
  ParseImportedCards("The Star; The Moonlight; 79", Context(), unknown);
  EXPECT_EQ(unknown, (std::vector<std::string>{"The Moonlight", "79"}));
}

// Dates are accepted year first or day first, with dashes, dots or slashes. Impossible days, 25
// o'clock and 60 seconds are refused. A slashed date with the year last, such as 03/04/2020, is
// refused too, as is a plain word.
TEST(JournalImportTest, ReadsDatesOfTheCalendarOnly) {
  struct Case {
    const char* text;
    const char* as;  // "yyyy-mm-dd hh:nn", "" for no date
  };
  const Case cases[] = {
      {"2024-03-05", "2024-03-05 --"},
      {"2024-03-05 21:15", "2024-03-05 21:15"},
      {"2024-03-05T21:15:59", "2024-03-05 21:15"},
      {"2008-06-05, 14-07", "2008-06-05 14:07"},
      {"05-06-2008", "2008-06-05 --"},
      {"5.6.2008 09:30", "2008-06-05 09:30"},
      {"2024/2/29", "2024-02-29 --"},
      {"2023-02-29", ""},
      {"03/04/2020", ""},
      {"2024-03-05 25:00", ""},
      {"yesterday", ""},
      {"2024-03-05 21:15:60", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto date = ParseImportDate(c.text);
    // An empty expectation means ParseImportDate must return nothing.
    if (*c.as == '\0') {
      EXPECT_FALSE(date);
      continue;
    }
    ASSERT_TRUE(date);
    char text[32];
    // struct tm counts years from 1900 and months from 0, so 2024-03-05 is stored as 124, 2 and 5
    // and printed back as 2024-03-05.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d ", date->local.tm_year + 1900,
                  date->local.tm_mon + 1, date->local.tm_mday);
    std::string got = text;
    // Without a time the date prints "--", so "2024-03-05" is expected as "2024-03-05 --". Seconds
    // are never printed, so 21:15:59 shows as 21:15.
    if (date->has_time) {
      std::snprintf(text, sizeof text, "%02d:%02d", date->local.tm_hour, date->local.tm_min);
      got += text;
    } else {
      got += "--";
    }
    EXPECT_EQ(got, c.as);
  }
}

TEST(JournalImportTest, TheFixtureBecomesReadingsAndNamesItsProblems) {
  // The fixture is a header row plus three records, separated by semicolons.
  const CsvTable table = ReadCsv(Fixture("journal-semicolons.csv"));
  ASSERT_EQ(table.separator, ';');
  ASSERT_EQ(table.rows.size(), 4u);
  ASSERT_TRUE(LooksLikeHeader(table.rows[0]));
  // One field is guessed per header cell, in column order.
  const std::vector<ImportField> columns = GuessImportColumns(table.rows[0]);
  EXPECT_EQ(columns, (std::vector<ImportField>{ImportField::kDate, ImportField::kPerson,
                                               ImportField::kSpread, ImportField::kQuestion,
                                               ImportField::kCards, ImportField::kNotes,
                                               ImportField::kOutcome, ImportField::kTags,
                                               ImportField::kRating, ImportField::kMood}));
  // Row index 1 skips the header. The last argument lists names already in use, so Anna's usual
  // name is taken and she gets " (2)".
  const auto readings =
      ImportReadings(table.rows, 1, columns, Context(), {"Anna, Three Cards, 2024-03-05, 21-15"});
  ASSERT_EQ(readings.size(), 3u);

  // A spread the program has: its texts copied as a deal copies them.
  const ImportedReading& anna = readings[0];
  ASSERT_TRUE(anna.problems.empty());
  EXPECT_TRUE(anna.known_spread);
  EXPECT_EQ(anna.name, "Anna, Three Cards, 2024-03-05, 21-15 (2)");  // the name was taken
  const Lines& document = anna.document;
  EXPECT_EQ(document.front(), "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]");
  // DATETIME keeps the date text as written in the CSV, while the note time at 199 is the parsed
  // date normalised to "yyyy-mm-dd hh:mm:ss".
  EXPECT_EQ(SectionReader(document, "DATETIME"), Lines{"2024-03-05, 21-15"});
  // The question's line break becomes two lines, each ending in <br />.
  EXPECT_EQ(SectionReader(document, "QUESTION"), (Lines{"Will the move<br />", "go well?<br />"}));
  EXPECT_EQ(SectionReader(document, "MEANINGS"), (Lines{"Past", "Present", "Future"}));
  EXPECT_EQ(SectionReader(document, "POSITIONS"), (Lines{"1,1", "2,1", "3,1"}));
  EXPECT_EQ(SectionReader(document, "FORTUNE"), (Lines{"1", "16", "17"}));
  EXPECT_EQ(SectionReader(document, "MIRRORS"), (Lines{"normal", "reversed", "normal"}));
  const ReadingAdditions added = ReadAdditions(document);
  EXPECT_EQ(added.outcome, Outcome::kCameTrue);
  EXPECT_EQ(added.rating, 4);
  EXPECT_EQ(added.mood, "hopeful");
  EXPECT_EQ(added.tags, (std::vector<std::string>{"move", "home"}));
  ASSERT_EQ(added.notes.size(), 1u);
  EXPECT_EQ(added.notes[0].time, "2024-03-05 21:15:00");
  EXPECT_EQ(added.notes[0].text, "First line; with a semicolon\nsecond line");
  EXPECT_EQ(document.back(), "[/SRML]");

  // A spread the program does not have: its name, as many positions as cards.
  const ImportedReading& boris = readings[1];
  ASSERT_TRUE(boris.problems.empty());
  EXPECT_FALSE(boris.known_spread);
  // An unknown spread keeps its name, and the card count comes from the cards given: two.
  EXPECT_EQ(SectionReader(boris.document, "SPREAD"), Lines{"Horseshoe"});
  EXPECT_EQ(SectionReader(boris.document, "DATETIME"), Lines{"2024-03-06"});
  EXPECT_EQ(SectionReader(boris.document, "CARDS"), Lines{"2"});
  EXPECT_EQ(SectionReader(boris.document, "MIRRORS"), (Lines{"reversed", "normal"}));
  EXPECT_EQ(boris.name, "Boris, Horseshoe, 2024-03-06");

  const ImportedReading& clara = readings[2];
  // A record with problems yields no document. Its problems come in the order card, outcome,
  // rating, and each names the offending value.
  EXPECT_TRUE(clara.document.empty());
  std::vector<std::string> problems;
  for (const ErrorMessage& problem : clara.problems) problems.push_back(problem.Text());
  EXPECT_EQ(problems,
            (std::vector<std::string>{"\"The Moonlight\" is no card",
                                      "The outcome \"maybe\" is none of came true, partly, did not",
                                      "The rating \"9\" is not 1 to 5"}));
}

TEST(JournalImportTest, ASpreadOfAnotherCountAndMissingFieldsAreProblems) {
  const std::vector<ImportField> columns = {ImportField::kDate, ImportField::kSpread,
                                            ImportField::kCards};
  const auto problems = [&](std::vector<std::string> record) {
    std::vector<std::string> texts;
    // Each call imports one record against the three columns and returns only the problem texts.
    for (const ErrorMessage& problem : ImportReading(record, columns, Context(), 0).problems) {
      texts.push_back(problem.Text());
    }
    return texts;
  };
  // A known spread must be given exactly as many cards as it has positions, here 3 against 1.
  EXPECT_EQ(problems({"2024-01-01", "Three Cards", "The Star"}),
            std::vector<std::string>{"The spread \"Three Cards\" has 3 positions, and 1 cards "
                                     "are named"});
  EXPECT_EQ(
      problems({"", "", ""}),
      (std::vector<std::string>{"No spread is named", "No date is named", "No cards are named"}));
  // Only the date is a problem here: the unknown spread "X" is accepted, and one card fits it.
  EXPECT_EQ(problems({"31.02.2024", "X", "1"}),
            std::vector<std::string>{"The date \"31.02.2024\" cannot be read"});
}

// Three identical rows all want the same base name. With the base and "(3)" already taken, the
// first gets (2). Later rows skip names given earlier in the batch as well as the taken ones, so
// they get (4) and (5).
TEST(JournalImportTest, RowsOfOneNameAreNumberedInTurn) {
  const std::vector<std::string> record = {"2024-01-01", "Cross", "The Star", "Anna"};
  const std::vector<ImportField> columns = {ImportField::kDate, ImportField::kSpread,
                                            ImportField::kCards, ImportField::kPerson};
  const auto readings = ImportReadings({record, record, record}, 0, columns, Context(),
                                       {"Anna, Cross, 2024-01-01", "Anna, Cross, 2024-01-01 (3)"});
  std::vector<std::string> names;
  for (const ImportedReading& reading : readings) names.push_back(reading.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Anna, Cross, 2024-01-01 (2)", "Anna, Cross, 2024-01-01 (4)",
                                      "Anna, Cross, 2024-01-01 (5)"}));
}

TEST(JournalImportTest, NamesAreSafeFileNames) {
  // Slashes and control characters are dropped, so a name cannot reach outside the journal folder
  // or hold line breaks.
  EXPECT_EQ(SafeEntryName("../../etc/passwd"), "....etcpasswd");
  EXPECT_EQ(SafeEntryName("a\nb\tc"), "abc");
  // A name that is only dots or is empty falls back to "Imported reading".
  EXPECT_EQ(SafeEntryName(".."), "Imported reading");
  EXPECT_EQ(SafeEntryName(""), "Imported reading");
  // 150 ASCII bytes plus 100 two-byte lead bytes make 250 bytes; the result must not exceed 200
  // bytes.
  const std::string long_name = SafeEntryName(std::string(150, 'a') + std::string(100, '\xC3'));
  EXPECT_LE(long_name.size(), 200u);
}

// A reading stored with what the user added to it.
StoredReading AddedReading(const test::TempFolder& folder) {
  // The question holds markup and <br /> line ends, the mirrors use all three orientations, and
  // DATETIME is day first, so export and Markdown must each handle every one of these.
  const Lines lines = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]",
                       "[SPREAD]",
                       "Three Cards",
                       "[/SPREAD]",
                       "[PERSON]",
                       "Anna \"A\"",
                       "[/PERSON]",
                       "[DATETIME]",
                       "05-06-2008",
                       "[/DATETIME]",
                       "[QUESTION]",
                       "Will <b>it</b> work?<br />",
                       "Really?<br />",
                       "[/QUESTION]",
                       "[CARDS]",
                       "3",
                       "[/CARDS]",
                       "[MEANINGS]",
                       "Past",
                       "Present",
                       "Future",
                       "[/MEANINGS]",
                       "[FORTUNE]",
                       "1",
                       "16",
                       "0",
                       "[/FORTUNE]",
                       "[MIRRORS]",
                       "normal",
                       "reversed",
                       "blank",
                       "[/MIRRORS]",
                       "[COMMENTS]",
                       "[/COMMENTS]",
                       "[DECK]",
                       "Test Deck",
                       "[/DECK]",
                       "[/SRML]"};
  StoredReading reading(lines);
  // The reading is saved into the temporary folder first. Each later change is built by a method
  // and then passed to Apply.
  reading.SaveAs(folder.Path("Anna.srml"));
  reading.Apply(reading.AddNote("Line one\nline: two", "2008-06-06 10:00:00"));
  reading.Apply(reading.SetOutcome(Outcome::kPartly));
  reading.Apply(reading.SetRating(3));
  reading.Apply(reading.SetMood("calm: mostly"));
  // Tags with a hash and with a quote check escaping in the CSV export and in the YAML header.
  reading.Apply(reading.SetTags({"work", "#move", "a\"b"}));
  reading.Apply(reading.SetFavourite(true));
  reading.Apply(reading.AddExtraCard({"", 17, "normal", "clarifier"}));
  return reading;
}

TEST(JournalImportTest, TheProgramsOwnExportComesBackAsTheSameReadings) {
  const test::TempFolder folder;
  const StoredReading original = AddedReading(folder);
  // The program's own CSV export of the reading is read back through the same import path as any
  // user file.
  const CsvTable table = ReadCsv(JournalCsv({original}, Titles()));
  ASSERT_TRUE(LooksLikeHeader(table.rows[0]));
  const auto readings =
      ImportReadings(table.rows, 1, GuessImportColumns(table.rows[0]), Context(), {});
  ASSERT_EQ(readings.size(), 1u);
  // The streamed problem text is evaluated only when the assertion fails, which is exactly when a
  // problem exists.
  ASSERT_TRUE(readings[0].problems.empty()) << readings[0].problems[0].Text();
  const StoredReading back(readings[0].document);
  for (const char* section :
       {"SPREAD", "PERSON", "DATETIME", "CARDS", "MEANINGS", "FORTUNE", "MIRRORS"}) {
    SCOPED_TRACE(section);
    EXPECT_EQ(SectionReader(back.Document(), section), SectionReader(original.Document(), section));
  }
  // The exported question is plain text, so the <b> markup and <br /> ends do not come back.
  EXPECT_EQ(back.Question(), "Will it work?\nReally?");  // plain, as it was exported
  ReadingAdditions expected = original.Additions();
  ReadingAdditions got = back.Additions();
  ASSERT_EQ(got.notes.size(), 1u);
  ASSERT_EQ(got.extra_cards.size(), 1u);
  // New ids; everything else as it was.
  got.notes[0].id = expected.notes[0].id;
  got.extra_cards[0].id = expected.extra_cards[0].id;
  EXPECT_EQ(got, expected);
}

TEST(JournalMarkdownTest, WritesTheHeaderEscapedAndTheBody) {
  const test::TempFolder folder;
  const StoredReading reading = AddedReading(folder);
  // Header values come from the stored sections as written, such as the day-first date. Card names
  // come from Titles().
  const std::string md = ReadingMarkdown(reading, Titles(), MarkdownWords());
  // The header keeps the raw orientation "normal", while the body writes "upright". Quotes inside
  // values are escaped.
  EXPECT_EQ(md,
            "---\n"
            "date: \"05-06-2008\"\n"
            "person: \"Anna \\\"A\\\"\"\n"
            "spread: \"Three Cards\"\n"
            "deck: \"Test Deck\"\n"
            "cards:\n"
            "  - card: \"The Magician\"\n    orientation: \"normal\"\n"
            "  - card: \"The Tower\"\n    orientation: \"reversed\"\n"
            "  - card: \"Blank\"\n    orientation: \"blank\"\n"
            "outcome: \"partly\"\n"
            "rating: 3\n"
            "mood: \"calm: mostly\"\n"
            "tags:\n  - \"work\"\n  - \"#move\"\n  - \"a\\\"b\"\n"
            "favourite: true\n"
            "---\n"
            "\n## Question\n\nWill it work?\nReally?\n"
            "\n## Cards\n\n"
            "1. **Past**: The Magician, upright\n"
            "2. **Present**: The Tower, reversed\n"
            "3. **Future**: Blank, blank\n"
            "\n## Extra cards\n\n- **clarifier**: The Star, upright\n"
            "\n## Notes\n\n### 2008-06-06 10:00:00\n\nLine one\nline: two\n");
  // Only a final ".srml" is replaced by ".md"; any other ending is kept, and ".md" is appended to
  // it.
  EXPECT_EQ(MarkdownFileName("Anna.srml"), "Anna.md");
  EXPECT_EQ(MarkdownFileName("copy.srml.srml"), "copy.srml.md");
  EXPECT_EQ(MarkdownFileName("Note.srml.txt"), "Note.srml.txt.md");
}

// Each case pairs raw text with its exact quoted YAML. Quotes and backslashes are escaped, and
// line breaks become \n, so "---" cannot close the header. Control bytes become \x escapes,
// invalid UTF-8 becomes replacement characters, and line separators are escaped, while valid
// accented text passes through unchanged.
TEST(JournalMarkdownTest, NoTextEndsItsYamlValue) {
  struct Case {
    std::string text;
    std::string yaml;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"line\n---\nkey: value", "\"line\\n---\\nkey: value\""},
      {std::string("nul\0bell\x07", 9), "\"nul\\x00bell\\x07\""},
      {"\xFF\xC3", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"nel\xC2\x85ls\xE2\x80\xA8", "\"nel\\x85ls\\u2028\""},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaml);
    EXPECT_EQ(YamlString(c.text), c.yaml);
  }
}

}  // namespace
}  // namespace sibylon
