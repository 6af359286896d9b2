// Budgets of the Journal page measured on the page itself (offscreen), never asserted:
// - the page first shown with 10,000 readings that hold notes, tags, moods and outcomes: under 1 s;
// - a note added in that journal (typed, "Add Note") and found by typing its word into the
//   search: under 100 ms.
// Run as build/bench/sibylon_journal_page_bench.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <memory>

#include "RealisticReadings.h"
#include "deck/CardCatalogue.h"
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
    page->show();  // reads the folder, fills the list and the statistics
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
  page->show();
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

}  // namespace
}  // namespace sibylon
