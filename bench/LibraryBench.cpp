// Budgets of the card library, measured here and never asserted: the library shown with 10,000
// stored readings under 300 ms, one card's history over 10,000 readings under 30 ms; one reading
// added, removed or changed while the library is open costs about what the Journal page's own
// update of that one file costs.
// Run as build/bench/sibylon_library_bench (offscreen unless a display is asked for).

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>

#include "RealisticReadings.h"
#include "base/TextLines.h"
#include "database/Journal.h"
#include "database/JournalStatistics.h"
#include "deck/CardCatalogue.h"
#include "deck/CardTitles.h"
#include "ui/database/JournalPage.h"
#include "ui/database/ReadingEdits.h"
#include "ui/library/CardLibraryDialog.h"
#include "ui/services/JournalService.h"

namespace sibylon {
namespace {

const char* const kSpreads[] = {"Card of the Day", "Three Cards", "Celtic Cross", "Horseshoe"};
const int kSpreadCards[] = {1, 3, 10, 7};

// A stored reading as a deal writes it, over five years.
Lines StoredReading(std::mt19937& random) {
  const auto pick = [&random](int count) { return static_cast<int>(random() % count); };
  const int spread = pick(4);
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d, %02d-%02d", 2021 + pick(5), 1 + pick(12),
                1 + pick(28), pick(24), pick(60));
  Lines lines = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]",
                 "[SPREAD]",
                 kSpreads[spread],
                 "[/SPREAD]",
                 "[PERSON]",
                 "Anna",
                 "[/PERSON]",
                 "[DATETIME]",
                 date,
                 "[/DATETIME]",
                 "[QUESTION]",
                 "What now?<br />",
                 "[/QUESTION]",
                 "[CARDS]",
                 std::to_string(kSpreadCards[spread]),
                 "[/CARDS]",
                 "[MEANINGS]"};
  for (int i = 1; i <= kSpreadCards[spread]; ++i) lines.push_back("Position " + std::to_string(i));
  lines.push_back("[/MEANINGS]");
  std::vector<int> deck(kCardCount - 1);
  std::iota(deck.begin(), deck.end(), 1);
  std::shuffle(deck.begin(), deck.end(), random);
  lines.push_back("[FORTUNE]");
  for (int i = 0; i < kSpreadCards[spread]; ++i)
    lines.push_back(std::to_string(deck[static_cast<std::size_t>(i)]));
  lines.push_back("[/FORTUNE]");
  lines.push_back("[MIRRORS]");
  for (int i = 0; i < kSpreadCards[spread]; ++i) lines.push_back(pick(3) ? "normal" : "reversed");
  lines.insert(lines.end(), {"[/MIRRORS]", "[/SRML]"});
  return lines;
}

// The shipped data with `readings` stored readings, made once.
struct Library {
  QTemporaryDir dir;
  std::string root;
  int count;
  explicit Library(int readings) : root(dir.path().toStdString() + "/"), count(readings) {
    const QString data = QStringLiteral(SIBYLON_DATA);
    for (const QString& folder :
         {QStringLiteral("descriptions"), QStringLiteral("titles"), QStringLiteral("spreads"),
          QStringLiteral("cards/Celestine/normal"), QStringLiteral("cards/Celestine/reversed")}) {
      QDir(dir.path()).mkpath(folder);
      for (const QString& file : QDir(data + "/" + folder).entryList(QDir::Files)) {
        QFile::copy(data + "/" + folder + "/" + file, dir.path() + "/" + folder + "/" + file);
      }
    }
    QDir(dir.path()).mkpath(QStringLiteral("database"));
    std::mt19937 random(42);
    for (int i = 0; i < readings; ++i) {
      // A plain write: the atomic save's sync per file would make the setup take minutes.
      std::ofstream(root + "database/Reading " + std::to_string(i) + ".srml", std::ios::binary)
          << JoinLines(StoredReading(random));
    }
  }
  LibrarySources Sources() const {
    LibrarySources sources;
    sources.app_root = root;
    sources.language = "en";
    TitleSet set = InitialTitleSet();
    LoadTitleSet(root + "titles/default.txt", set);
    const CardTitleList titles = ComposeCardTitleList(set);
    sources.titles = [titles] { return titles; };
    sources.decks = [] { return std::vector<std::string>{"Celestine"}; };
    sources.deck = [] { return std::optional<std::string>("Celestine"); };
    sources.description_set = [] { return std::optional<std::string>("English Complete"); };
    return sources;
  }
};

