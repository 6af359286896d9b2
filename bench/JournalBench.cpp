// Budgets of the Journal page, measured here and never asserted: the first showing of 10,000
// readings under 1 s (also with notes), a later showing (nothing changed) under 100 ms, one
// keystroke of the search under 30 ms at 10,000 and under 200 ms at 100,000, the statistics under
// 100 ms at 10,000, a note added in a 10,000-reading journal and found by search under 100 ms.
// The databases are written once per size into a temporary folder and removed at the end.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

#include "ProcessCpu.h"
#include "RealisticReadings.h"
#include "base/TextLines.h"
#include "database/Journal.h"
#include "database/JournalIndex.h"
#include "database/JournalSearch.h"
#include "database/JournalStatistics.h"
#include "database/ReadingsDatabase.h"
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
    std::string xfiles = folder;
    xfiles.pop_back();
    std::filesystem::remove_all(xfiles + "-xfiles", ignored);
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

// The floors, measured in the same run on the same folder: reading every file once (one listing,
// each file opened and read whole), and asking every file's state once (one listing, one stat).
template <typename PerFile>
std::size_t EveryFile(const std::string& folder, PerFile per_file) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) throw std::runtime_error("opendir failed");
  std::size_t files = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    per_file(::dirfd(dir), entry->d_name);
    ++files;
  }
  ::closedir(dir);
  return files;
}

using bench::ProcessCpuMs;

void BM_FloorReadEveryFile(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0))).folder;
  std::vector<char> buffer(1 << 20);
  std::size_t bytes = 0;
  double cpu = 0;
  for (auto _ : state) {
    const double cpu_before = ProcessCpuMs();
    bytes = 0;
    EveryFile(folder, [&](int dir, const char* name) {
      const int fd = ::openat(dir, name, O_RDONLY | O_CLOEXEC);
      if (fd < 0) return;
      for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
        bytes += static_cast<std::size_t>(got);
      }
      ::close(fd);
    });
    cpu += ProcessCpuMs() - cpu_before;
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FloorReadEveryFile)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

void BM_FloorStatEveryFile(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0))).folder;
  for (auto _ : state) {
    EveryFile(folder, [](int dir, const char* name) {
      struct stat info {};
      benchmark::DoNotOptimize(::fstatat(dir, name, &info, 0));
    });
  }
}
BENCHMARK(BM_FloorStatEveryFile)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The resident memory of the process, in bytes.
double ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The bytes the allocator has handed out and not had back: from its heap, and the large blocks it
// maps by themselves (a vector of 100,000 entries is one of them).
double HeapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// What a journal of the folder adds to the memory once read, and what a second showing (nothing
// changed) adds to that, beside the files' own bytes: as the heap in use (what is kept) and as
// the resident memory (what the process holds, the listing's passing peak included).
void BM_Memory(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0))).folder;
  double added = 0, again = 0, resident = 0, resident_again = 0;
  std::size_t bytes = 0;
  EveryFile(folder, [&](int dir, const char* name) {
    struct stat info {};
    if (::fstatat(dir, name, &info, 0) == 0) bytes += static_cast<std::size_t>(info.st_size);
  });
  for (auto _ : state) {
    const double before = HeapInUse(), resident_before = ResidentBytes();
    Journal journal(folder);
    journal.Refresh();
    const double read = HeapInUse(), resident_read = ResidentBytes();
    journal.Refresh();
    added = read - before;
    again = HeapInUse() - read;
    resident = resident_read - resident_before;
    resident_again = ResidentBytes() - resident_read;
  }
  state.counters["heap_MB"] = added / 1e6;
  state.counters["heap_again_MB"] = again / 1e6;
  state.counters["rss_MB"] = resident / 1e6;
  state.counters["rss_again_MB"] = resident_again / 1e6;
  state.counters["files_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["entry_bytes"] = static_cast<double>(sizeof(JournalEntry));
}
BENCHMARK(BM_Memory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string IndexOf(const std::string& folder);

// The same for a journal taken from its index at a start with the folder unchanged (the index's
// own memory, its mapped file and its page cache, included in the resident bytes).
void BM_MemoryFromIndex(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0))).folder;
  const std::string index = IndexOf(folder);
  {
    Journal made(folder);
    made.UseIndex(index);
    made.Refresh();
  }
  ::malloc_trim(0);  // what making the index left behind is not counted
  double added = 0, resident = 0;
  std::size_t read = 0;
  for (auto _ : state) {
    const double before = HeapInUse(), resident_before = ResidentBytes();
    Journal journal(folder);
    journal.UseIndex(index);
    journal.Refresh();
    added = HeapInUse() - before;
    resident = ResidentBytes() - resident_before;
    read = journal.FilesReadLastRefresh();
  }
  state.counters["heap_MB"] = added / 1e6;
  state.counters["rss_MB"] = resident / 1e6;
  state.counters["files_read"] = static_cast<double>(read);
}
BENCHMARK(BM_MemoryFromIndex)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The first showing: a journal that has read nothing yet (the files in the OS cache). What the
// user waits for ends with the entries there; the journal is put away at the end of the program,
// not here (`cpu_ms`: the process's CPU time, every thread's, for the showing).
void BM_FirstShowing(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0))).folder;
  std::size_t unreadable = 0;
  double cpu = 0;
  for (auto _ : state) {
    const double cpu_before = ProcessCpuMs();
    auto journal = std::make_unique<Journal>(folder);
    benchmark::DoNotOptimize(journal->Refresh());
    state.PauseTiming();
    cpu += ProcessCpuMs() - cpu_before;
    unreadable = 0;
    for (const JournalEntry& entry : journal->Entries()) unreadable += entry.readable ? 0 : 1;
    journal.reset();
    state.ResumeTiming();
  }
  state.counters["unreadable"] = static_cast<double>(unreadable);
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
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

