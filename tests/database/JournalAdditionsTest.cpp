// The journal over what the user added to the readings: the search, the filters, the statistics of
// outcomes, tags and moods, the data exports and the photos.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "base/FileBytes.h"
#include "database/Journal.h"
#include "database/JournalExport.h"
#include "database/JournalSearch.h"
#include "database/JournalStatistics.h"
#include "database/ReadingPhotos.h"
#include "deck/CardCatalogue.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

// A stored reading of the given cards with the meanings "m1", "m2" ...
std::string Reading(const std::string& person, const std::string& spread, const std::string& date,
                    const std::vector<std::pair<int, std::string>>& cards) {
  Lines lines = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]",
                 "[SPREAD]",
                 spread,
                 "[/SPREAD]",
                 "[PERSON]",
                 person,
                 "[/PERSON]",
                 "[DATETIME]",
                 date,
                 "[/DATETIME]",
                 "[QUESTION]",
                 "Will <b>it</b> work?<br />",
                 "[/QUESTION]",
                 "[CARDS]",
                 std::to_string(cards.size()),
                 "[/CARDS]",
                 "[MEANINGS]"};
  for (std::size_t i = 1; i <= cards.size(); ++i) lines.push_back("m" + std::to_string(i));
  lines.insert(lines.end(), {"[/MEANINGS]", "[FORTUNE]"});
  for (const auto& card : cards) lines.push_back(std::to_string(card.first));
  lines.insert(lines.end(), {"[/FORTUNE]", "[MIRRORS]"});
  for (const auto& card : cards) lines.push_back(card.second);
  lines.insert(lines.end(), {"[/MIRRORS]", "[COMMENTS]", "[/COMMENTS]", "[/SRML]"});
  return JoinLines(lines);
}

std::vector<std::string> Titles() {
  std::vector<std::string> titles(kCardCount);
  for (int card = 0; card < kCardCount; ++card) {
    titles[static_cast<std::size_t>(card)] = "card " + std::to_string(card);
  }
  titles[16] = "The Tower";
  titles[19] = "The Sun";
  return titles;
}

class JournalAdditionsTest : public ::testing::Test {
 protected:
  // Writes a reading and applies `edits` to it as the program would.
  void Store(const std::string& file, const std::string& bytes,
             const std::vector<std::function<SectionChange(const StoredReading&)>>& edits = {}) {
    folder_.Write(file, bytes);
    StoredReading reading = StoredReading::Read(folder_.Path(file));
    for (const auto& edit : edits) reading.Apply(edit(reading));
  }

  std::vector<JournalEntry> Entries() {
    Journal journal(folder_.Root());
    journal.Refresh();
    const JournalEntries entries = journal.Entries();
    return {entries.begin(), entries.end()};
  }

  test::TempFolder folder_;
};