Library& LibraryOf(int readings) {
  static std::map<int, std::unique_ptr<Library>> libraries;
  auto& library = libraries[readings];
  if (!library) library = std::make_unique<Library>(readings);
  return *library;
}

// The heap in use (the allocator's blocks and its mapped ones), in MB.
double HeapMegabytes() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

// The library first shown: its journal reads every file (in the system's cache), the statistics
// with every card's detail, the list with the thumbnails, the first card's page. `added_MB`: the
// heap the open library holds.
void BM_LibraryFirstShown(benchmark::State& state) {
  Library& library = LibraryOf(static_cast<int>(state.range(0)));
  double added = 0;
  for (auto _ : state) {
    const double before = HeapMegabytes();
    CardLibraryDialog dialog(library.Sources());
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.TheJournal().Entries().size());
    added = HeapMegabytes() - before;
  }
  state.counters["added_MB"] = added;
}
BENCHMARK(BM_LibraryFirstShown)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LibraryFirstShown)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// The library opened in the program, whose Journal page has read the folder already: it shows
// the page's journal (one journal in the program) and reads no file.
void BM_LibraryFirstShownBesideTheJournalPage(benchmark::State& state) {
  Library& library = LibraryOf(static_cast<int>(state.range(0)));
  const std::string database = library.root + "database/";
  ReadingEdits edits(database);
  const LibrarySources shared = library.Sources();
  JournalPage page(database, shared.titles, &edits, shared.decks);
  page.show();
  double added = 0;
  for (auto _ : state) {
    const double before = HeapMegabytes();
    LibrarySources sources = library.Sources();
    sources.journal = [&page]() -> const Journal& { return page.UpToDateJournal(); };
    CardLibraryDialog dialog(std::move(sources));
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.TheJournal().Entries().size());
    added = HeapMegabytes() - before;
  }
  state.counters["added_MB"] = added;
}
BENCHMARK(BM_LibraryFirstShownBesideTheJournalPage)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_LibraryFirstShownBesideTheJournalPage)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// The floor of the library opened on a folder never read: one listing, each file opened and read
// whole once (in the same run, on the same folder).
void BM_FloorReadEveryFile(benchmark::State& state) {
  Library& library = LibraryOf(static_cast<int>(state.range(0)));
  const std::string database = library.root + "database/";
  std::vector<char> buffer(1 << 20);
  for (auto _ : state) {
    DIR* dir = ::opendir(database.c_str());
    while (const dirent* entry = ::readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      while (::read(fd, buffer.data(), buffer.size()) > 0) {
      }
      ::close(fd);
    }
    ::closedir(dir);
  }
}
BENCHMARK(BM_FloorReadEveryFile)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->UseRealTime();

// The library as the program opens it, on the program's journal (JournalService), no index.
LibrarySources ServiceSources(const Library& library, JournalService& service) {
  LibrarySources sources = library.Sources();
  sources.journal = [&service]() -> const Journal& { return service.UpToDate(); };
  sources.journal_ready = [&service] { return service.ReadyOrReading(); };
  return sources;
}

// The library opened once the program's journal was read (by the Journal page, or by the library
// opened before): it reads no file.
void BM_LibraryOpenedJournalRead(benchmark::State& state) {
  Library& library = LibraryOf(static_cast<int>(state.range(0)));
  JournalService service(library.root + "database/");
  service.UpToDate();
  for (auto _ : state) {
    CardLibraryDialog dialog(ServiceSources(library, service));
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.TheJournal().Entries().size());
  }
}
BENCHMARK(BM_LibraryOpenedJournalRead)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->UseRealTime();