// The index kept beside a folder (in a folder of its own, as xfiles/ is beside database/).
std::string IndexOf(const std::string& folder) {
  std::string index = folder;
  index.pop_back();
  return index + "-xfiles/journal-index.sqlite";
}

void RemoveIndex(const std::string& index) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(index + suffix);
}

// The first showing at a start with the folder unchanged since the index was written: no reading
// file is read. The entries told as a view that shows them as they come has them
// (`first_batch_ms`: the first of them).
void BM_FirstShowingFromIndex(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0))).folder;
  const std::string index = IndexOf(folder);
  {
    Journal made(folder);
    made.UseIndex(index);
    made.Refresh();
  }
  std::size_t read = 0, entries = 0;
  double first_batch = 0;
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    auto journal = std::make_unique<Journal>(folder);
    journal->UseIndex(index);
    Journal::ReadAlong along;
    first_batch = -1;
    along.made = [&](std::vector<JournalEntry*> made) {
      if (first_batch < 0) {
        first_batch = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      }
      benchmark::DoNotOptimize(made.data());
    };
    benchmark::DoNotOptimize(journal->Refresh(along));
    // What the user waits for ends with the entries shown; the journal is put away at the end of
    // the program, not here.
    state.PauseTiming();
    read = journal->FilesReadLastRefresh();
    entries = journal->Entries().size();
    journal.reset();
    state.ResumeTiming();
  }
  state.counters["files_read"] = static_cast<double>(read);
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["first_batch_ms"] = first_batch;
}
BENCHMARK(BM_FirstShowingFromIndex)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// Readings removed from the index of a large journal, in one refresh (the rows' removal and, where
// it leaves more than half of the file unused, the index written anew): the argument is the share
// of the readings removed, in tenths. The index is copied anew for every run.
void BM_IndexRowsRemoved(benchmark::State& state) {
  const Database& database = DatabaseOf(100000);
  const std::string index = IndexOf(database.folder);
  if (!std::filesystem::exists(index)) {
    Journal made(database.folder);
    made.UseIndex(index);
    made.Refresh();
  }
  const std::string copy = index + ".copy";
  const std::size_t removed = database.files.size() * static_cast<std::size_t>(state.range(0)) / 10;
  const std::vector<std::string> gone(
      database.files.begin(), database.files.begin() + static_cast<std::ptrdiff_t>(removed));
  double before = 0, after = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveIndex(copy);
    std::filesystem::copy_file(index, copy);
    auto kept = std::make_unique<JournalIndex>(copy);
    // As at a start: every row read once.
    std::vector<DatabaseFile> files = DatabaseFileStates(database.folder);
    std::vector<JournalIndex::Stored> stored;
    benchmark::DoNotOptimize(kept->Lookup(files, stored));
    before = static_cast<double>(std::filesystem::file_size(copy));
    state.ResumeTiming();
    kept->Store({}, gone);
    state.PauseTiming();
    kept.reset();  // closed: the write-ahead journal copied back and removed
    after = static_cast<double>(std::filesystem::file_size(copy));
    state.ResumeTiming();
  }
  RemoveIndex(copy);
  state.counters["removed"] = static_cast<double>(removed);
  state.counters["index_MB_before"] = before / 1e6;
  state.counters["index_MB_after"] = after / 1e6;
}
BENCHMARK(BM_IndexRowsRemoved)
    ->Arg(4)
    ->Arg(6)
    ->Arg(9)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The first showing ever: every file read, and the index made from them.
