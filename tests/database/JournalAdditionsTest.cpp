// The journal over what the user added to the readings: the search, the filters, the statistics of
// outcomes, tags and moods, the data exports and the photos.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "base/FileBytes.h"
#include "database/Journal.h"
#include "database/JournalExport.h"
#include "database/JournalSearch.h"
#include "database/JournalStatistics.h"
#include "database/ReadingPhotos.h"
#include "deck/CardCatalogue.h"
#include "srml/ReadingAdditions.h"
#include "srml/StoredReading.h"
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

// The file written as the readings come holds the very bytes of the whole document, whatever the
// size of the blocks it is written in; a reading whose cards cannot be read is left out of it.
// Every byte of a text goes into the JSON as it did byte by byte: runs of plain ASCII as they are,
// the quote, the backslash and every control byte escaped, well-formed UTF-8 kept and any other
// byte U+FFFD, wherever it stands in the text.
TEST_F(JournalAdditionsTest, JsonEscapesEveryByteWhereverItStands) {
  const struct {
    std::string person, json;
  } cases[] = {
      {"plain text", "plain text"},
      {"\"quoted\" and \\", "\\\"quoted\\\" and \\\\"},
      {"a\tb\x01"
       "c\x1F"
       "d\x7F",
       "a\\tb\\u0001c\\u001fd\\u007f"},
      {"\x7F"
       "end",
       "\\u007fend"},
      {"J\xC3\xBCrgen \xE2\x80\x94 \xF0\x9F\x83\x8F!",
       "J\xC3\xBCrgen \xE2\x80\x94 \xF0\x9F\x83\x8F!"},
      {"bad \xC0\xAF, \xED\xA0\x80, \xF4\x90\x80\x80 end\xE2\x80",
       "bad \xEF\xBF\xBD\xEF\xBF\xBD, \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD, "
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xFF", "\xEF\xBF\xBD"},
      // Across the sixteen-byte blocks the plain runs are found in.
      {std::string(15, 'x') + "\"" + std::string(16, 'y') + "\\",
       std::string(15, 'x') + "\\\"" + std::string(16, 'y') + "\\\\"},
      {std::string(15, 'x') + "\xC3\xBC" + std::string(17, 'z') + "\x01",
       std::string(15, 'x') + "\xC3\xBC" + std::string(17, 'z') + "\\u0001"},
      {std::string(32, 'w') + "\x7F" + std::string(14, 'v') + "\xE2\x80",
       std::string(32, 'w') + "\\u007f" + std::string(14, 'v') + "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    Store("a.srml", Reading(c.person, "Cross", "2024-06-03", {{16, "normal"}}));
    const std::string json = JournalJson({StoredReading::Read(folder_.Path("a.srml"))}, Titles());
    EXPECT_NE(json.find("\"person\": \"" + c.json + "\",\n"), std::string::npos) << json;
  }
}

TEST_F(JournalAdditionsTest, TheExportWrittenAsItGoesHoldsTheDocumentsBytes) {
  Store("a.srml", Reading("Anna", "Cross", "2024-06-03", {{16, "reversed"}, {0, "blank"}}),
        {[](const StoredReading& r) { return r.AddNote("a \"note\",\nsaid", "t1"); },
         [](const StoredReading& r) {
           return r.SetTags({"work", "=cmd"});
         }});
  Store("b.srml", Reading("Bad \xFF byte", "Line", "2024-06-04", {{3, "normal"}}));
  Store("c.srml", "[CARDS]\r\n2\r\n[/CARDS]\r\n[FORTUNE]\r\n1\r\n[/FORTUNE]\r\n");
  const std::vector<StoredReading> all = {StoredReading::Read(folder_.Path("a.srml")),
                                          StoredReading::Read(folder_.Path("c.srml")),
                                          StoredReading::Read(folder_.Path("b.srml"))};
  const std::vector<StoredReading> readable = {all[0], all[2]};
  const std::vector<std::string> titles = Titles();
  for (const JournalExportFormat format : {JournalExportFormat::kCsv, JournalExportFormat::kJson}) {
    const std::string whole = format == JournalExportFormat::kCsv ? JournalCsv(readable, titles)
                                                                  : JournalJson(readable, titles);
    const std::string empty =
        format == JournalExportFormat::kCsv ? JournalCsv({}, titles) : JournalJson({}, titles);
    for (const std::size_t block : {std::size_t{1}, std::size_t{100}, std::size_t{1} << 20}) {
      const std::string target = folder_.Path("out/export");
      std::filesystem::create_directories(folder_.Path("out"));
      {
        JournalExportFile out(target, format, titles, block);
        std::vector<bool> added;
        for (const StoredReading& reading : all) added.push_back(out.Add(reading));
        EXPECT_EQ(added, (std::vector<bool>{true, false, true}));
        EXPECT_EQ(out.Count(), 2u);
        out.Commit();
      }
      EXPECT_EQ(ReadFileBytes(target), whole) << block;
      // The same read from the files themselves; a file that is not there is no reading either.
      {
        JournalExportFile out(target, format, titles, block);
        std::vector<bool> added;
        for (const char* file : {"a.srml", "c.srml", "gone.srml", "b.srml"}) {
          added.push_back(out.AddFile(folder_.Path(file)));
        }
        EXPECT_EQ(added, (std::vector<bool>{true, false, false, true}));
        out.Commit();
      }
      EXPECT_EQ(ReadFileBytes(target), whole) << block;
      {
        JournalExportFile out(target, format, titles, block);
        out.Commit();
      }
      EXPECT_EQ(ReadFileBytes(target), empty) << block;
      std::filesystem::remove_all(folder_.Path("out"));
    }
  }
}

// Many files read and formatted by several threads come out in their order, as one by one.
TEST_F(JournalAdditionsTest, TheFilesFormattedTogetherComeOutInTheirOrder) {
  std::vector<std::string> names;
  for (int i = 0; i < 1500; ++i) {
    const std::string name = "r" + std::to_string(i) + ".srml";
    // Now and then a file that is no reading, the very first one too.
    folder_.Write(name, i % 97 == 0 ? std::string("no reading")
                                    : Reading("Person " + std::to_string(i), "Cross", "2024-06-03",
                                              {{i % 20, "normal"}}));
    names.push_back(name);
  }
  const std::vector<std::string> titles = Titles();
  for (const JournalExportFormat format : {JournalExportFormat::kCsv, JournalExportFormat::kJson}) {
    std::filesystem::create_directories(folder_.Path("out"));
    std::vector<std::string> left_out;
    {
      JournalExportFile out(folder_.Path("out/one"), format, titles);
      for (const std::string& name : names) {
        if (!out.AddFile(folder_.Path(name))) left_out.push_back(name);
      }
      out.Commit();
    }
    {
      JournalExportFile out(folder_.Path("out/together"), format, titles, 4096);
      EXPECT_EQ(out.AddFiles(folder_.Root(), names), left_out);
      EXPECT_EQ(out.Count(), names.size() - left_out.size());
      out.Commit();
    }
    EXPECT_EQ(left_out.size(), 16u);
    EXPECT_EQ(ReadFileBytes(folder_.Path("out/together")), ReadFileBytes(folder_.Path("out/one")));
    std::filesystem::remove_all(folder_.Path("out"));
  }
}

// Files formatted together are told as they are written, run by run; a cancel begins no further
// run and leaves what was told written, in order; a write that fails midway ends the call with
// its error while the formatting threads are under way.
TEST_F(JournalAdditionsTest, FilesFormattedTogetherAreToldAsWrittenAndStopWhenCanceledOrFailing) {
  // Twelve runs of 256: more than the runs begun ahead of the one written on any machine.
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "r" + std::to_string(i) + ".srml";
    folder_.Write(name, i == 100 ? std::string("no reading")
                                 : Reading("Person " + std::to_string(i), "Cross", "2024-06-03",
                                           {{i % 20, "normal"}}));
    names.push_back(name);
  }
  const std::vector<std::string> titles = Titles();
  std::filesystem::create_directories(folder_.Path("out"));

  std::vector<std::size_t> told;
  {
    JournalExportFile out(folder_.Path("out/all"), JournalExportFormat::kJson, titles, 4096);
    const auto left_out =
        out.AddFiles(folder_.Root(), names, [&](std::size_t done) { told.push_back(done); });
    EXPECT_EQ(left_out, std::vector<std::string>{"r100.srml"});
  }
  std::vector<std::size_t> runs;
  for (std::size_t done = 256; done < names.size(); done += 256) runs.push_back(done);
  runs.push_back(names.size());
  EXPECT_EQ(told, runs);

  // Canceled once the first run is written: the runs begun are written, no others.
  std::atomic<bool> cancel = false;
  told.clear();
  std::size_t count = 0;
  {
    JournalExportFile out(folder_.Path("out/canceled"), JournalExportFormat::kJson, titles, 4096);
    out.AddFiles(
        folder_.Root(), names,
        [&](std::size_t done) {
          told.push_back(done);
          cancel = true;
        },
        &cancel);
    count = out.Count();
    out.Commit();
  }
  ASSERT_FALSE(told.empty());
  EXPECT_LT(told.back(), names.size());
  EXPECT_EQ(count, told.back() - 1);  // r100 left out
  {
    JournalExportFile out(folder_.Path("out/one"), JournalExportFormat::kJson, titles);
    for (std::size_t i = 0; i < told.back(); ++i) out.AddFile(folder_.Path(names[i]));
    out.Commit();
  }
  EXPECT_EQ(ReadFileBytes(folder_.Path("out/canceled")), ReadFileBytes(folder_.Path("out/one")));

  // The disk fills (a file size limit stands for it) after a few runs.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 300'000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string target = folder_.Path("out/full");
  const std::string error = test::ErrorOf([&] {
    JournalExportFile out(target, JournalExportFormat::kJson, titles, 4096);
    out.AddFiles(folder_.Root(), names);
  });
  ::setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(error, CannotCreateFile(target, EFBIG).what());
  EXPECT_FALSE(std::filesystem::exists(target));
}

// An export that fails midway (the disk full) or is given up leaves the file it was to replace as
// it was, and no temporary file beside it; a write-protected file is not replaced.
TEST_F(JournalAdditionsTest, AnExportThatFailsMidwayLeavesTheOldFileAndNoTemporaryFile) {
  Store("a.srml", Reading("Anna", "Cross", "2024-06-03", {{16, "reversed"}, {0, "blank"}}));
  const StoredReading reading = StoredReading::Read(folder_.Path("a.srml"));
  const std::vector<std::string> titles = Titles();
  folder_.Write("out/journal.csv", "the export of last week");
  const std::string target = folder_.Path("out/journal.csv");
  const auto names = [&] {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path("out"))) {
      found.push_back(entry.path().filename().string());
    }
    return found;
  };

  // The disk fills (a file size limit stands for it) after a few readings.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  int added = 0;
  {
    JournalExportFile out(target, JournalExportFormat::kCsv, titles, 1000);
    error = test::ErrorOf([&] {
      for (; added < 1000; ++added) out.Add(reading);
    });
  }
  ::setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_GT(added, 3);
  EXPECT_LT(added, 1000);
  EXPECT_EQ(error, CannotCreateFile(target, EFBIG).what());
  EXPECT_EQ(folder_.Read("out/journal.csv"), "the export of last week");
  EXPECT_EQ(names(), std::vector<std::string>{"journal.csv"});

  // Given up before its end (the object goes without Commit).
  {
    JournalExportFile out(target, JournalExportFormat::kJson, titles, 1);
    EXPECT_TRUE(out.Add(reading));
    EXPECT_EQ(names().size(), 2u);  // the temporary file, written as it goes
  }
  EXPECT_EQ(folder_.Read("out/journal.csv"), "the export of last week");
  EXPECT_EQ(names(), std::vector<std::string>{"journal.csv"});

  // A write-protected file is refused before anything is written.
  ::chmod(target.c_str(), 0444);
  EXPECT_EQ(test::ErrorOf([&] { JournalExportFile(target, JournalExportFormat::kCsv, titles); }),
            CannotCreateFile(target, EACCES).what());
  EXPECT_EQ(names(), std::vector<std::string>{"journal.csv"});
}

