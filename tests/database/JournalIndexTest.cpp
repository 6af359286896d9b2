// The journal's index: a start with an unchanged folder reads no reading file, and an index that
// is missing, damaged, of another version or stale gives the same journal as none.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include "database/Journal.h"
#include "database/JournalIndex.h"
#include "database/JournalSearch.h"
#include "database/ReadingsDatabase.h"
#include "srml/StoredReading.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

std::string Reading(const std::string& person, int card, const std::string& orientation) {
  return JoinLines({"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]",
                    "[SPREAD]",
                    "Three",
                    "[/SPREAD]",
                    "[PERSON]",
                    person,
                    "[/PERSON]",
                    "[DATETIME]",
                    "2008-06-05, 14-30",
                    "[/DATETIME]",
                    "[QUESTION]",
                    "Will <b>it</b> work &eacute;?<br />",
                    "Soon?<br />",
                    "[/QUESTION]",
                    "[CARDS]",
                    "2",
                    "[/CARDS]",
                    "[MEANINGS]",
                    "past",
                    "now",
                    "[/MEANINGS]",
                    "[FORTUNE]",
                    std::to_string(card),
                    "0",
                    "[/FORTUNE]",
                    "[MIRRORS]",
                    orientation,
                    "blank",
                    "[/MIRRORS]",
                    "[COMMENTS]",
                    "Read slowly.<br />",
                    "[/COMMENTS]",
                    "[/SRML]"});
}

// Everything an entry holds, as one text.
std::string Described(const JournalEntry& entry) {
  std::ostringstream out;
  out << entry.file << '|' << entry.Name() << '|' << entry.readable << '|' << entry.problem.Text()
      << '|' << entry.person << '|' << entry.spread << '|' << entry.date_text << '|'
      << entry.question << '|' << entry.text << '|';
  for (const FallenCard& card : entry.cards) out << card.card << ' ' << card.orientation << ',';
  for (const std::string& meaning : entry.meanings) out << meaning << ',';
  out << '|' << static_cast<int>(entry.deck_part) << '|' << entry.deck << '|'
      << static_cast<int>(entry.outcome) << '|' << entry.rating << '|' << entry.mood << '|';
  for (const std::string& tag : entry.tags) out << tag << ',';
  out << '|' << entry.favourite << '|' << entry.notes << '|' << entry.photos << '|';
  for (const FallenCard& card : entry.extra_cards) out << card.card << ' ' << card.orientation;
  out << '|' << entry.added_text << '|' << entry.minute << '|' << entry.minute_from_file << '|'
      << entry.file_time_ns << '|' << entry.file_change_ns << '|' << entry.file_size << '|';
  for (const std::string& copy : entry.conflict_copies) out << copy << ',';
  return out.str();
}

std::vector<std::string> Described(const Journal& journal) {
  std::vector<std::string> all;
  for (const JournalEntry& entry : journal.Entries()) all.push_back(Described(entry));
  return all;
}

void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

class JournalIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("database/Anna.srml", Reading("Anna", 16, "reversed"));
    folder_.Write("database/boris.srml", Reading("Boris", 23, "normal"));
    folder_.Write("database/Vera.srml", Reading("Vera", 40, "normal"));
    folder_.Write("database/Vera.sync-conflict-20261212-101010-ABCDEFG.srml",
                  Reading("Vera", 41, "normal"));
    folder_.Write("database/notes.txt", "no reading");
    // Everything a user adds, so that every part of an entry goes through the index.
    StoredReading anna = StoredReading::Read(Database() + "Anna.srml");
    anna.Apply(anna.AddNote("Seen again: the tower fell", "2026-12-12 10:00:00"));
    anna.Apply(anna.SetOutcome(Outcome::kPartly));
    anna.Apply(anna.SetRating(4));
    anna.Apply(anna.SetMood("calm"));
    anna.Apply(anna.SetTags({"work", "move"}));
    anna.Apply(anna.SetFavourite(true));
    anna.Apply(anna.AddPhoto("p.jpg"));
    ExtraCard extra;
    extra.card = 19;
    extra.orientation = "reversed";
    extra.label = "clarifier";
    anna.Apply(anna.AddExtraCard(extra));
    anna.Apply(anna.SetDeck("Celestine"));
    anna.Apply(anna.CorrectPerson("Anna Maria"));
  }

  std::string Database() const { return folder_.Path("database/"); }
  std::string Index() const { return folder_.Path(std::string(kJournalIndexFile)); }

  // The journal as read without an index.
  std::vector<std::string> WithoutIndex() const {
    Journal journal(Database());
    journal.Refresh();
    return Described(journal);
  }

  // A journal with the index, first refreshed; the files it read.
  std::size_t Started(std::vector<std::string>* described = nullptr) const {
    Journal journal(Database());
    journal.UseIndex(Index());
    journal.Refresh();
    if (described) *described = Described(journal);
    return journal.FilesReadLastRefresh();
  }

  test::TempFolder folder_;
};