void BM_FirstShowingMakingIndex(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0))).folder;
  const std::string index = IndexOf(folder);
  for (auto _ : state) {
    state.PauseTiming();
    RemoveIndex(index);
    state.ResumeTiming();
    Journal journal(folder);
    journal.UseIndex(index);
    benchmark::DoNotOptimize(journal.Refresh());
  }
  state.counters["index_MB"] = static_cast<double>(std::filesystem::file_size(index)) / 1e6;
}
BENCHMARK(BM_FirstShowingMakingIndex)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The same as a view that shows the entries as they come has it: the entries told in batches
// (`first_batch_ms`: the first of them), every entry there (`entries_ms`), the index written after
// them (the time).
void BM_FirstShowingToldMakingIndexAfter(benchmark::State& state) {
  const std::string& folder = DatabaseOf(static_cast<int>(state.range(0))).folder;
  const std::string index = IndexOf(folder);
  double first_batch = 0, entries = 0;
  std::size_t batches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveIndex(index);
    state.ResumeTiming();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto since = [&] {
      return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    Journal journal(folder);
    journal.UseIndex(index);
    Journal::ReadAlong along;
    along.store_later = true;
    batches = 0;
    along.made = [&](std::vector<JournalEntry*> made) {
      if (batches++ == 0) first_batch = since();
      benchmark::DoNotOptimize(made.data());
    };
    benchmark::DoNotOptimize(journal.Refresh(along));
    entries = since();
    journal.StorePending();
  }
  state.counters["first_batch_ms"] = first_batch;
  state.counters["entries_ms"] = entries;
  state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_FirstShowingToldMakingIndexAfter)
    ->Arg(1000)
    ->Arg(10000)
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

// A later showing after one reading of the folder was written anew by another program (a sync):
// the journal reads that one file again (where the folder is watched, it looks at nothing else).
void BM_OneFileChanged(benchmark::State& state) {
  Database& database = DatabaseOf(static_cast<int>(state.range(0)));
  Journal& journal = database.journal;
  journal.Haystacks(Titles());
  std::mt19937 random(7);
  int n = 0;
  std::size_t read = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string& file =
        database.files[static_cast<std::size_t>(n * 7919) % database.files.size()];
    std::string ignored;
    std::ofstream(database.folder + file, std::ios::binary)
        << JoinLines(RealisticReading(random, n++, ignored, false));
    state.ResumeTiming();
    benchmark::DoNotOptimize(journal.Refresh());
    read = journal.FilesReadLastRefresh();
  }
  state.counters["files_read"] = static_cast<double>(read);
}
BENCHMARK(BM_OneFileChanged)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// A later showing after another program added one reading, or removed the one it added, in turn:
// the journal reads that one file, or drops its entry (the others stay where they are).
void BM_OneFileAddedOrRemoved(benchmark::State& state) {
  Database& database = DatabaseOf(static_cast<int>(state.range(0)));
  Journal& journal = database.journal;
  journal.Haystacks(Titles());
  std::mt19937 random(5);
  int n = 0;
  // Among the others in the list's order, not at its end.
  const std::string added = database.folder + "Lena, Three Cards, added.srml";
  for (auto _ : state) {
    state.PauseTiming();
    bench::AddOrRemoveInTurn(random, n++, added);
    state.ResumeTiming();
    benchmark::DoNotOptimize(journal.Refresh());
  }
  std::filesystem::remove(added);
  journal.Refresh();
  state.counters["entries"] = static_cast<double>(journal.Entries().size());
}
BENCHMARK(BM_OneFileAddedOrRemoved)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// Making the haystacks once after a refresh (paid by the first keystroke after a change).
void BM_Haystacks(benchmark::State& state) {
  const JournalEntries entries = DatabaseOf(static_cast<int>(state.range(0))).journal.Entries();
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
  const JournalHaystacks haystacks = journal.Haystacks(Titles());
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
  const JournalEntries entries = DatabaseOf(static_cast<int>(state.range(0))).journal.Entries();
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

// The p-values of every card against chance, counted again on every filter of the statistics and
// every change the card library follows: a journal of `state.range(0)` three-card readings from
// the whole deck, each card near its expected count, one well above.
void BM_MoreThanChance(benchmark::State& state) {
  const std::int64_t cards = 3 * state.range(0);
  DealtByPart dealt{};
  dealt[static_cast<std::size_t>(DeckPart::kAll)] = cards;
  std::array<int, kCardCount> counts{};
  for (int card = 1; card < kCardCount; ++card) {
    counts[static_cast<std::size_t>(card)] = static_cast<int>(cards / 78 + card % 7 - 3);
  }
  counts[5] += static_cast<int>(cards / 780);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoreThanChanceP(dealt, counts));
  }
}
BENCHMARK(BM_MoreThanChance)->Arg(3000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sibylon
