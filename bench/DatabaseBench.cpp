// The Database list and the trash at 1,000, 10,000 and 100,000 readings, each beside its floor
// measured in the same run:
// - a reading arriving while the Journal is open, until the Database list has its row (the folder
//   watch's handling, measured from its signal): floor, listing the folder;
// - the program's own write (the daily card) until listed: floor, the same file written and one
//   row put into a bare list of as many rows;
// - Delete of one reading (the click): floor, the rename of one file;
// - Remove All and its Undo (the clicks): floor, a bare loop of renames with a .trashinfo written
//   for each, and of renames back with the notes removed.
// Budgets (measured, never asserted): the arrival within max(0.15 s, 3× the listing), the own
// write at one file and one row, Delete within 20 ms, Remove All and Undo within 1.5× their
// floors. The 100,000 sizes are plain arguments ("/100000"), which scripts/bench-smoke.sh skips.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RealisticReadings.h"
#include "app/MainWindow.h"
#include "base/TextLines.h"
#include "database/ReadingsDatabase.h"
#include "ui/database/DatabasePage.h"
#include "ui/services/ReadingsList.h"
#include "ui/widgets/FolderWatcher.h"
#include "ui/widgets/MessageBox.h"

namespace sibylon {
namespace {

// An AppFolder with the shipped data and `count` realistic readings, and a trash of its own on the
// same disk (XDG_DATA_HOME). Kept for all benchmarks of its size; only files, so that it may go
// after the application.
struct Folder {
  QTemporaryDir dir;
  std::string root;
  std::string database;
  std::vector<std::string> files;

  explicit Folder(int count) {
    root = dir.path().toStdString() + "/";
    database = root + "database/";
    std::filesystem::copy(SIBYLON_DATA, root, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root + "home/.local/share");
    std::mt19937 random(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) {
      std::string file;
      const Lines lines = bench::RealisticReading(random, i, file);
      // A plain write: the atomic save's sync per file would make the setup take minutes.
      std::ofstream(database + file, std::ios::binary) << JoinLines(lines);
    }
    files = DatabaseFiles(database);
  }
  void UseTrash() const {
    qputenv("HOME", QByteArray::fromStdString(root + "home"));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root + "home/.local/share"));
  }
  std::string Trash() const { return root + "home/.local/share/Trash/"; }
};

Folder& FolderOf(int count) {
  static std::map<int, std::unique_ptr<Folder>> folders;
  auto& folder = folders[count];
  if (!folder) folder = std::make_unique<Folder>(count);
  folder->UseTrash();
  return *folder;
}

int Size(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// The CPU time of the calling thread (user and system), in milliseconds: beside the wall time,
// which a busy machine stretches.
double ThreadCpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Report(benchmark::State& state) {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) > 0) state.counters["load1"] = load[0];
  state.counters["readings"] = static_cast<double>(state.range(0));
}

// The main window on the Database page with the folder's readings listed.
std::unique_ptr<MainWindow> OpenWindow(const Folder& folder, int page) {
  auto window = std::make_unique<MainWindow>(AppFolder(folder.root));
  window->show();
  window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(page);
  QTest::qWait(300);
  if (page == MainWindow::kJournal) {
    // Until the Journal has read the folder (on its threads).
    const auto* rows = window->findChild<QTableView*>(QStringLiteral("JournalList"));
    QElapsedTimer clock;
    clock.start();
    while (rows && rows->model()->rowCount() < static_cast<int>(folder.files.size() * 9 / 10) &&
           clock.elapsed() < 300000) {
      QTest::qWait(100);
    }
    QTest::qWait(1000);
  }
  return window;
}

QPushButton* Button(const MainWindow& window, const char* name) {
  return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// --- A reading arriving while the Journal is open --------------------------------------------

// The folder watch's handling of one arrival, the Journal page open (its refresh included).
void BM_ArrivalListedJournalOpen(benchmark::State& state) {
  Folder& folder = FolderOf(Size(state));
  const auto window = OpenWindow(folder, MainWindow::kJournal);
  auto* watcher = window->findChild<FolderWatcher*>();
  auto* list = window->findChild<QListWidget*>(QStringLiteral("FileListBox1"));
  const QStringList changed{QString::fromStdString(folder.database)};
  std::mt19937 random(7);
  int arrived = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string ignored;
    const std::string name = "Arrived " + std::to_string(arrived++) + ".srml";
    std::ofstream(folder.database + name, std::ios::binary)
        << JoinLines(bench::RealisticReading(random, arrived, ignored));
    const int before = list->count();
    state.ResumeTiming();
    emit watcher->FoldersChanged(changed);
    if (list->count() != before + 1) state.SkipWithError("the arrival was not listed");
  }
  for (int i = 0; i < arrived; ++i) {
    std::filesystem::remove(folder.database + "Arrived " + std::to_string(i) + ".srml");
  }
  Report(state);
}

