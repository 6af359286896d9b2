// The journal as the Journal page uses it across threads: read for the first time on a worker
// while the window's thread makes texts of its own, then followed from the window's thread; a
// search on its thread while the window's thread reads the same entries. Run under
// ThreadSanitizer too (scripts/test-tsan.sh).

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "database/Journal.h"
#include "database/JournalEntry.h"
#include "database/JournalSearch.h"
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

}  // namespace
}  // namespace sibylon