TEST_F(JournalAdditionsTest, TheSearchAndTheFiltersSeeWhatWasAdded) {
  // 2024-06-03 was a Monday.
  Store("a.srml", Reading("Anna", "Cross", "2024-06-03", {{16, "reversed"}}),
        {[](const StoredReading& r) { return r.AddNote("Met Jürgen at the café", ""); },
         [](const StoredReading& r) {
           return r.SetTags({"Work", "move"});
         },
         [](const StoredReading& r) { return r.SetOutcome(Outcome::kCameTrue); },
         [](const StoredReading& r) { return r.SetFavourite(true); }});
  Store("b.srml", Reading("Boris", "Cross", "2024-06-04", {{3, "normal"}}),
        {[](const StoredReading& r) { return r.SetMood("Hopeful"); },
         [](const StoredReading& r) {
           return r.AddExtraCard({"", 19, "normal", "clarifier"});
         },
         [](const StoredReading& r) { return r.AddPhoto("table.jpg"); },
         [](const StoredReading& r) { return r.SetOutcome(Outcome::kDidNot); },
         [](const StoredReading& r) { return r.CorrectPerson("Boris Petrov"); }});
  Store("c.srml", Reading("Carla", "Line", "2024-08-20", {{16, "normal"}}),
        {[](const StoredReading& r) { return r.SetTags({"work"}); }});
  folder_.Write("notes.txt", "no reading");

  const std::vector<JournalEntry> entries = Entries();
  ASSERT_EQ(entries.size(), 4u);
  std::vector<std::string> haystacks;
  for (const JournalEntry& entry : entries) haystacks.push_back(SearchHaystack(entry, Titles()));
  auto files = [&](const JournalQuery& query) {
    std::vector<std::string> found;
    for (const std::size_t i : FilterJournal(entries, haystacks, query)) {
      found.push_back(entries[i].file);
    }
    return found;
  };
  using Files = std::vector<std::string>;
  auto query = [](auto fill) {
    JournalQuery q;
    fill(q);
    return q;
  };
  const struct {
    const char* what;
    JournalQuery query;
    Files expected;
  } cases[] = {
      {"a note's words, folded", query([](JournalQuery& q) { q.text = "jurgen CAFE"; }), {}},
      {"a note", query([](JournalQuery& q) { q.text = "jurgen"; }), {"a.srml"}},
      {"a tag", query([](JournalQuery& q) { q.text = "move"; }), {"a.srml"}},
      {"a mood", query([](JournalQuery& q) { q.text = "hopeful"; }), {"b.srml"}},
      {"an extra card's label", query([](JournalQuery& q) { q.text = "clarif"; }), {"b.srml"}},
      {"an extra card's title", query([](JournalQuery& q) { q.text = "the sun"; }), {"b.srml"}},
      {"the corrected person", query([](JournalQuery& q) { q.text = "petrov"; }), {"b.srml"}},
      {"a tag filter in any case",
       query([](JournalQuery& q) { q.tag = "WORK"; }),
       {"a.srml", "c.srml"}},
      {"an outcome", query([](JournalQuery& q) { q.outcome = Outcome::kDidNot; }), {"b.srml"}},
      {"still open", query([](JournalQuery& q) { q.outcome = Outcome::kOpen; }), {"c.srml"}},
      {"favourites", query([](JournalQuery& q) { q.favourite = true; }), {"a.srml"}},
      {"with photos", query([](JournalQuery& q) { q.photos = true; }), {"b.srml"}},
      {"the filter by person takes the correction",
       query([](JournalQuery& q) { q.person = "boris petrov"; }),
       {"b.srml"}},
  };
  for (const auto& c : cases) EXPECT_EQ(files(c.query), c.expected) << c.what;

  const JournalStatistics stats = ComputeJournalStatistics(entries, {0, 1, 2, 3});
  EXPECT_EQ(stats.outcomes, (std::array<int, 4>{1, 1, 0, 1}));
  // Card 16 fell in a (came true) and c (open): one decided reading, which came true.
  ASSERT_FALSE(stats.outcome_by_card.empty());
  EXPECT_EQ(stats.outcome_by_card[0].first, 16);
  EXPECT_EQ(stats.outcome_by_card[0].second.decided, 1);
  EXPECT_EQ(stats.outcome_by_card[0].second.came_true, 1);
  ASSERT_EQ(stats.outcome_by_spread.size(), 1u);
  EXPECT_EQ(stats.outcome_by_spread[0].first, "Cross");
  EXPECT_DOUBLE_EQ(stats.outcome_by_spread[0].second.CameTrueShare(), 0.5);
  EXPECT_EQ(stats.outcome_by_weekday[0].came_true, 1);  // Monday
  EXPECT_EQ(stats.outcome_by_weekday[1].decided, 1);    // Tuesday
  EXPECT_EQ(stats.tags, (std::vector<std::pair<std::string, int>>{{"Work", 2}, {"move", 1}}));
  EXPECT_EQ(stats.moods, (std::vector<std::pair<std::string, int>>{{"Hopeful", 1}}));
  // Every month named, July without a reading as 0.
  EXPECT_EQ(stats.readings_per_month, (std::vector<std::pair<std::string, int>>{
                                          {"2024-06", 2}, {"2024-07", 0}, {"2024-08", 1}}));
}

// A file the program changed is read again alone, and the search finds it at once.
TEST_F(JournalAdditionsTest, OneFileIsReadAgainWithItsHaystack) {
  Store("a.srml", Reading("Anna", "Cross", "2024-06-03", {{16, "reversed"}}));
  Store("b.srml", Reading("Boris", "Cross", "2024-06-04", {{3, "normal"}}));
  Journal journal(folder_.Root());
  journal.Refresh();
  JournalQuery query;
  query.text = "whisper";
  EXPECT_TRUE(FilterJournal(journal.Entries(), journal.Haystacks(Titles()), query).empty());
  StoredReading b = StoredReading::Read(folder_.Path("b.srml"));
  b.Apply(b.AddNote("a whisper of change", ""));
  EXPECT_TRUE(journal.RefreshFile("b.srml"));
  EXPECT_EQ(FilterJournal(journal.Entries(), journal.Haystacks(Titles()), query),
            std::vector<std::size_t>{1});
  EXPECT_EQ(journal.Entries()[1].notes, 1);
  EXPECT_FALSE(journal.RefreshFile("unknown.srml"));
}

TEST(JournalAxisTest, TicksStandAtWholeNumbers) {
  const struct {
    double highest;
    long long top;
    int ticks;
  } cases[] = {{0, 1, 2},  {0.4, 1, 2}, {1, 1, 2},     {3, 3, 4},   {5, 5, 6},    {7, 8, 5},
               {9, 10, 6}, {10, 10, 6}, {12.5, 15, 4}, {23, 25, 6}, {137, 150, 4}};
  for (const auto& c : cases) {
    const WholeNumberAxis axis = AxisForWholeNumbers(c.highest);
    EXPECT_EQ(axis.top, c.top) << c.highest;
    EXPECT_EQ(axis.ticks, c.ticks) << c.highest;
    // The step is whole, so every tick is.
    EXPECT_EQ(axis.top % (axis.ticks - 1), 0) << c.highest;
    EXPECT_GE(static_cast<double>(axis.top), c.highest);
  }
  EXPECT_EQ(WeekdayOf(ParseReadingDate("2024-06-09").value()), 6);  // a Sunday
  // A Wednesday, before the stamps' 0.
  EXPECT_EQ(WeekdayOf(ParseReadingDate("1969-12-31").value()), 2);
}

