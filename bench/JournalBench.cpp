// Budgets of the Journal page, measured here and never asserted: the first showing of 10,000
// readings under 1 s (also with notes), a later showing (nothing changed) under 100 ms, one
// keystroke of the search under 30 ms at 10,000 and under 200 ms at 100,000, the statistics under
// 100 ms at 10,000, a note added in a 10,000-reading journal and found by search under 100 ms.
// The databases are written once per size into a temporary folder and removed at the end.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "RealisticReadings.h"
#include "base/TextLines.h"
#include "database/Journal.h"
#include "database/JournalSearch.h"
#include "database/JournalStatistics.h"
#include "deck/CardCatalogue.h"
#include "srml/StoredReading.h"

namespace sibylon {
namespace {

using bench::RealisticReading;

// A database folder of `size` readings (with what a user adds to them, where asked) with its
// journal refreshed once, kept for all benchmarks.
struct Database {
  std::string folder;
  Journal journal;
  std::vector<std::string> files;

  Database(int size, bool additions) : folder(MakeFolder()), journal(folder) {
    std::mt19937 random(static_cast<unsigned>(size));
    for (int i = 0; i < size; ++i) {
      std::string file;
      const Lines lines = RealisticReading(random, i, file, additions);
      files.push_back(file);
      // A plain write: the atomic save's sync per file would make the setup take minutes.
      std::ofstream(folder + file, std::ios::binary) << JoinLines(lines);
    }
    journal.Refresh();
  }
  ~Database() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  static std::string MakeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sibylon-journal-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern + "/";
  }
};

Database& DatabaseOf(int size, bool additions = false) {
  static std::map<std::pair<int, bool>, std::unique_ptr<Database>> databases;
  auto& database = databases[{size, additions}];
  if (!database) database = std::make_unique<Database>(size, additions);
  return *database;
}

std::vector<std::string> Titles() {
  std::vector<std::string> titles(kCardCount);
  for (int card = 0; card < kCardCount; ++card) {
    titles[static_cast<std::size_t>(card)] = "Card " + std::to_string(card);
  }
  titles[0] = "Blank";
  titles[1] = "The Fool";
  titles[2] = "The Magician";
  titles[16] = "The Tower";
  titles[23] = "Ace of Wands";
  titles[37] = "Ace of Cups";
  return titles;
}

// The first showing: a journal that has read nothing yet (the files in the OS cache).
void BM_FirstShowing(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0))).folder;
  std::size_t unreadable = 0;
  for (auto _ : state) {
    Journal journal(folder);
    benchmark::DoNotOptimize(journal.Refresh());
    state.PauseTiming();
    unreadable = 0;
    for (const JournalEntry& entry : journal.Entries()) unreadable += entry.readable ? 0 : 1;
    state.ResumeTiming();
  }
  state.counters["unreadable"] = static_cast<double>(unreadable);
}
BENCHMARK(BM_FirstShowing)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_FirstShowing)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);
BENCHMARK(BM_FirstShowing)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The first showing of a journal whose readings hold notes, tags, moods and outcomes.
void BM_FirstShowingWithNotes(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0)), true).folder;
  for (auto _ : state) {
    Journal journal(folder);
    benchmark::DoNotOptimize(journal.Refresh());
  }
}
BENCHMARK(BM_FirstShowingWithNotes)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// A note added to one reading of the journal and found by the search: the note written into the
// reading's file (atomically, synced), that file read again with its haystack, one keystroke of
// the search for the note's word.
void BM_NoteAddedAndFound(benchmark::State& state) {
  Database& database = DatabaseOf(static_cast<int>(state.range(0)), true);
  Journal& journal = database.journal;
  const std::vector<std::string> titles = Titles();
  journal.Haystacks(titles);
  int n = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    const std::string& file =
        database.files[static_cast<std::size_t>(n * 7919) % database.files.size()];
    const std::string word = "zqxnote" + std::to_string(n++);
    StoredReading reading = StoredReading::Read(database.folder + file);
    reading.Apply(reading.AddNote("Seen again: " + word, ""));
    journal.RefreshFile(file);
    JournalQuery query;
    query.text = word;
    found = FilterJournal(journal.Entries(), journal.Haystacks(titles), query).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_NoteAddedAndFound)
    ->Arg(10000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// A later showing: the folder as the journal last read it.
void BM_LaterShowing(benchmark::State& state) {
  Journal& journal = DatabaseOf(static_cast<int>(state.range(0))).journal;
  for (auto _ : state) benchmark::DoNotOptimize(journal.Refresh());
}
BENCHMARK(BM_LaterShowing)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// Making the haystacks once after a refresh (paid by the first keystroke after a change).
void BM_Haystacks(benchmark::State& state) {
  const std::vector<JournalEntry>& entries =
      DatabaseOf(static_cast<int>(state.range(0))).journal.Entries();
  const std::vector<std::string> titles = Titles();
  for (auto _ : state) {
    std::vector<std::string> haystacks;
    haystacks.reserve(entries.size());
    for (const JournalEntry& entry : entries) haystacks.push_back(SearchHaystack(entry, titles));
    benchmark::DoNotOptimize(haystacks.data());
  }
}
BENCHMARK(BM_Haystacks)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// One keystroke in the search field: the haystacks are already made.
void BM_Keystroke(benchmark::State& state) {
  Journal& journal = DatabaseOf(static_cast<int>(state.range(0))).journal;
  const std::vector<std::string>& haystacks = journal.Haystacks(Titles());
  JournalQuery query;
  query.text = "tow";
  std::size_t shown = 0;
  for (auto _ : state) {
    const std::vector<std::size_t> found = FilterJournal(journal.Entries(), haystacks, query);
    shown = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_Keystroke)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The statistics of every entry (no filter set).
void BM_Statistics(benchmark::State& state) {
  const std::vector<JournalEntry>& entries =
      DatabaseOf(static_cast<int>(state.range(0))).journal.Entries();
  std::vector<std::size_t> shown(entries.size());
  std::iota(shown.begin(), shown.end(), std::size_t{0});
  for (auto _ : state) {
    const JournalStatistics stats = ComputeJournalStatistics(entries, shown);
    benchmark::DoNotOptimize(stats.readings);
  }
}
BENCHMARK(BM_Statistics)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

}  // namespace
}  // namespace sibylon
