// Start-up against its floor, in one run (offscreen): the main window built, shown and exposed,
// beside a bare web view shown and exposed at the same size -- what the web engine costs any
// program that shows a page. The budget: the main window within 1.3x the bare view. Each
// benchmark builds its window once untimed first, so that both compare warm starts of an engine
// already running in the process (the engine's own process start is timed end to end on a
// desktop by StartOnDesktop.sh).
// BM_MainWindowShown also times each step of the window's start (StartTimes) and writes, after
// its run, the median of each step over its starts; it runs with 0, 1,000, 10,000 and 100,000
// stored readings in the database (the Database page lists them at the start), in the program's
// start order (second argument 1: the Database list after the first frame, its time not counted
// but written among the steps as "Database list") and with every step before the first show (0).
// Its time is from the window's constructor to its first frame (the steps' "first frame").
// Run as build/bench/sibylon_start_bench (QT_QPA_PLATFORM=offscreen is set when missing).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RealisticReadings.h"
#include "app/MainWindow.h"
#include "app/ProgramIcon.h"
#include "app/StartTimes.h"

namespace sibylon {
namespace {

// An AppFolder with the shipped data, the deck's pictures included, and `readings` realistic
// stored readings.
std::unique_ptr<QTemporaryDir> MakeAppFolder(int readings = 0) {
  auto dir = std::make_unique<QTemporaryDir>();
  const QString data = QStringLiteral(SIBYLON_DATA);
  const QString root = dir->path();
  for (const char* folder : {"spreads", "descriptions", "database", "cards", "titles", "xfiles"}) {
    QDir(root).mkpath(QString::fromLatin1(folder));
  }
  for (const char* folder : {"spreads", "descriptions", "titles", "xfiles"}) {
    const QString from = data + "/" + folder;
    for (const QString& file : QDir(from).entryList(QDir::Files)) {
      QFile::copy(from + "/" + file, root + "/" + folder + "/" + file);
    }
  }
  for (const char* side : {"normal", "reversed", "blank"}) {
    const QString from = data + "/cards/Celestine/" + side;
    const QString to = root + "/cards/Celestine/" + side;
    QDir().mkpath(to);
    for (const QString& file : QDir(from).entryList(QDir::Files)) {
      QFile::copy(from + "/" + file, to + "/" + file);
    }
  }
  std::mt19937 random(static_cast<unsigned>(readings));
  const std::string database = root.toStdString() + "/database/";
  for (int i = 0; i < readings; ++i) {
    std::string file;
    const Lines lines = bench::RealisticReading(random, i, file, true);
    std::ofstream(database + file, std::ios::binary) << JoinLines(lines);
  }
  return dir;
}

// The steps of the starts of one benchmark: each step's time in each start, in their order.
class StepTable {
 public:
  void Add(const std::vector<StartTimes::Taken>& taken) {
    for (const StartTimes::Taken& step : taken) {
      const std::string name = step.step.toStdString();
      if (!times_.count(name)) order_.push_back(name);
      times_[name].push_back(step.ms);
      at_[name].push_back(step.at_ms);
    }
  }
  // Writes the median of each step, and when it ended, to stderr.
  void Write(const std::string& title) {
    std::fprintf(stderr, "steps of %s (medians of %zu starts):\n", title.c_str(),
                 times_.empty() ? std::size_t{0} : times_.begin()->second.size());
    for (const std::string& name : order_) {
      std::fprintf(stderr, "  %-42s %8.1f ms  (at %8.1f ms)\n", name.c_str(), Median(times_[name]),
                   Median(at_[name]));
    }
  }

 private:
  static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }
  std::vector<std::string> order_;
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, std::vector<double>> at_;
};

template <typename MakeWindow>
void ShowAndWait(benchmark::State& state, MakeWindow make) {
  const auto shown = [&state, &make] {
    auto window = make();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), 10000)) {
      state.SkipWithError("the window was not exposed");
    }
  };
  shown();  // warm: the engine started, the fonts and styles loaded
  for (auto _ : state) shown();
}

void BM_FloorBareWebViewShown(benchmark::State& state) {
  ShowAndWait(state, [] {
    auto view = std::make_unique<QWebEngineView>();
    view->resize(789, 558);
    return view;
  });
}
BENCHMARK(BM_FloorBareWebViewShown)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MainWindowShown(benchmark::State& state) {
  const auto app = MakeAppFolder(static_cast<int>(state.range(0)));
  const auto order = state.range(1) != 0 ? MainWindow::StartOrder::kDatabaseListAfterFirstFrame
                                         : MainWindow::StartOrder::kAllAtOnce;
  StepTable steps;
  const auto shown = [&](bool timed) {
    StartTimes::Record();
    auto window = std::make_unique<MainWindow>(AppFolder(app->path().toStdString()), order);
    StartTimes::MarkFirstFrame(window.get());
    window->show();
    StartTimes::Mark("window shown");
    if (!QTest::qWaitForWindowExposed(window.get(), 10000)) {
      state.SkipWithError("the window was not exposed");
    }
    // What the start left for after the first frame, timed among the steps only (the wait for
    // the expose may have run it already).
    if (!QTest::qWaitFor([&window] { return !window->StartPending() && !window->PreviewHeld(); },
                         60000)) {
      state.SkipWithError("the start did not finish");
    }
    QTest::qWait(0);
    const std::vector<StartTimes::Taken> taken = StartTimes::Take();
    if (!timed) return;
    steps.Add(taken);
    // The time of a start: from the window's constructor to its first frame.
    const auto frame = std::find_if(taken.begin(), taken.end(), [](const StartTimes::Taken& step) {
      return step.step == QLatin1String("first frame");
    });
    if (frame == taken.end()) {
      state.SkipWithError("no first frame");
      return;
    }
    state.SetIterationTime(frame->at_ms / 1000);
  };
  shown(false);  // warm: the engine started, the fonts and styles loaded
  for (auto _ : state) shown(true);
  steps.Write("BM_MainWindowShown/" + std::to_string(state.range(0)) + "/" +
              std::to_string(state.range(1)));
}
BENCHMARK(BM_MainWindowShown)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime()
    ->ArgsProduct({{0, 1000, 10000, 100000}, {1, 0}});

// The program's icon as every start makes it, with the picture of each size that a window hands
// the window manager (the xcb platform converts each one to 32-bit ARGB for _NET_WM_ICON).
void BM_ProgramIconForAWindow(benchmark::State& state) {
  for (auto _ : state) {
    const QIcon icon = ProgramIcon();
    qint64 pixels = 0;
    for (const QSize& size : icon.availableSizes()) {
      const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
      pixels += qint64(image.width()) * image.height();
    }
    state.counters["pixels"] = double(pixels);
  }
}
BENCHMARK(BM_ProgramIconForAWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace sibylon
