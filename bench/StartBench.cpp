// Start-up against its floor, in one run (offscreen): the main window built, shown and exposed,
// beside a bare web view shown and exposed at the same size -- what the web engine costs any
// program that shows a page. The budget: the main window within 1.3x the bare view. Each
// benchmark builds its window once untimed first, so that both compare warm starts of an engine
// already running in the process (the engine's own process start is timed end to end on a
// desktop by StartOnDesktop.sh).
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
#include <memory>

#include "app/MainWindow.h"
#include "app/ProgramIcon.h"

namespace sibylon {
namespace {

// An AppFolder with the shipped data, the deck's pictures included.
std::unique_ptr<QTemporaryDir> MakeAppFolder() {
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
  return dir;
}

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
  const auto app = MakeAppFolder();
  ShowAndWait(
      state, [&app] { return std::make_unique<MainWindow>(AppFolder(app->path().toStdString())); });
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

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