// Three readings (one with a conflict copy, which is no entry of its own) and a file that is no
// reading: the index keeps the readings, and the file that is no reading is read at every start.
constexpr std::size_t kFiles = 4, kReadings = 3;

TEST_F(JournalIndexTest, AStartWithAnUnchangedFolderReadsOnlyWhatIsNoReading) {
  std::vector<std::string> first, again;
  EXPECT_EQ(Started(&first), kFiles);  // no index yet: made
  EXPECT_TRUE(std::filesystem::exists(Index()));
  EXPECT_EQ(Started(&again), kFiles - kReadings);
  EXPECT_EQ(first, WithoutIndex());
  EXPECT_EQ(again, WithoutIndex());
  // What the user added came through whole.
  EXPECT_NE(again[0].find("Anna Maria"), std::string::npos);
  EXPECT_NE(again[0].find("clarifier"), std::string::npos);
  EXPECT_EQ(Started(), kFiles - kReadings);
}

// However the index went wrong, the journal is the one the files give, and the index is made anew.
TEST_F(JournalIndexTest, AnIndexGoneWrongGivesTheSameJournal) {
  const std::string anna = Database() + "Anna.srml";
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::size_t read;  // files read at the start after it
  };
  const std::vector<Case> cases = {
      {"missing", [&] { std::filesystem::remove(Index()); }, kFiles},
      {"not a database",
       [&] {
         std::filesystem::remove(Index() + "-wal");
         std::filesystem::remove(Index() + "-shm");
         folder_.Write(std::string(kJournalIndexFile), std::string(8192, 'x'));
       },
       kFiles},
      {"cut short",
       [&] {
         RunSql(Index(), "PRAGMA wal_checkpoint(TRUNCATE)");
         std::filesystem::resize_file(Index(), std::filesystem::file_size(Index()) / 2);
       },
       kFiles},
      {"of another version", [&] { RunSql(Index(), "UPDATE maker SET what = '0 0.0'"); }, kFiles},
      {"a stored entry that is no entry",
       [&] {
         RunSql(Index(),
                "UPDATE entries SET data = x'0102' WHERE file = CAST('boris.srml' AS BLOB)");
       },
       kFiles - kReadings + 1},
      {"a reading changed while the program was closed",
       [&] {
         // A later time of change than the index holds: the clock has to tick first.
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         folder_.Write("database/boris.srml", Reading("Boris Again", 24, "reversed"));
       },
       kFiles - kReadings + 1},
      {"a reading removed and one added",
       [&] {
         std::filesystem::remove(Database() + "boris.srml");
         folder_.Write("database/Zoe.srml", Reading("Zoe", 2, "normal"));
       },
       kFiles - kReadings + 1},
      {"a row for a file long gone",
       [&] {
         RunSql(Index(),
                "INSERT INTO entries SELECT CAST('Gone.srml' AS BLOB), size, time_ns, data "
                "FROM entries LIMIT 1");
       },
       kFiles - kReadings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GT(Started(), 0u);  // an index of the folder as it is
    c.spoil();
    std::vector<std::string> described;
    EXPECT_EQ(Started(&described), c.read);
    EXPECT_EQ(described, WithoutIndex());
    // Made anew: the next start reads only what is no reading.
    EXPECT_EQ(Started(&described), kFiles - kReadings);
    EXPECT_EQ(described, WithoutIndex());
  }
}

