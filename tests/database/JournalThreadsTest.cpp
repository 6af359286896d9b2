// The journal as the Journal page uses it across threads: read for the first time on a worker
// while the window's thread makes texts of its own, then followed from the window's thread; a
// search on its thread while the window's thread reads the same entries. Run under
// ThreadSanitizer too (scripts/test-tsan.sh).

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/TextReplace.h"
#include "database/Journal.h"
#include "database/JournalEntry.h"
#include "database/JournalIndex.h"
#include "database/JournalReadAhead.h"
#include "database/JournalSearch.h"
#include "database/ReadingsDatabase.h"
#include "deck/CardCatalogue.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

const char* const kPeople[] = {"Anna", "Boris", "Celia", "Dmitri"};

std::string Reading(const std::string& person, int day) {
  return "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nOne Card\r\n"
         "[/SPREAD]\r\n[PERSON]\r\n" +
         person + "\r\n[/PERSON]\r\n[DATETIME]\r\n2008-01-" + (day < 10 ? "0" : "") +
         std::to_string(day) +
         "\r\n[/DATETIME]\r\n[QUESTION]\r\nWhat comes?<br />\r\n[/QUESTION]\r\n[CARDS]\r\n1\r\n"
         "[/CARDS]\r\n[FORTUNE]\r\n16\r\n[/FORTUNE]\r\n[MIRRORS]\r\nnormal\r\n[/MIRRORS]\r\n"
         "[/SRML]\r\n";
}

std::vector<std::string> Titles() { return std::vector<std::string>(kCardCount, "card"); }

TEST(JournalThreadsTest, ReadOnAWorkerThenFollowedOnTheWindowsThread) {
  test::TempFolder folder;
  constexpr int kReadings = 600;
  for (int i = 0; i < kReadings; ++i) {
    folder.Write("database/r" + std::to_string(i) + ".srml", Reading(kPeople[i % 4], 1 + i % 28));
  }
  Journal journal(folder.Path("database/"));
  journal.UseIndex(folder.Path("journal-index.sqlite"));
  std::atomic<std::size_t> last_total{0};
  bool changed = false;
  std::thread worker([&] {
    changed = journal.Refresh([&](std::size_t, std::size_t total) { last_total = total; });
  });
  // The window's thread meanwhile makes texts of the same names (the pane, the choices).
  std::size_t wrong = 0;
  for (int i = 0; i < 20000; ++i) {
    const SharedText text(kPeople[i % 4]);
    if (text.str() != kPeople[i % 4]) ++wrong;
  }
  worker.join();
  EXPECT_EQ(wrong, 0u);
  EXPECT_TRUE(changed);
  EXPECT_EQ(last_total, std::size_t{kReadings});
  ASSERT_EQ(journal.Entries().size(), std::size_t{kReadings});

  // The watch the worker began tells the window's thread of a reading added and one written anew.
  folder.Write("database/new.srml", Reading("Eva", 2));
  folder.Write("database/r7.srml", Reading("Farid", 3));
  EXPECT_TRUE(journal.Refresh());
  EXPECT_EQ(journal.Entries().size(), std::size_t{kReadings + 1});
  EXPECT_EQ(journal.FilesReadLastRefresh(), 2u);

  // A search on its thread while the window's thread searches the same entries.
  const JournalEntries entries = journal.Entries();
  const JournalHaystacks haystacks = journal.Haystacks(Titles());
  JournalQuery query;
  query.text = "boris";
  std::vector<std::size_t> there;
  std::thread search([&] { there = FilterJournal(entries, haystacks, query); });
  const std::vector<std::size_t> here = FilterJournal(entries, haystacks, query);
  search.join();
  EXPECT_EQ(here.size(), std::size_t{kReadings / 4});
  EXPECT_EQ(there, here);
}

// A first reading of a large folder reads its files side by side (JournalReadAhead): the entries,
// their order and what is said of the files that are no readings are those of the files read one
// by one, whatever kind of file stands where among them.
TEST(JournalThreadsTest, FilesReadSideBySideGiveTheEntriesReadOneByOne) {
  test::TempFolder folder;
  const std::string reading = Reading("Anna", 5);
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = reading;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Kinds of files, taken in turn by ever more files than are read side by side from.
  const std::vector<std::string> kinds = {
      reading,
      "no reading at all",
      "",
      with("[CARDS]\r\n1", "[CARDS]\r\n3"),  // counts more cards than it holds
      with("[CARDS]\r\n1", "[CARDS]\r\nmany"),
      with("What comes?", "Caf&eacute; &mdash; <b>th\xE9</b> &hellip;"),  // no UTF-8 around
      with("What comes?", "&laquo;oui&raquo;\r&#233;t&#xE9; &unknown; AT&T"),
      with("2008-01-05", "2008-02-31"),  // no date: the file's time stands in
      with("Anna", std::string("An\0na", 6)),
      ReplaceAll(reading, "\r\n", "\n"),
  };
  constexpr std::size_t kFiles = 3 * JournalReadAhead::kSideBySideFrom + 5;
  for (std::size_t i = 0; i < kFiles; ++i) {
    const std::string name = i % 11 == 0   ? "r" + std::to_string(i) + ".srml.srml"
                             : i % 13 == 0 ? "r" + std::to_string(i) + ".txt"
                                           : "r" + std::to_string(i) + ".srml";
    folder.Write("database/" + name, kinds[i % kinds.size()]);
  }
  std::filesystem::create_symlink(folder.Path("database/r1.srml"),
                                  folder.Path("database/link.srml"));
  const std::string database = folder.Path("database/");
  Journal journal(database);
  EXPECT_TRUE(journal.Refresh());
  const JournalEntries entries = journal.Entries();
  const std::vector<DatabaseFile> files = DatabaseFileStates(database);
  ASSERT_EQ(entries.size(), kFiles + 1);
  ASSERT_EQ(files.size(), entries.size());
  std::size_t unreadable = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::optional<JournalEntry> one = ReadJournalEntry(database, files[i]);
    ASSERT_TRUE(one) << files[i].name;
    EXPECT_EQ(EncodeJournalEntry(entries[i]), EncodeJournalEntry(*one)) << files[i].name;
    EXPECT_EQ(entries[i].readable, one->readable) << files[i].name;
    EXPECT_EQ(entries[i].problem.get().Text(), one->problem.get().Text()) << files[i].name;
    unreadable += one->readable ? 0 : 1;
  }
  // Every kind was there.
  EXPECT_GT(unreadable, kFiles / 4);
  EXPECT_LT(unreadable, kFiles * 3 / 4);
}

}  // namespace
}  // namespace sibylon