// The library opened on a journal never read, no index: shown at once with the journal's
// progress (`shown_ms`), filled in once the journal's thread read the folder (the time).
void BM_LibraryOpenedWhileTheJournalIsRead(benchmark::State& state) {
  Library& library = LibraryOf(static_cast<int>(state.range(0)));
  double shown = 0;
  std::size_t entries = 0;
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    JournalService service(library.root + "database/");
    CardLibraryDialog dialog(ServiceSources(library, service));
    QObject::connect(&service, &JournalService::ReadingFinished, &dialog,
                     [&dialog] { dialog.JournalChanged(); });
    dialog.show();
    QApplication::processEvents();
    shown = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    while (service.Reading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    entries = dialog.TheJournal().Entries().size();
  }
  state.counters["shown_ms"] = shown;
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_LibraryOpenedWhileTheJournalIsRead)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// Shown again with nothing changed: the journal reads no file again.
void BM_LibraryShownAgain(benchmark::State& state) {
  Library& library = LibraryOf(static_cast<int>(state.range(0)));
  CardLibraryDialog dialog(library.Sources());
  dialog.show();
  QApplication::processEvents();
  for (auto _ : state) {
    dialog.hide();
    dialog.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_LibraryShownAgain)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);

// One card chosen: its pictures, texts, note and history (the list of its readings).
void BM_CardShown(benchmark::State& state) {
  Library& library = LibraryOf(static_cast<int>(state.range(0)));
  CardLibraryDialog dialog(library.Sources());
  dialog.show();
  QApplication::processEvents();
  int card = 1;
  for (auto _ : state) {
    dialog.ShowCard(card);
    QApplication::processEvents();
    card = card % 78 + 1;
  }
}
BENCHMARK(BM_CardShown)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(78);

// The statistics with every card's detail, the one count the history is made of.
void BM_StatisticsWithCardDetail(benchmark::State& state) {
  Library& library = LibraryOf(static_cast<int>(state.range(0)));
  Journal journal(library.root + "database/");
  journal.Refresh();
  std::vector<std::size_t> all(journal.Entries().size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  const CardDetailWanted detail = state.range(1) ? CardDetailWanted::kYes : CardDetailWanted::kNo;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeJournalStatistics(journal.Entries(), all, detail));
  }
}
BENCHMARK(BM_StatisticsWithCardDetail)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

// One reading added or removed in turn (arg 1: 0), or one rewritten (1), while the Journal page
// and the library opened beside it show the same journal: timed from the change on disk to both
// shown again (the page's list, the library's statistics, calendar, progress and the shown card's
// history). With arg 2 at 0 the library is not open: the page's own update of the one file, the
// floor of the library's.
void BM_LibraryFollowsOneChange(benchmark::State& state) {
  Library& library = LibraryOf(static_cast<int>(state.range(0)));
  const bool rewrite = state.range(1) != 0;
  const bool with_library = state.range(2) != 0;
  const std::string database = library.root + "database/";
  ReadingEdits edits(database);
  const LibrarySources shared = library.Sources();
  JournalPage page(database, shared.titles, &edits, shared.decks);
  page.show();
  QApplication::processEvents();
  LibrarySources sources = library.Sources();
  sources.journal = [&page]() -> const Journal& { return page.UpToDateJournal(); };
  CardLibraryDialog dialog(std::move(sources));
  if (with_library) {
    QObject::connect(&page, &JournalPage::JournalChanged, &dialog,
                     [&dialog] { dialog.JournalChanged(); });
    dialog.show();
    dialog.ShowCard(16);
    QApplication::processEvents();
  }
  std::mt19937 random(7);
  int turn = 0;
  const std::string added = database + "Lena, Three Cards, added.srml";
  for (auto _ : state) {
    state.PauseTiming();
    if (rewrite) {
      // A reading in the middle of the list written anew with other cards.
      std::ofstream(database + "Reading " + std::to_string(library.count / 2) + ".srml",
                    std::ios::binary)
          << JoinLines(StoredReading(random));
    } else {
      bench::AddOrRemoveInTurn(random, turn, added);
    }
    ++turn;
    state.ResumeTiming();
    page.Refresh();
    QApplication::processEvents();
  }
  if (!rewrite && turn % 2 == 1) std::filesystem::remove(added);
}
BENCHMARK(BM_LibraryFollowsOneChange)
    ->ArgsProduct({{10000, 100000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace sibylon