// The index follows what the journal reads later: a file the program wrote, and one another
// program wrote, are kept as read.
TEST_F(JournalIndexTest, WhatIsReadLaterIsKept) {
  Journal journal(Database());
  journal.UseIndex(Index());
  journal.Refresh();
  StoredReading boris = StoredReading::Read(Database() + "boris.srml");
  boris.Apply(boris.AddNote("kept", "2026-12-12 10:00:00"));
  EXPECT_TRUE(journal.RefreshFile("boris.srml"));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // another time of change
  folder_.Write("database/Anna.srml", Reading("Anna by sync", 16, "normal"));
  folder_.Write("database/New.srml", Reading("New", 3, "normal"));
  EXPECT_TRUE(journal.Refresh());
  std::vector<std::string> described;
  EXPECT_EQ(Started(&described), kFiles - kReadings);
  EXPECT_EQ(described, WithoutIndex());
  EXPECT_EQ(described, Described(journal));
}

// An edit that keeps the file's size and sets its time of change back is seen, by the open journal
// and by the next start from the index.
TEST_F(JournalIndexTest, AnEditThatKeepsSizeAndTimeIsSeen) {
  const std::string boris = Database() + "boris.srml";
  // Writes the reading of `person` (of Boris's length) and sets its times back as they were.
  const auto edit_keeping_time = [&](const std::string& person) {
    struct stat before {};
    ASSERT_EQ(::stat(boris.c_str(), &before), 0);
    // The inode's time of change moves at the clock's tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    folder_.Write("database/boris.srml", Reading(person, 23, "normal"));
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, boris.c_str(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(boris.c_str(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  };
  const auto person_of = [](const Journal& journal, const std::string& file) {
    for (const JournalEntry& entry : journal.Entries()) {
      if (entry.file == file) return std::string(entry.person);
    }
    return std::string();
  };
  Journal journal(Database());
  journal.UseIndex(Index());
  journal.Refresh();
  ASSERT_EQ(person_of(journal, "boris.srml"), "Boris");
  edit_keeping_time("Borix");
  EXPECT_TRUE(journal.Refresh());
  EXPECT_EQ(person_of(journal, "boris.srml"), "Borix");

  ASSERT_EQ(Started(), kFiles - kReadings);
  edit_keeping_time("Boria");
  std::vector<std::string> described;
  EXPECT_EQ(Started(&described), kFiles - kReadings + 1);
  EXPECT_EQ(described, WithoutIndex());
  EXPECT_NE(described[1].find("|Boria|"), std::string::npos) << described[1];
}

// Orientation words of no usual kind and a file whose entry's name is not its name without the
// final ".srml" come back from the index as read from their files.
TEST_F(JournalIndexTest, UnusualWordsAndNamesComeBackFromTheIndex) {
  folder_.Write("database/Odd.srml.srml", Reading("Odd", 5, "sideways"));
  folder_.Write("database/Upright.srml", Reading("Upright", 6, "Normal"));
  std::vector<std::string> first, again;
  EXPECT_EQ(Started(&first), kFiles + 2);
  EXPECT_EQ(Started(&again), kFiles - kReadings);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again, WithoutIndex());
  Journal journal(Database());
  journal.UseIndex(Index());
  journal.Refresh();
  ASSERT_EQ(journal.FilesReadLastRefresh(), kFiles - kReadings);
  std::vector<std::string> names, words;
  for (const JournalEntry& entry : journal.Entries()) {
    names.emplace_back(entry.Name());
    if (!entry.cards.empty()) words.push_back(entry.cards[0].orientation);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Anna", "boris", "notes.txt", "Odd", "Upright", "Vera"}));
  EXPECT_EQ(words,
            (std::vector<std::string>{"reversed", "normal", "sideways", "Normal", "normal"}));
}

// An entry's bytes give the entry back; bytes that are cut or longer than written give nothing.
TEST(JournalIndexEncodingTest, BytesThatAreNoEntryGiveNothing) {
  JournalEntry entry;
  entry.file = "a.srml";
  entry.person = "Anna";
  entry.cards = {{16, "reversed"}, {0, "blank"}};
  entry.tags = {"work"};
  entry.minute = -5;
  entry.file_size = 120;
  const std::string bytes = EncodeJournalEntry(entry);
  const std::optional<JournalEntry> back = DecodeJournalEntry(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(Described(*back), Described(entry));
  for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
    EXPECT_FALSE(DecodeJournalEntry(std::string_view(bytes).substr(0, cut))) << cut;
  }
  EXPECT_FALSE(DecodeJournalEntry(bytes + "x"));
  std::string huge = bytes;
  huge[0] = '\x7f';  // the first text's length beyond the bytes
  EXPECT_FALSE(DecodeJournalEntry(huge));
  // A length that reaches only as far as the bytes counted with the length's own eight.
  std::string overrun = bytes;
  std::uint64_t length = overrun.size();
  for (std::size_t i = 0; i < 8; ++i, length >>= 8) overrun[i] = static_cast<char>(length & 0xFF);
  EXPECT_FALSE(DecodeJournalEntry(overrun));
}

// The rows are found whatever their order in the index (a row written again goes last) and
// however many files that are no reading stand together in the listing.
TEST_F(JournalIndexTest, RowsInAnyOrderAreFound) {
  for (int i = 0; i < 12; ++i) {
    folder_.Write("database/r" + std::to_string(10 + i) + ".srml",
                  Reading("Reader " + std::to_string(i), 30 + i, i % 2 ? "reversed" : "normal"));
    folder_.Write("database/notes " + std::to_string(10 + i) + ".txt", "no reading");
  }
  const std::size_t no_readings = kFiles - kReadings + 12;
  struct Case {
    const char* what;
    const char* sql;  // run on the index after it was made
  };
  const Case cases[] = {
      {"as written", ""},
      {"written the other way round",
       "CREATE TABLE turned AS SELECT * FROM entries ORDER BY file DESC; DELETE FROM entries;"
       " INSERT INTO entries SELECT * FROM turned; DROP TABLE turned;"},
      {"every other row written again",
       "CREATE TABLE again AS SELECT * FROM entries WHERE rowid % 2 = 0;"
       " DELETE FROM entries WHERE rowid % 2 = 0; INSERT INTO entries SELECT * FROM again;"
       " DROP TABLE again;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(Index() + suffix);
    ASSERT_EQ(Started(), kFiles + 24);
    if (*c.sql) RunSql(Index(), c.sql);
    std::vector<std::string> described;
    EXPECT_EQ(Started(&described), no_readings);
    EXPECT_EQ(described, WithoutIndex());
  }
}

// The files of the index in the order its rows come.
std::vector<std::string> RowFiles(const std::string& path) {
  std::vector<std::string> files;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* ask = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT file FROM entries ORDER BY rowid", -1, &ask, nullptr),
            SQLITE_OK);
  while (ask != nullptr && sqlite3_step(ask) == SQLITE_ROW) {
    files.emplace_back(static_cast<const char*>(sqlite3_column_blob(ask, 0)),
                       static_cast<std::size_t>(sqlite3_column_bytes(ask, 0)));
  }
  sqlite3_finalize(ask);
  sqlite3_close(db);
  return files;
}

// A start keeps the rows in the listing's order (a file that is no reading is read again, not
// written again), and a folder whose rows are out of that order by more than the few a start sets
// aside (each row then found by a map of every name), with files gone, added and changed since,
// still gives the journal the files give.
TEST_F(JournalIndexTest, ManyRowsOutOfOrderAreFoundAndAStartKeepsTheOrder) {
  constexpr int kMany = 1300;
  for (int i = 0; i < kMany; ++i) {
    folder_.Write(
        "database/r" + std::to_string(10000 + i) + ".srml",
        Reading("Reader " + std::to_string(i % 97), i % 78, i % 3 ? "normal" : "reversed"));
    if (i % 100 == 0) folder_.Write("database/notes " + std::to_string(i) + ".txt", "no reading");
  }
  const std::size_t no_readings = kFiles - kReadings + kMany / 100;
  ASSERT_EQ(Started(), kFiles + kMany + kMany / 100);
  EXPECT_EQ(RowFiles(Index()), DatabaseFiles(Database()));
  EXPECT_EQ(Started(), no_readings);
  EXPECT_EQ(Started(), no_readings);
  EXPECT_EQ(RowFiles(Index()), DatabaseFiles(Database()));

  RunSql(Index(),
         "CREATE TABLE turned AS SELECT * FROM entries ORDER BY file DESC; DELETE FROM entries;"
         " INSERT INTO entries SELECT * FROM turned; DROP TABLE turned;");
  for (const int gone : {0, 1, 640, 1298, 1299}) {
    std::filesystem::remove(Database() + "r" + std::to_string(10000 + gone) + ".srml");
  }
  for (const int added : {5000, 5001, 20000}) {
    folder_.Write("database/r" + std::to_string(added) + ".srml", Reading("Added", 3, "normal"));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // another time of change
  for (const int changed : {2, 700}) {
    folder_.Write("database/r" + std::to_string(10000 + changed) + ".srml",
                  Reading("Changed", 4, "reversed"));
  }
  std::vector<std::string> described;
  EXPECT_EQ(Started(&described), no_readings + 3 + 2);
  EXPECT_EQ(described, WithoutIndex());
  // The rows of the files gone left the index.
  EXPECT_EQ(RowFiles(Index()).size(), DatabaseFiles(Database()).size());
  std::vector<std::string> again;
  EXPECT_EQ(Started(&again), no_readings);
  EXPECT_EQ(again, WithoutIndex());
}

// The bytes of the index on disk, with its write-ahead journal.
std::uintmax_t IndexBytes(const std::string& path) {
  std::uintmax_t bytes = 0;
  for (const char* suffix : {"", "-wal"}) {
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(path + suffix, absent);
    if (!absent) bytes += size;
  }
  return bytes;
}

// The index's pages and its free ones.
std::pair<std::int64_t, std::int64_t> IndexPages(const std::string& path) {
  sqlite3* db = nullptr;
  std::pair<std::int64_t, std::int64_t> pages{-1, -1};
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  for (auto [sql, into] : {std::pair{"PRAGMA page_count", &pages.first},
                           std::pair{"PRAGMA freelist_count", &pages.second}}) {
    sqlite3_stmt* ask = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &ask, nullptr) == SQLITE_OK &&
        sqlite3_step(ask) == SQLITE_ROW) {
      *into = sqlite3_column_int64(ask, 0);
    }
    sqlite3_finalize(ask);
  }
  sqlite3_close(db);
  return pages;
}

// The index keeps near the size of what it holds: a removal that leaves most of the file unused
// writes it anew (smaller, with every entry kept), one that leaves less than half unused does not,
// and an index left large by an earlier run shrinks at the next start.
TEST_F(JournalIndexTest, TheIndexShrinksAfterMostReadingsGo) {
  constexpr int kMany = 3000;
  const auto name = [](int i) { return "database/r" + std::to_string(10000 + i) + ".srml"; };
  for (int i = 0; i < kMany; ++i) {
    folder_.Write(name(i), Reading("Reader " + std::to_string(i % 97), i % 78, "normal"));
  }
  const std::size_t no_readings = kFiles - kReadings;
  ASSERT_EQ(Started(), kFiles + kMany);
  const std::uintmax_t full = IndexBytes(Index());
  const auto [full_pages, full_free] = IndexPages(Index());
  ASSERT_GT(full_pages, 2 * JournalIndex::kFreePagesAtLeast);

  // Two readings in five gone (the first ones, whose pages empty): the file keeps its pages.
  for (int i = 0; i < kMany * 2 / 5; ++i) std::filesystem::remove(folder_.Path(name(i)));
  std::vector<std::string> described;
  EXPECT_EQ(Started(&described), no_readings);
  EXPECT_EQ(described, WithoutIndex());
  const auto [kept_pages, kept_free] = IndexPages(Index());
  EXPECT_EQ(kept_pages, full_pages);
  EXPECT_GT(kept_free, full_free);

  // All but twelve gone: written anew, a fraction of its size, every entry still taken from it.
  for (int i = kMany * 2 / 5; i < kMany - 12; ++i) std::filesystem::remove(folder_.Path(name(i)));
  EXPECT_EQ(Started(&described), no_readings);
  EXPECT_EQ(described, WithoutIndex());
  const std::uintmax_t small = IndexBytes(Index());
  const auto [small_pages, small_free] = IndexPages(Index());
  EXPECT_LT(small * 5, full) << small << " of " << full;
  EXPECT_LE(small_free * 2, small_pages);
  EXPECT_EQ(Started(), no_readings);

  // Readings removed here and there (two in three) empty the pages they stood on more than they
  // free pages: what the rows take is counted, and the file shrinks as well.
  for (int i = 0; i < kMany - 12; ++i) {
    folder_.Write(name(i), Reading("Reader " + std::to_string(i % 97), i % 78, "normal"));
  }
  ASSERT_EQ(Started(), no_readings + kMany - 12);
  const std::uintmax_t refilled = IndexBytes(Index());
  for (int i = 0; i < kMany; ++i) {
    if (i % 3 != 0) std::filesystem::remove(folder_.Path(name(i)));
  }
  EXPECT_EQ(Started(&described), no_readings);
  EXPECT_EQ(described, WithoutIndex());
  EXPECT_LT(IndexBytes(Index()) * 2, refilled) << IndexBytes(Index()) << " of " << refilled;
  EXPECT_EQ(Started(), no_readings);

  // An index left with most of it unused (its rows removed by a run before this rule, here by
  // hand) shrinks at the next start, which still reads no reading.
  for (int i = 0; i < kMany; ++i) {
    folder_.Write(name(i), Reading("Reader " + std::to_string(i % 97), i % 78, "normal"));
  }
  ASSERT_EQ(Started(), no_readings + kMany);
  const std::uintmax_t again = IndexBytes(Index());
  for (int i = 0; i < kMany; ++i) std::filesystem::remove(folder_.Path(name(i)));
  RunSql(Index(), "DELETE FROM entries WHERE file LIKE 'r1%'");
  ASSERT_EQ(IndexBytes(Index()), again);
  EXPECT_EQ(Started(&described), no_readings);
  EXPECT_EQ(described, WithoutIndex());
  EXPECT_LT(IndexBytes(Index()) * 5, again);
}

// Every field comes back from its bytes: empty, huge, not ASCII, at the ends of their ranges, an
// orientation and an entry name of no usual kind.
TEST(JournalIndexEncodingTest, EveryFieldComesBack) {
  JournalEntry full;
  full.file = "Élodie, Кельтский крест, 2026-12-12 ✓.srml.srml";
  full.SetName(EntryName(full.file));
  full.person = "Élodie Durand";
  full.spread = "Кельтский крест";
  full.date_text = "12-12-2026";
  full.question = "Où vais-je?\nΣοφία";
  full.text = "Read slowly.\n\ncups";
  full.cards = {{0, "blank"}, {16, "reversed"}, {78, "normal"}, {-1, "sideways"}, {5, ""}};
  full.meanings = {"", "Past", "Будущее"};
  full.deck_part = DeckPart::kMinor;
  full.deck = "Celestine";
  full.outcome = Outcome::kDidNot;
  full.rating = 5;
  full.mood = "calm";
  full.tags = {"work", "", "переезд"};
  full.favourite = true;
  full.notes = 1 << 30;
  full.photos = 2;
  full.extra_cards = {{19, "reversed"}, {20, "upright"}};
  full.added_text = "a note\nclarifier\n";
  full.minute = -1000000000;
  full.minute_from_file = true;
  full.file_time_ns = INT64_MAX;
  full.file_change_ns = 1765500000123456789;
  full.file_size = 0;
  JournalEntry huge;
  huge.file = "huge.srml";
  huge.SetName("not the file's own entry name");
  huge.question = std::string(1 << 20, 'q');
  huge.text = std::string(300, '\xC3') + std::string(70000, 'x');
  huge.meanings.assign(200, std::string(129, 'm'));
  huge.cards.assign(200, {77, "normal"});
  huge.minute = INT64_MIN;
  huge.file_time_ns = -1;
  huge.file_size = INT64_MAX;
  const std::pair<const char*, JournalEntry> cases[] = {
      {"nothing set", JournalEntry{}}, {"every field", full}, {"huge", huge}};
  for (const auto& [what, entry] : cases) {
    SCOPED_TRACE(what);
    const std::string bytes = EncodeJournalEntry(entry);
    const std::optional<JournalEntry> back = DecodeJournalEntry(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(Described(*back), Described(entry));
    EXPECT_EQ(back->Name(), entry.Name());
  }
  // Numbers that do not end, or run past 64 bits, and marks out of their range are no entry.
  const std::string empty = EncodeJournalEntry(JournalEntry{});
  JournalEntry carded;
  carded.cards = {{3, "normal"}};
  std::string no_kind = EncodeJournalEntry(carded);
  // The orientation's kind comes after the file, the mark, five texts, the count and the card.
  ASSERT_EQ(no_kind[9], '\0');
  no_kind[9] = '\x04';
  std::string no_mark = empty;
  ASSERT_EQ(no_mark[1], '\x01');  // the entry's name is its file's
  no_mark[1] = '\x02';
  const std::pair<const char*, std::string> spoiled[] = {
      {"a length that does not end", std::string(11, '\x80') + empty.substr(1)},
      {"a length past 64 bits", std::string(9, '\xFF') + '\x02' + empty.substr(1)},
      {"an orientation of no kind", no_kind},
      {"a mark that is neither 0 nor 1", no_mark},
  };
  for (const auto& [what, bytes] : spoiled) EXPECT_FALSE(DecodeJournalEntry(bytes)) << what;
}

// A first reading tells its entries in batches that grow, each before the reading ends, in the
// list's order and at the places the journal keeps them; the index is written only afterwards
// (StorePending), and a start after that reads no file.
TEST(JournalFirstReadingTest, EntriesComeInBatchesAndTheIndexIsWrittenAfter) {
  test::TempFolder folder;
  constexpr int kReadings = 1000;
  for (int i = 0; i < kReadings; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "database/r%04d.srml", i);
    folder.Write(name, Reading("P" + std::to_string(i % 7), i % 78, "normal"));
  }
  folder.Write("database/notes.txt", "no reading");
  const std::string database = folder.Path("database/");
  const std::string index = folder.Path(std::string(kJournalIndexFile));
  const auto read_with_index = [&] {
    Journal journal(database);
    journal.UseIndex(index);
    journal.Refresh();
    return journal.FilesReadLastRefresh();
  };
  for (const bool store : {false, true}) {
    SCOPED_TRACE(store ? "stored afterwards" : "never stored");
    std::filesystem::remove_all(std::filesystem::path(index).parent_path());
    Journal journal(database);
    journal.UseIndex(index);
    std::vector<std::size_t> batches;
    std::vector<const JournalEntry*> told;
    Journal::ReadAlong along;
    along.store_later = true;
    along.made = [&](std::vector<JournalEntry*> made) {
      batches.push_back(made.size());
      told.insert(told.end(), made.begin(), made.end());
      // Nothing is the journal's yet: the entries come before the reading ends.
      EXPECT_TRUE(journal.Entries().empty());
    };
    EXPECT_TRUE(journal.Refresh(along));
    EXPECT_EQ(batches, (std::vector<std::size_t>{256, 256, 489}));
    const JournalEntries entries = journal.Entries();
    ASSERT_EQ(told.size(), entries.size());
    for (std::size_t i = 0; i < told.size(); ++i) ASSERT_EQ(told[i], &entries[i]) << i;
    if (store) journal.StorePending();
    // What a later start reads: every file where the index was not written yet; after, only the
    // file that is no reading (read again for its reason, as always).
    EXPECT_EQ(read_with_index(), store ? 1u : kReadings + 1u);
  }
  // A later refresh of a journal whose index waits writes it first (nothing is lost).
  std::filesystem::remove_all(std::filesystem::path(index).parent_path());
  {
    Journal journal(database);
    journal.UseIndex(index);
    Journal::ReadAlong along;
    along.store_later = true;
    journal.Refresh(along);
    journal.Refresh();
  }
  EXPECT_EQ(read_with_index(), 1u);
}

// From the index, the first files are told while its rows are still looked up, each told once and
// final, in the listing's order; a row written again later (out of that order) holds back its file
// and those after it until the pass ends. The entries are those of a lookup in one pass, and the
// journal told them as it read them is the journal the files give.
TEST(JournalFirstReadingTest, FromTheIndexTheFirstEntriesComeBeforeEveryRowIsRead) {
  test::TempFolder folder;
  constexpr std::size_t kReadings = 1500;
  for (std::size_t i = 0; i < kReadings; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "database/r%04zu.srml", i);
    folder.Write(name, Reading("P" + std::to_string(i % 7), static_cast<int>(i % 78), "normal"));
  }
  const std::string database = folder.Path("database/");
  const std::string index = folder.Path(std::string(kJournalIndexFile));
  const auto start = [&] {
    Journal journal(database);
    journal.UseIndex(index);
    journal.Refresh();
  };
  struct Case {
    const char* what;
    const char* sql;        // run on the index after it was made
    std::size_t held_back;  // the file whose row is out of order: nothing from it on told early
  };
  const Case cases[] = {
      {"as written", "", kReadings},
      {"a row written again",
       "UPDATE entries SET rowid = 100000"
       " WHERE file = CAST('r0900.srml' AS BLOB);",
       900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(std::filesystem::path(index).parent_path());
    start();
    if (*c.sql) RunSql(index, c.sql);
    std::vector<JournalIndex::Stored> stored_whole, stored;
    std::vector<JournalEntry> whole, entries;
    {
      std::vector<DatabaseFile> files = DatabaseFileStates(database);
      JournalIndex kept(index);
      whole = kept.Lookup(files, stored_whole);
    }
    std::vector<DatabaseFile> files = DatabaseFileStates(database);
    std::vector<std::size_t> told;
    std::vector<std::string> names_told;
    {
      JournalIndex kept(index);
      EXPECT_TRUE(kept.Lookup(files, stored, entries, [&](std::size_t decided) {
        for (std::size_t at = told.empty() ? 0 : told.back(); at < decided; ++at) {
          names_told.push_back(entries[at].file);
        }
        told.push_back(decided);
      }));
    }
    ASSERT_GE(told.size(), 2u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_GT(told.front(), 0u);
    EXPECT_LE(told[told.size() - 2], c.held_back);
    EXPECT_LT(told[told.size() - 2], kReadings);
    EXPECT_EQ(told.back(), kReadings);
    ASSERT_EQ(names_told.size(), kReadings);
    for (std::size_t at = 0; at < kReadings; ++at) {
      char name[32];
      std::snprintf(name, sizeof name, "r%04zu.srml", at);
      ASSERT_EQ(names_told[at], name);
    }
    EXPECT_EQ(stored, stored_whole);
    ASSERT_EQ(entries.size(), whole.size());
    for (std::size_t at = 0; at < whole.size(); ++at) {
      ASSERT_EQ(Described(entries[at]), Described(whole[at])) << at;
    }
    // The journal told its entries as the rows came: the same as the files give, none read.
    Journal journal(database);
    journal.UseIndex(index);
    std::size_t batches = 0;
    Journal::ReadAlong along;
    along.made = [&](std::vector<JournalEntry*>) { ++batches; };
    journal.Refresh(along);
    EXPECT_GE(batches, 2u);
    EXPECT_EQ(journal.FilesReadLastRefresh(), 0u);
    Journal without(database);
    without.Refresh();
    EXPECT_EQ(Described(journal), Described(without));
  }
}

}  // namespace
}  // namespace sibylon