TEST_F(JournalAdditionsTest, CsvAndJsonHoldEveryReadingWithItsCardsAndAdditions) {
  Store("a.srml", Reading("Anna", "Cross", "2024-06-03", {{16, "reversed"}, {0, "blank"}}),
        {[](const StoredReading& r) { return r.AddNote("He said \"yes\",\nthen left", "t1"); },
         [](const StoredReading& r) {
           return r.SetTags({"work", "=cmd"});
         },
         [](const StoredReading& r) { return r.SetRating(4); },
         [](const StoredReading& r) { return r.SetMood("=1+1"); },
         [](const StoredReading& r) {
           return r.AddExtraCard({"", 19, "normal", "clarifier"});
         }});
  Store("b.srml", Reading("Bad \xFF byte", "Line", "2024-06-04", {{3, "normal"}}));
  const std::vector<StoredReading> readings = {StoredReading::Read(folder_.Path("a.srml")),
                                               StoredReading::Read(folder_.Path("b.srml"))};

  const std::string csv = JournalCsv(readings, Titles());
  const Lines rows = SplitLines(csv);
  EXPECT_EQ(rows[0],
            "file,date,person,spread,question,deck,cards,extra cards,outcome,rating,mood,tags,"
            "favourite,notes,photos");
  EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
  // The cards are one quoted field, a card a line; a text that a spreadsheet would run as a
  // formula is written after a "'".
  EXPECT_NE(csv.find("\r\na.srml,2024-06-03,Anna,Cross,Will it work?,,"
                     "\"1. The Tower (16), reversed: m1\n2. card 0 (0), blank: m2\","
                     "\"The Sun (19), normal: clarifier\",open,4,'=1+1,\"work, =cmd\",,"
                     "\"t1: He said \"\"yes\"\",\nthen left\",\r\n"),
            std::string::npos)
      << csv;

  const std::string json = JournalJson(readings, Titles());
  EXPECT_NE(json.find("\"cards\": [\n      {\"position\": 1, \"meaning\": \"m1\", \"number\": 16, "
                      "\"title\": \"The Tower\", \"orientation\": \"reversed\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"extra_cards\": [\n      {\"label\": \"clarifier\", \"number\": 19"),
            std::string::npos);
  EXPECT_NE(json.find("\"text\": \"He said \\\"yes\\\",\\nthen left\""), std::string::npos);
  EXPECT_NE(json.find("\"rating\": 4,"), std::string::npos);
  EXPECT_NE(json.find("\"rating\": null,"), std::string::npos);
  EXPECT_NE(json.find("\"person\": \"Bad \xEF\xBF\xBD byte\""), std::string::npos)
      << "a byte that is no UTF-8 is U+FFFD";
  EXPECT_EQ(json.front(), '[');

  // A file whose cards cannot be read is no reading to export.
  Store("c.srml", "[CARDS]\r\n2\r\n[/CARDS]\r\n[FORTUNE]\r\n1\r\n[/FORTUNE]\r\n");
  EXPECT_EQ(
      test::ErrorOf([&] { JournalCsv({StoredReading::Read(folder_.Path("c.srml"))}, Titles()); }),
      "List index out of bounds (0)");
}

// A photo is copied in beside the readings, under a name of its own, and nothing but a regular
// file is read.
TEST(ReadingPhotosTest, CopiedInUnderANameOfItsOwn) {
  test::TempFolder folder;
  folder.Write("pictures/table.jpg", "jpeg bytes");
  folder.Write("pictures/.hidden", "x");
  const std::string database = folder.Path("database/");
  ::mkdir(database.c_str(), 0777);
  const std::string source = folder.Path("pictures/table.jpg");
  EXPECT_EQ(CopyPhotoIn(database, "a.srml", source), "table.jpg");
  EXPECT_EQ(CopyPhotoIn(database, "a.srml", source), "table (2).jpg");
  EXPECT_EQ(CopyPhotoIn(database, "a.SRML", source), "table.jpg");  // another reading's folder
  EXPECT_EQ(CopyPhotoIn(database, "a.srml", folder.Path("pictures/.hidden")), "hidden");
  EXPECT_EQ(folder.Read("database/photos/a.srml/table (2).jpg"), "jpeg bytes");
  EXPECT_EQ(test::ErrorOf([&] { CopyPhotoIn(database, "a.srml", folder.Path("pictures")); }),
            CannotOpenFile(folder.Path("pictures"), EINVAL).what());
  // The photo folder is no reading of the database.
  Journal journal(database);
  journal.Refresh();
  EXPECT_TRUE(journal.Entries().empty());
}

}  // namespace
}  // namespace sibylon