// The Database list's part of it: the folder listed once and the row put in, the page shown.
void BM_ArrivalListedDatabaseList(benchmark::State& state) {
  Folder& folder = FolderOf(Size(state));
  ReadingsList readings(folder.database);
  DatabasePage page;
  QObject::connect(&readings, &ReadingsList::Changed, &page,
                   [&](const ReadingsListChange& change) { page.Follow(readings, change); });
  readings.Load();
  page.resize(800, 600);
  page.show();
  page.SelectRow(page.EntryCount() / 2);
  QTest::qWait(100);
  int arrived = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string name = "Arrived " + std::to_string(arrived++) + ".srml";
    std::ofstream(folder.database + name, std::ios::binary) << "[SRML]\r\n";
    state.ResumeTiming();
    readings.Relist();
    QApplication::processEvents();  // laid out and painted
  }
  for (int i = 0; i < arrived; ++i) {
    std::filesystem::remove(folder.database + "Arrived " + std::to_string(i) + ".srml");
  }
  Report(state);
}

// Floor: listing the folder.
void BM_ArrivalFloorListing(benchmark::State& state) {
  Folder& folder = FolderOf(Size(state));
  for (auto _ : state) benchmark::DoNotOptimize(DatabaseFiles(folder.database));
  Report(state);
}

// --- The program's own write (the daily card) ------------------------------------------------

Lines DailyReading() {
  std::mt19937 random(11);
  std::string ignored;
  return bench::RealisticReading(random, 1, ignored);
}

void BM_OwnWriteListed(benchmark::State& state) {
  Folder& folder = FolderOf(Size(state));
  ReadingsList readings(folder.database);
  DatabasePage page;
  QObject::connect(&readings, &ReadingsList::Changed, &page,
                   [&](const ReadingsListChange& change) { page.Follow(readings, change); });
  readings.Load();
  page.resize(800, 600);
  page.show();
  QTest::qWait(100);
  const Lines reading = DailyReading();
  int written = 0;
  for (auto _ : state) {
    const std::string name = "Daily Card, " + std::to_string(written++) + ".srml";
    WriteLinesFile(folder.database + name, reading);
    readings.Written(name);
    QApplication::processEvents();
  }
  std::vector<std::string> gone;
  for (int i = 0; i < written; ++i) {
    gone.push_back("Daily Card, " + std::to_string(i) + ".srml");
    std::filesystem::remove(folder.database + gone.back());
  }
  Report(state);
}

// Floor: the same file written, and one row put into a bare list of as many rows at its place.
void BM_OwnWriteFloor(benchmark::State& state) {
  Folder& folder = FolderOf(Size(state));
  QListWidget bare;
  bare.setUniformItemSizes(true);
  QStringList texts;
  for (const std::string& file : folder.files) texts << QString::fromStdString(EntryName(file));
  bare.addItems(texts);
  bare.resize(800, 600);
  bare.show();
  QTest::qWait(100);
  const Lines reading = DailyReading();
  const int row = static_cast<int>(folder.files.size() / 3);
  int written = 0;
  for (auto _ : state) {
    const std::string name = "Daily Card, " + std::to_string(written++) + ".srml";
    WriteLinesFile(folder.database + name, reading);
    bare.insertItem(row, QString::fromStdString(name));
    QApplication::processEvents();
  }
  for (int i = 0; i < written; ++i) {
    std::filesystem::remove(folder.database + "Daily Card, " + std::to_string(i) + ".srml");
  }
  Report(state);
}

// --- Delete one reading -----------------------------------------------------------------------

void BM_DeleteOne(benchmark::State& state) {
  Folder& folder = FolderOf(Size(state));
  const auto window = OpenWindow(folder, MainWindow::kDatabase);
  auto* list = window->findChild<QListWidget*>(QStringLiteral("FileListBox1"));
  for (auto _ : state) {
    state.PauseTiming();
    list->setCurrentRow(list->count() / 2);
    const int before = list->count();
    state.ResumeTiming();
    Button(*window, "Button9")->click();
    state.PauseTiming();
    if (list->count() != before - 1) state.SkipWithError("the reading was not deleted");
    Button(*window, "DatabaseUndo")->click();
    state.ResumeTiming();
  }
  Report(state);
}

// Floor: the rename of one file (into another folder of the same disk, and back untimed).
void BM_DeleteFloorRename(benchmark::State& state) {
  Folder& folder = FolderOf(Size(state));
  const std::string aside = folder.root + "aside/";
  std::filesystem::create_directories(aside);
  const std::string& file = folder.files[folder.files.size() / 2];
  for (auto _ : state) {
    ::rename((folder.database + file).c_str(), (aside + file).c_str());
    state.PauseTiming();
    ::rename((aside + file).c_str(), (folder.database + file).c_str());
    state.ResumeTiming();
  }
  Report(state);
}

