// Budgets of the Journal page measured on the page itself (offscreen), never asserted:
// - the page first shown with 10,000 readings that hold notes, tags, moods and outcomes: under 1 s;
// - a note added in that journal (typed, "Add Note") and found by typing its word into the
//   search: under 100 ms.
// Run as build/bench/sibylon_journal_page_bench.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "RealisticReadings.h"
#include "database/Journal.h"
#include "database/JournalSearch.h"
#include "database/JournalStatistics.h"
#include "deck/CardCatalogue.h"
#include "ui/database/JournalModel.h"
#include "ui/database/JournalPage.h"
#include "ui/database/JournalPane.h"
#include "ui/database/ReadingEdits.h"

namespace sibylon {
namespace {

struct Folder {
  std::string path;
  explicit Folder(int readings) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sibylon-journal-page-bench-XXXXXX").string();
    path = std::string(::mkdtemp(pattern.data())) + "/";
    std::mt19937 random(static_cast<unsigned>(readings));
    for (int i = 0; i < readings; ++i) {
      std::string file;
      const Lines lines = bench::RealisticReading(random, i, file, true);
      std::ofstream(path + file, std::ios::binary) << JoinLines(lines);
    }
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

std::vector<std::string> Titles() {
  std::vector<std::string> titles(kCardCount);
  for (int card = 0; card < kCardCount; ++card) {
    titles[static_cast<std::size_t>(card)] = "Card " + std::to_string(card);
  }
  return titles;
}

// The page shown and its folder read: a large folder is read on a thread of its own, which the
// page's first showing waits for here.
void ShowRead(JournalPage& page) {
  page.show();
  while (page.Reading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

std::unique_ptr<JournalPage> NewPage(const Folder& folder, ReadingEdits& edits) {
  auto page = std::make_unique<JournalPage>(
      folder.path, [] { return Titles(); }, &edits,
      [] { return std::vector<std::string>{"Celestine"}; });
  page->resize(789, 500);
  return page;
}

void BM_JournalPageFirstShown(benchmark::State& state) {
  const Folder folder(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  for (auto _ : state) {
    auto page = NewPage(folder, edits);
    ShowRead(*page);  // reads the folder, fills the list and the statistics
    state.PauseTiming();
    page.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JournalPageFirstShown)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

void BM_NoteAddedAndFoundOnThePage(benchmark::State& state) {
  const Folder folder(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  auto page = NewPage(folder, edits);
  ShowRead(*page);
  auto* list = page->findChild<QTableView*>(QStringLiteral("JournalList"));
  auto* search = page->findChild<QLineEdit*>(QStringLiteral("JournalSearch"));
  auto* note = page->findChild<QPlainTextEdit*>(QStringLiteral("JournalNewNote"));
  auto* add = page->findChild<QPushButton*>(QStringLiteral("JournalAddNote"));
  int n = 0;
  int shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    search->clear();
    list->selectRow((n * 7919) % list->model()->rowCount());
    const QString word = QStringLiteral("zqxnote%1").arg(n++);
    note->setPlainText(QStringLiteral("Seen again: ") + word);
    state.ResumeTiming();
    add->click();
    search->setText(word);
    shown = list->model()->rowCount();
  }
  state.counters["shown"] = shown;
}
BENCHMARK(BM_NoteAddedAndFoundOnThePage)
    ->Arg(10000)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// One folder per size (with notes, tags, moods, outcomes), written once for the benchmarks below.
const Folder& FolderOf(int readings) {
  static std::map<int, std::unique_ptr<Folder>> folders;
  auto& folder = folders[readings];
  if (!folder) folder = std::make_unique<Folder>(readings);
  return *folder;
}

// The page first shown at 10,000 and 100,000 readings: the folder read, the list filled.
void BM_PageFirstShown(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  for (auto _ : state) {
    auto page = NewPage(folder, edits);
    ShowRead(*page);
    state.PauseTiming();
    page.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PageFirstShown)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The page first shown at a start with the folder unchanged since the journal's index was made.
void BM_PageFirstShownFromIndex(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  std::string index = folder.path;
  index.pop_back();
  index += "-xfiles/journal-index.sqlite";
  {
    auto page = NewPage(folder, edits);
    page->UseIndex(index);
    ShowRead(*page);
  }
  for (auto _ : state) {
    auto page = NewPage(folder, edits);
    page->UseIndex(index);
    ShowRead(*page);
    state.PauseTiming();
    page.reset();
    state.ResumeTiming();
  }
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(index).parent_path(), ignored);
}
BENCHMARK(BM_PageFirstShownFromIndex)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The floor of a first showing, in the same run on the same folder: one listing, each file
// opened and read whole once.
void BM_FloorReadEveryFile(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  std::vector<char> buffer(1 << 20);
  std::size_t files = 0;
  for (auto _ : state) {
    DIR* dir = ::opendir(folder.path.c_str());
    files = 0;
    while (const dirent* entry = ::readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      while (::read(fd, buffer.data(), buffer.size()) > 0) {
      }
      ::close(fd);
      ++files;
    }
    ::closedir(dir);
  }
  state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_FloorReadEveryFile)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The page first shown as a start shows it, with the index kept in xfiles/: `index` says whether
// the index was written by a start before (else it is missing and written after the rows). The
// time is until the reading's thread ended (the index written); the counters `first_rows_ms`
// and `all_rows_ms` are when the list first showed rows and when it showed every reading.
void FirstShownTimed(benchmark::State& state, bool index) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  const int readings = static_cast<int>(state.range(0));
  ReadingEdits edits(folder.path);
  std::string path = folder.path;
  path.pop_back();
  path += "-xfiles/journal-index.sqlite";
  const auto remove_index = [&] {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ignored);
  };
  remove_index();
  if (index) {
    auto page = NewPage(folder, edits);
    page->UseIndex(path);
    ShowRead(*page);
  }
  double first_rows = 0, all_rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!index) remove_index();
    auto page = NewPage(folder, edits);
    page->UseIndex(path);
    QAbstractItemModel* model =
        page->findChild<QTableView*>(QStringLiteral("JournalList"))->model();
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    const auto since = [&] {
      return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double first = -1, all = -1;
    const auto look = [&] {
      const int rows = model->rowCount();
      if (first < 0 && rows > 0) first = since();
      if (all < 0 && rows >= readings) all = since();
    };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, look);
    QObject::connect(model, &QAbstractItemModel::modelReset, look);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, look);
    state.ResumeTiming();
    start = Clock::now();
    page->show();
    while (page->Reading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    look();
    state.PauseTiming();
    first_rows = first;
    all_rows = all;
    page.reset();
    state.ResumeTiming();
  }
  state.counters["first_rows_ms"] = first_rows;
  state.counters["all_rows_ms"] = all_rows;
  remove_index();
}

// No index yet: the files read on the page's thread, the rows shown as they come, the index
// written after them.
void BM_PageFirstShownNoIndexYet(benchmark::State& state) { FirstShownTimed(state, false); }
BENCHMARK(BM_PageFirstShownNoIndexYet)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The index of an earlier start, the folder unchanged.
void BM_PageFirstShownFromIndexTimed(benchmark::State& state) { FirstShownTimed(state, true); }
BENCHMARK(BM_PageFirstShownFromIndexTimed)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The page shown again with nothing changed in the folder.
void BM_PageShownAgain(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  auto page = NewPage(folder, edits);
  ShowRead(*page);
  for (auto _ : state) {
    state.PauseTiming();
    page->hide();
    state.ResumeTiming();
    ShowRead(*page);
  }
}
BENCHMARK(BM_PageShownAgain)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The page shown again after one reading was written anew by another program (a sync).
void BM_PageShownAgainOneFileChanged(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  auto page = NewPage(folder, edits);
  ShowRead(*page);
  const std::vector<std::filesystem::path> files = [&] {
    std::vector<std::filesystem::path> all;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
      all.push_back(entry.path());
    }
    return all;
  }();
  std::mt19937 random(7);
  std::size_t n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    page->hide();
    std::string ignored;
    std::ofstream(files[(n * 7919) % files.size()], std::ios::binary)
        << JoinLines(bench::RealisticReading(random, static_cast<int>(n), ignored, true));
    ++n;
    state.ResumeTiming();
    ShowRead(*page);
  }
}
BENCHMARK(BM_PageShownAgainOneFileChanged)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The floor of the above: the journal alone (no page) brought up to the folder after one reading
// was written anew, on the same folder.
void BM_CoreOneFileChanged(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  Journal journal(folder.path);
  journal.Refresh();
  journal.Haystacks(Titles());  // kept up as the page keeps them
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
    files.push_back(entry.path());
  }
  std::mt19937 random(11);
  std::size_t n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string ignored;
    std::ofstream(files[(n * 7919 + 13) % files.size()], std::ios::binary)
        << JoinLines(bench::RealisticReading(random, static_cast<int>(n), ignored, true));
    ++n;
    state.ResumeTiming();
    journal.Refresh();
  }
}
BENCHMARK(BM_CoreOneFileChanged)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The floor of the next: the journal alone after one reading was added or removed, in turn.
void BM_CoreOneFileAddedOrRemoved(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  Journal journal(folder.path);
  journal.Refresh();
  journal.Haystacks(Titles());
  std::mt19937 random(5);
  std::size_t n = 0;
  const std::string added = folder.path + "bench-added.srml";
  for (auto _ : state) {
    state.PauseTiming();
    bench::AddOrRemoveInTurn(random, static_cast<int>(n++), added);
    state.ResumeTiming();
    journal.Refresh();
  }
  std::filesystem::remove(added);
}
BENCHMARK(BM_CoreOneFileAddedOrRemoved)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The page shown again after another program (a sync tool) added one reading or removed one, in
// turn, with a row selected in the middle of the list.
void BM_PageShownAgainOneFileAddedOrRemoved(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  auto page = NewPage(folder, edits);
  ShowRead(*page);
  auto* list = page->findChild<QTableView*>(QStringLiteral("JournalList"));
  list->selectRow(list->model()->rowCount() / 2);
  std::mt19937 random(5);
  std::size_t n = 0;
  const std::string added = folder.path + "bench-added.srml";
  for (auto _ : state) {
    state.PauseTiming();
    page->hide();
    bench::AddOrRemoveInTurn(random, static_cast<int>(n++), added);
    state.ResumeTiming();
    ShowRead(*page);
  }
  std::filesystem::remove(added);
  state.counters["selected_kept"] = page->SelectedFile().empty() ? 0 : 1;
}
BENCHMARK(BM_PageShownAgainOneFileAddedOrRemoved)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);
// The same with the CPU time of every thread.
BENCHMARK(BM_PageShownAgainOneFileChanged)
    ->Name("BM_PageShownAgainOneFileChangedAllThreads")
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(3);