// Every cell that a spreadsheet would run as a formula is written after a "'", whatever its first
// character; a cell with a line end is quoted as well.
TEST_F(JournalAdditionsTest, CsvGuardsEveryCellThatWouldRunAsAFormula) {
  const struct {
    std::string file, cell;
  } cases[] = {
      {"=a.srml", "'=a.srml"},  {"+b.srml", "'+b.srml"},   {"-c.srml", "'-c.srml"},
      {"@d.srml", "'@d.srml"},  {"\te.srml", "'\te.srml"}, {"\rf.srml", "\"'\rf.srml\""},
      {"g=1.srml", "g=1.srml"}, {" =h.srml", " =h.srml"},
  };
  for (const auto& c : cases) {
    Store(c.file, Reading("Anna", "Cross", "2024-06-03", {{1, "normal"}}));
    const std::string csv = JournalCsv({StoredReading::Read(folder_.Path(c.file))}, Titles());
    EXPECT_NE(csv.find("\r\n" + c.cell + ",2024-06-03,"), std::string::npos) << csv;
  }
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

// A name in [PHOTOS] may come from another machine: only one file name is a photo, never a path,
// so the journal counts only those and nothing outside the reading's photo folder is reached.
TEST_F(JournalAdditionsTest, OnlyFileNamesArePhotos) {
  std::string reading = Reading("Anna", "Cross", "2024-06-03", {{1, "normal"}});
  reading.insert(reading.rfind("[/SRML]"),
                 "[PHOTOS]\r\na.jpg\r\n../../secret.jpg\r\n..\r\n.\r\nsub/b.jpg\r\n/etc/passwd\r\n"
                 "c d..jpg\r\n[/PHOTOS]\r\n");
  Store("a.srml", reading);
  EXPECT_EQ(StoredReading::Read(folder_.Path("a.srml")).Additions().photos,
            (std::vector<std::string>{"a.jpg", "c d..jpg"}));
  EXPECT_EQ(Entries().at(0).photos, 2);
  for (const char* name : {"a.jpg", "c d..jpg", "\\x"}) EXPECT_TRUE(IsPhotoName(name)) << name;
  for (const std::string& name :
       std::vector<std::string>{"", ".", "..", "../a", "a/", "/a", std::string("a\0b", 3)}) {
    EXPECT_FALSE(IsPhotoName(name)) << name;
  }
}

// A photo is read only where it is a regular file in the reading's own photo folder, and no larger
// than a photo can be: a link, a FIFO, a path or a folder that leads elsewhere is refused at once.
TEST(ReadingPhotosTest, OnlyAPlainFileInTheReadingsOwnFolderIsRead) {
  test::TempFolder folder;
  folder.Write("secret.jpg", "private");
  folder.Write("elsewhere/x.jpg", "private too");
  folder.Write("database/photos/a.srml/ok.jpg", "photo");
  const std::string database = folder.Path("database/");
  const std::string photos = PhotoFolder(database, "a.srml");
  ASSERT_EQ(::symlink(folder.Path("secret.jpg").c_str(), (photos + "link.jpg").c_str()), 0);
  ASSERT_EQ(::mkfifo((photos + "fifo.jpg").c_str(), 0600), 0);
  folder.Write("database/photos/a.srml/big.jpg", "");
  ASSERT_EQ(::truncate((photos + "big.jpg").c_str(), kMaxPhotoBytes + 1), 0);
  ASSERT_EQ(::symlink(folder.Path("elsewhere").c_str(), (database + "photos/b.srml").c_str()), 0);

  EXPECT_EQ(ReadPhotoBytes(database, "a.srml", "ok.jpg"), "photo");
  const struct {
    const char* file;
    const char* name;
    std::string error;
  } refused[] = {
      {"a.srml", "link.jpg", CannotOpenFile(photos + "link.jpg", ELOOP).what()},
      {"a.srml", "fifo.jpg", CannotOpenFile(photos + "fifo.jpg", EINVAL).what()},
      {"a.srml", "big.jpg",
       TooLargeToRead(photos + "big.jpg", kMaxPhotoBytes + 1, kMaxPhotoBytes).what()},
      {"a.srml", "../../../secret.jpg",
       CannotOpenFile(photos + "../../../secret.jpg", EINVAL).what()},
      {"a.srml", "..", CannotOpenFile(photos + "..", EINVAL).what()},
      {"b.srml", "x.jpg", CannotOpenFile(database + "photos/b.srml", ELOOP).what()},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(test::ErrorOf([&] { ReadPhotoBytes(database, c.file, c.name); }), c.error) << c.name;
  }
}

// Add Photo copies piece by piece, tells how far it got, and refuses what is no file or too large.
TEST(ReadingPhotosTest, CopyTellsItsProgressAndRefusesWhatIsTooLarge) {
  test::TempFolder folder;
  const std::string picture(3 << 20, 'p');
  folder.Write("pictures/large.jpg", picture);
  folder.Write("pictures/huge.jpg", "");
  ASSERT_EQ(::truncate(folder.Path("pictures/huge.jpg").c_str(), 3LL << 30), 0);  // sparse
  ASSERT_EQ(::mkfifo(folder.Path("pictures/fifo.jpg").c_str(), 0600), 0);
  const std::string database = folder.Path("database/");
  ::mkdir(database.c_str(), 0777);

  std::vector<std::pair<std::uint64_t, std::uint64_t>> told;
  EXPECT_EQ(CopyPhotoIn(database, "a.srml", folder.Path("pictures/large.jpg"),
                        [&](std::uint64_t done, std::uint64_t size) {
                          told.push_back({done, size});
                        }),
            "large.jpg");
  EXPECT_EQ(folder.Read("database/photos/a.srml/large.jpg"), picture);
  ASSERT_GE(told.size(), 3u);  // more than one piece
  EXPECT_EQ(told.back(), std::make_pair(std::uint64_t{3 << 20}, std::uint64_t{3 << 20}));
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));

  const std::string huge = folder.Path("pictures/huge.jpg");
  EXPECT_EQ(test::ErrorOf([&] { CopyPhotoIn(database, "a.srml", huge); }),
            PhotoTooLarge(huge, 3ull << 30).what());
  const std::string fifo = folder.Path("pictures/fifo.jpg");
  EXPECT_EQ(test::ErrorOf([&] { CopyPhotoIn(database, "a.srml", fifo); }),
            CannotOpenFile(fifo, EINVAL).what());
  // Nothing was left behind of what was refused, not even a temporary file.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(database + "photos/a.srml")) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"large.jpg"});
  EXPECT_EQ(std::string(PhotoTooLarge("p.jpg", 3ull << 30).what()),
            "The photo \"p.jpg\" is too large (3 GB; a photo can be at most 50 MB)");
}

}  // namespace
}  // namespace sibylon