// --- Remove All to the trash, and Undo ---------------------------------------------------------

// Iteration time: Remove All (the click after the question); "undo_ms": its Undo.
void BM_RemoveAllAndUndo(benchmark::State& state) {
  Folder& folder = FolderOf(Size(state));
  const auto window = OpenWindow(folder, MainWindow::kDatabase);
  auto* list = window->findChild<QListWidget*>(QStringLiteral("FileListBox1"));
  double undo_ms = 0;
  double undo_cpu_ms = 0;
  for (auto _ : state) {
    window->findChild<QCheckBox*>(QStringLiteral("CheckBoxRemoveAllUnlocked"))->click();
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    QElapsedTimer clock;
    clock.start();
    Button(*window, "Button11")->click();
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    MessageBox::TakeAskedQuestions();
    if (list->count() != 0) state.SkipWithError("not every reading was removed");
    const double cpu = ThreadCpuMs();
    clock.restart();
    Button(*window, "DatabaseUndo")->click();
    undo_ms += static_cast<double>(clock.nsecsElapsed()) / 1e6;
    undo_cpu_ms += ThreadCpuMs() - cpu;
    if (static_cast<std::size_t>(list->count()) != folder.files.size()) {
      state.SkipWithError("not every reading came back");
    }
  }
  state.counters["undo_ms"] = benchmark::Counter(undo_ms, benchmark::Counter::kAvgIterations);
  state.counters["undo_cpu_ms"] =
      benchmark::Counter(undo_cpu_ms, benchmark::Counter::kAvgIterations);
  Report(state);
}

// Floor: a bare loop renaming every file into a trash with its .trashinfo written ("undo_ms": a
// loop renaming them back and removing the notes).
void BM_RemoveAllFloor(benchmark::State& state) {
  Folder& folder = FolderOf(Size(state));
  const std::string trash = folder.root + "floor-trash/";
  std::filesystem::create_directories(trash + "files");
  std::filesystem::create_directories(trash + "info");
  double undo_ms = 0;
  double undo_cpu_ms = 0;
  for (auto _ : state) {
    for (const std::string& file : folder.files) {
      const std::string info = trash + "info/" + file + ".trashinfo";
      const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      const std::string note =
          "[Trash Info]\nPath=" + folder.database + file + "\nDeletionDate=2026-12-14T06:00:00\n";
      if (fd < 0 || ::write(fd, note.data(), note.size()) < 0) state.SkipWithError("no note");
      ::close(fd);
      ::rename((folder.database + file).c_str(), (trash + "files/" + file).c_str());
    }
    const double cpu = ThreadCpuMs();
    QElapsedTimer clock;
    clock.start();
    for (const std::string& file : folder.files) {
      ::rename((trash + "files/" + file).c_str(), (folder.database + file).c_str());
      ::unlink((trash + "info/" + file + ".trashinfo").c_str());
    }
    undo_ms += static_cast<double>(clock.nsecsElapsed()) / 1e6;
    undo_cpu_ms += ThreadCpuMs() - cpu;
  }
  state.counters["undo_ms"] = benchmark::Counter(undo_ms, benchmark::Counter::kAvgIterations);
  state.counters["undo_cpu_ms"] =
      benchmark::Counter(undo_cpu_ms, benchmark::Counter::kAvgIterations);
  Report(state);
}

void Sizes(benchmark::internal::Benchmark* bench, int iterations_large) {
  bench->Unit(benchmark::kMillisecond);
  bench->Arg(1000)->Arg(10000)->Arg(100000);
  if (iterations_large > 0) bench->Iterations(iterations_large);
}

}  // namespace
}  // namespace sibylon

using namespace sibylon;
BENCHMARK(BM_ArrivalFloorListing)->Apply([](auto* b) { Sizes(b, 0); });
BENCHMARK(BM_ArrivalListedDatabaseList)->Apply([](auto* b) { Sizes(b, 20); });
BENCHMARK(BM_ArrivalListedJournalOpen)->Apply([](auto* b) { Sizes(b, 10); });
BENCHMARK(BM_OwnWriteFloor)->Apply([](auto* b) { Sizes(b, 20); });
BENCHMARK(BM_OwnWriteListed)->Apply([](auto* b) { Sizes(b, 20); });
BENCHMARK(BM_DeleteFloorRename)->Apply([](auto* b) { Sizes(b, 0); });
BENCHMARK(BM_DeleteOne)->Apply([](auto* b) { Sizes(b, 20); });
BENCHMARK(BM_RemoveAllFloor)->Apply([](auto* b) { Sizes(b, 2); });
BENCHMARK(BM_RemoveAllAndUndo)->Apply([](auto* b) {
  Sizes(b, 2);
  b->UseManualTime();
});