// What is typed in the keystroke benchmarks: "t", "to", "tow", and back again with BackSpace.
const QString kTyped[] = {QStringLiteral("t"),  QStringLiteral("to"), QStringLiteral("tow"),
                          QStringLiteral("to"), QStringLiteral("t"),  QString()};

// Until the rows of what was typed are shown (a large journal is searched on a thread of its own).
void WaitForRows(const JournalPage& page) {
  while (page.Searching()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// One keystroke in the search on the list's tab, timed until its rows are shown.
void BM_PageKeystroke(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  auto page = NewPage(folder, edits);
  ShowRead(*page);
  auto* search = page->findChild<QLineEdit*>(QStringLiteral("JournalSearch"));
  auto* list = page->findChild<QTableView*>(QStringLiteral("JournalList"));
  std::size_t n = 0;
  int shown = 0;
  for (auto _ : state) {
    search->setText(kTyped[n++ % std::size(kTyped)]);
    WaitForRows(*page);
    shown = list->model()->rowCount();
  }
  state.counters["shown"] = shown;
}
BENCHMARK(BM_PageKeystroke)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);
// The same with the CPU time of every thread (the search's own included), not only the window's.
BENCHMARK(BM_PageKeystroke)
    ->Name("BM_PageKeystrokeAllThreads")
    ->Arg(100000)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(3);

// A keystroke as the user sees it: its rows shown and the list painted, and whatever else waits
// in the event loop served (on a desktop with the accessibility bus on: the screen reader's
// questions). The window settles first (the accessibility bridge is made on the event loop).
void BM_PageKeystrokePainted(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  auto page = NewPage(folder, edits);
  ShowRead(*page);
  QTest::qWait(1500);
  auto* search = page->findChild<QLineEdit*>(QStringLiteral("JournalSearch"));
  std::size_t n = 0;
  for (auto _ : state) {
    search->setText(kTyped[n++ % std::size(kTyped)]);
    WaitForRows(*page);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_PageKeystrokePainted)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(24)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(3);

// A keystroke whose text was never typed before and holds none typed before: the whole journal
// searched each time ("t", "o", "w", "r", "a", "y" in turn, each over an empty box).
void BM_PageKeystrokeNewText(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  auto page = NewPage(folder, edits);
  ShowRead(*page);
  auto* search = page->findChild<QLineEdit*>(QStringLiteral("JournalSearch"));
  const char* letters[] = {"t", "o", "w", "r", "a", "y"};
  std::size_t n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    search->clear();
    WaitForRows(*page);
    // Another page state each time: nothing found before is taken again.
    page->hide();
    std::ofstream(folder.path + "bench-touch.srml", std::ios::binary) << n;
    ShowRead(*page);
    state.ResumeTiming();
    search->setText(QString::fromLatin1(letters[n++ % std::size(letters)]));
    WaitForRows(*page);
  }
  std::filesystem::remove(folder.path + "bench-touch.srml");
}
BENCHMARK(BM_PageKeystrokeNewText)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(3);
// The same with the CPU time of the window's thread only.
BENCHMARK(BM_PageKeystrokeNewText)
    ->Name("BM_PageKeystrokeNewTextWindowThread")
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// The same keystrokes with a row selected in the middle of the list and the list scrolled to it,
// the selected row kept while it matches.
void BM_PageKeystrokeRowSelected(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  auto page = NewPage(folder, edits);
  ShowRead(*page);
  auto* search = page->findChild<QLineEdit*>(QStringLiteral("JournalSearch"));
  auto* list = page->findChild<QTableView*>(QStringLiteral("JournalList"));
  search->setText(QStringLiteral("tow"));
  WaitForRows(*page);
  list->selectRow(list->model()->rowCount() / 2);
  list->scrollTo(list->currentIndex());
  search->clear();
  WaitForRows(*page);
  std::size_t n = 0;
  for (auto _ : state) {
    search->setText(kTyped[n++ % std::size(kTyped)]);
    WaitForRows(*page);
  }
  state.counters["selected_kept"] = page->SelectedFile().empty() ? 0 : 1;
}
BENCHMARK(BM_PageKeystrokeRowSelected)
    ->Arg(100000)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(3);

// The search itself over the same haystacks for each of `texts` in turn, nothing shown.
void SearchTexts(benchmark::State& state, const std::vector<std::string>& texts) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  Journal journal(folder.path);
  journal.Refresh();
  const JournalHaystacks haystacks = journal.Haystacks(Titles());
  std::size_t n = 0;
  std::size_t shown = 0;
  for (auto _ : state) {
    JournalQuery query;
    query.text = texts[n++ % texts.size()];
    shown = FilterJournal(journal.Entries(), haystacks, query).size();
  }
  state.counters["shown"] = static_cast<double>(shown);
}

