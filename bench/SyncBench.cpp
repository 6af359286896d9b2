// Budgets of the live folders and backups, measured here and never asserted: a reading that
// arrives in the data folder of a 10,000-reading journal shows in the open Journal within 1 s
// (watcher, coalescing and the refresh together); nothing is read again at a refresh after nothing
// changed, one file after one arrival (counters "files_read"); a backup of 10,000 readings under
// 10 s. The AppFolder is written once into a temporary folder and removed at the end.

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "archive/Backup.h"
#include "database/Journal.h"

namespace sibylon {
namespace {

std::string Reading(int index) {
  return "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nThree Cards\r\n"
         "[/SPREAD]\r\n[PERSON]\r\nPerson " +
         std::to_string(index % 50) +
         "\r\n[/PERSON]\r\n[DATETIME]\r\n2025-03-14, 10-10\r\n[/DATETIME]\r\n[QUESTION]\r\n"
         "What does the year hold?<br />\r\n[/QUESTION]\r\n[CARDS]\r\n3\r\n[/CARDS]\r\n"
         "[FORTUNE]\r\n" +
         std::to_string(1 + index % 78) +
         "\r\n16\r\n40\r\n[/FORTUNE]\r\n[MIRRORS]\r\nnormal\r\n"
         "reversed\r\nnormal\r\n[/MIRRORS]\r\n[COMMENTS]\r\nThe tower again; talk it over.<br "
         "/>\r\n[/COMMENTS]\r\n[/SRML]\r\n";
}

// An AppFolder with the shipped data and `count` readings.
struct Folder {
  QTemporaryDir dir;
  std::string root;
  explicit Folder(int count) {
    root = dir.path().toStdString() + "/";
    std::filesystem::copy(SIBYLON_DATA, root, std::filesystem::copy_options::recursive);
    for (int i = 0; i < count; ++i) {
      std::ofstream(root + "database/Reading " + std::to_string(i) + ".srml", std::ios::binary)
          << Reading(i);
    }
  }
};

Folder& TenThousand() {
  static Folder folder(10000);
  return folder;
}

// As a sync tool delivers: a hidden temporary file renamed into place.
void Arrive(const std::string& root, const std::string& name, int index) {
  const std::string temp = root + "database/.syncthing." + name + ".tmp";
  std::ofstream(temp, std::ios::binary) << Reading(index);
  std::filesystem::rename(temp, root + "database/" + name);
}

void BM_ArrivalShownInOpenJournal(benchmark::State& state) {
  Folder& folder = TenThousand();
  MainWindow window{AppFolder(folder.root)};
  window.show();
  window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))
      ->setCurrentIndex(MainWindow::kJournal);
  const QAbstractItemModel* rows =
      window.findChild<QTableView*>(QStringLiteral("JournalList"))->model();
  QTest::qWait(200);
  int arrived = 0;
  for (auto _ : state) {
    const int before = rows->rowCount();
    QElapsedTimer clock;
    clock.start();
    Arrive(folder.root, "Arrived " + std::to_string(arrived) + ".srml", arrived);
    ++arrived;
    while (rows->rowCount() == before && clock.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
  for (int i = 0; i < arrived; ++i) {
    std::filesystem::remove(folder.root + "database/Arrived " + std::to_string(i) + ".srml");
  }
}
BENCHMARK(BM_ArrivalShownInOpenJournal)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The Journal's refresh itself: after nothing changed, and after one reading arrived.
void BM_JournalRefresh(benchmark::State& state) {
  Folder& folder = TenThousand();
  Journal journal(folder.root + "database/");
  journal.Refresh();
  const bool arrival = state.range(0) == 1;
  int arrived = 0;
  std::size_t read = 0;
  for (auto _ : state) {
    if (arrival) {
      state.PauseTiming();
      Arrive(folder.root, "Refresh " + std::to_string(arrived) + ".srml", arrived);
      ++arrived;
      state.ResumeTiming();
    }
    journal.Refresh();
    read += journal.FilesReadLastRefresh();
  }
  state.counters["files_read"] =
      benchmark::Counter(static_cast<double>(read), benchmark::Counter::kAvgIterations);
  for (int i = 0; i < arrived; ++i) {
    std::filesystem::remove(folder.root + "database/Refresh " + std::to_string(i) + ".srml");
  }
}
BENCHMARK(BM_JournalRefresh)->Arg(0)->Arg(1)->ArgName("arrival")->Unit(benchmark::kMillisecond);

void BM_BackUpTenThousandReadings(benchmark::State& state) {
  Folder& folder = TenThousand();
  QTemporaryDir out;
  const std::string archive = out.path().toStdString() + "/backup.zip";
  for (auto _ : state) WriteBackup(folder.root, archive);
  state.counters["archive_mb"] =
      static_cast<double>(std::filesystem::file_size(archive)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BackUpTenThousandReadings)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RestoreTenThousandReadings(benchmark::State& state) {
  Folder& folder = TenThousand();
  QTemporaryDir out;
  const std::string archive = out.path().toStdString() + "/backup.zip";
  WriteBackup(folder.root, archive);
  for (auto _ : state) {
    StagedRestore staged;
    StageRestore(folder.root, archive, staged);
    const RestoreLeftovers leftovers = ApplyRestore(folder.root, staged);
    // The replaced folders go afterwards, off the window's thread (ExportBackupBench measures it).
    state.PauseTiming();
    RemoveRestoreLeftovers(leftovers);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RestoreTenThousandReadings)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace sibylon