// The floor of a keystroke: the search itself for the texts typed, over the same haystacks.
void BM_SearchItself(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const QString& typed : kTyped) texts.push_back(typed.toStdString());
  SearchTexts(state, texts);
}
// The summary line's counting over what a keystroke let through ("t": most of the journal).
void BM_SummaryItself(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  Journal journal(folder.path);
  journal.Refresh();
  JournalQuery query;
  query.text = "t";
  const std::vector<std::size_t> shown =
      FilterJournal(journal.Entries(), journal.Haystacks(Titles()), query);
  for (auto _ : state) benchmark::DoNotOptimize(SummarizeJournal(journal.Entries(), shown));
  state.counters["shown"] = static_cast<double>(shown.size());
}
BENCHMARK(BM_SummaryItself)
    ->Arg(100000)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

BENCHMARK(BM_SearchItself)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);
// The same with the CPU time of every thread (a large journal is scanned on every core).
BENCHMARK(BM_SearchItself)
    ->Name("BM_SearchItselfAllThreads")
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(3);

// The floor of a keystroke of a text never typed before: the search itself for the letters of
// BM_PageKeystrokeNewText, each over the whole journal, with the CPU time of every thread.
void BM_SearchItselfNewText(benchmark::State& state) {
  SearchTexts(state, {"t", "o", "w", "r", "a", "y"});
}
BENCHMARK(BM_SearchItselfNewText)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(3);

// Sorting the list by a column (a click on its heading), every row shown: Person, Cards, Question.
void BM_PageSortColumn(benchmark::State& state) {
  const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
  ReadingEdits edits(folder.path);
  auto page = NewPage(folder, edits);
  ShowRead(*page);
  auto* list = page->findChild<QTableView*>(QStringLiteral("JournalList"));
  if (!list->isSortingEnabled()) {
    state.SkipWithError("the list does not sort at a click");
    return;
  }
  const int columns[] = {JournalModel::kPerson, JournalModel::kCards, JournalModel::kQuestion};
  std::size_t n = 0;
  for (auto _ : state) {
    // What a click does: the heading's indicator moves and the list sorts once. (sortByColumn
    // sorts twice with this Qt: once through the indicator, once more itself.)
    list->horizontalHeader()->setSortIndicator(columns[n % std::size(columns)],
                                               n % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    ++n;
  }
}
BENCHMARK(BM_PageSortColumn)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

}  // namespace
}  // namespace sibylon
