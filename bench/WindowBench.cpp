// Budgets measured on the real main window (offscreen):
// - start of the main window with 10,000 saved readings: under 0.5 s more than with none; at
//   100,000 against the folder's names read once (the Database page lists every reading);
// - "Shuffle and Deal" click to the reading page loaded in the view: under 300 ms;
// - the start in each interface language (its translations loaded, its layout applied) against the
//   start in English, within the start-up budget of 1.5 s;
// - a resize of the window showing a thirty-card reading, to the window laid out and repainted:
//   under 50 ms (the web view's own frame follows from its compositor).
// Run as build/bench/sibylon_window_bench (QT_QPA_PLATFORM=offscreen is set when missing).

#include <benchmark/benchmark.h>
#include <dirent.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include "app/MainWindow.h"
#include "ui/widgets/LanguageInUse.h"

namespace sibylon {
namespace {

// An AppFolder with the shipped data and `readings` stored readings; with `pictures`, the shipped
// deck's pictures too.
std::unique_ptr<QTemporaryDir> MakeAppFolder(int readings, bool pictures = false) {
  auto dir = std::make_unique<QTemporaryDir>();
  const QString data = QStringLiteral(SIBYLON_DATA);
  for (const char* folder : {"spreads", "descriptions", "database", "cards", "titles", "xfiles"}) {
    QDir(dir->path()).mkpath(QString::fromLatin1(folder));
  }
  const QStringList copies = {"spreads", "descriptions", "titles", "xfiles"};
  for (const QString& folder : copies) {
    for (const QString& file : QDir(data + "/" + folder).entryList(QDir::Files)) {
      QFile::copy(data + "/" + folder + "/" + file, dir->path() + "/" + folder + "/" + file);
    }
  }
  // The deck folder is enough for the window; the pictures only matter to the view.
  QDir(dir->path()).mkpath(QStringLiteral("cards/Celestine/normal"));
  if (pictures) {
    for (const char* side : {"normal", "reversed", "blank"}) {
      const QString from = data + "/cards/Celestine/" + side;
      const QString to = dir->path() + "/cards/Celestine/" + side;
      QDir().mkpath(to);
      for (const QString& file : QDir(from).entryList(QDir::Files)) {
        QFile::copy(from + "/" + file, to + "/" + file);
      }
    }
  }
  for (int i = 0; i < readings; ++i) {
    QFile file(dir->path() +
               QStringLiteral("/database/Reading %1.srml").arg(i, 5, 10, QLatin1Char('0')));
    file.open(QIODevice::WriteOnly);
    file.write("[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[/SRML]\r\n");
  }
  return dir;
}

void BM_StartMainWindow(benchmark::State& state) {
  const auto app = MakeAppFolder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MainWindow window(AppFolder(app->path().toStdString()));
    benchmark::DoNotOptimize(window.StartupFailure());
  }
}
BENCHMARK(BM_StartMainWindow)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The floor of the start beside many readings: the database folder's names read once.
void BM_FloorDatabaseNamesRead(benchmark::State& state) {
  const auto app = MakeAppFolder(static_cast<int>(state.range(0)));
  const std::string database = app->path().toStdString() + "/database";
  for (auto _ : state) {
    std::size_t names = 0;
    DIR* dir = ::opendir(database.c_str());
    while (const dirent* entry = ::readdir(dir)) names += entry->d_name[0] != '.';
    ::closedir(dir);
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_FloorDatabaseNamesRead)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The Database page shown for the first time beside many readings, its list laid out and painted:
// each round is a new window (untimed), then the click on its tab.
void BM_DatabasePageFirstShown(benchmark::State& state) {
  const auto app = MakeAppFolder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    MainWindow window(AppFolder(app->path().toStdString()));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 10000)) state.SkipWithError("no window");
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    state.ResumeTiming();
    pages->setCurrentIndex(MainWindow::kDatabase);
    list->viewport()->repaint();
  }
}
BENCHMARK(BM_DatabasePageFirstShown)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The language's translators are loaded in each round, as a start loads them.
void BM_StartMainWindowInLanguage(benchmark::State& state) {
  const auto app = MakeAppFolder(0);
  const QString language = InterfaceLanguages().value(static_cast<qsizetype>(state.range(0)));
  state.SetLabel(language.toStdString());
  for (auto _ : state) {
    UseInterfaceLanguage(language);
    MainWindow window(AppFolder(app->path().toStdString()));
    benchmark::DoNotOptimize(window.StartupFailure());
  }
  UseInterfaceLanguage(QStringLiteral("en"));
}
BENCHMARK(BM_StartMainWindowInLanguage)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ShuffleAndDealToPageLoaded(benchmark::State& state) {
  const auto app = MakeAppFolder(0);
  MainWindow window(AppFolder(app->path().toStdString()));
  window.show();
  auto* deal = window.findChild<QPushButton*>(QStringLiteral("Button2"));
  auto* view = window.findChild<QWebEngineView*>(QStringLiteral("CppWebBrowser1"));
  for (auto _ : state) {
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    deal->click();
    if (!loaded.wait(5000)) state.SkipWithError("the page did not load");
  }
}
BENCHMARK(BM_ShuffleAndDealToPageLoaded)->Unit(benchmark::kMillisecond)->Iterations(10);

// The window grows and shrinks again around a thirty-card reading: each round is one resize, laid
// out and painted.
void BM_ResizeWithThirtyCardReading(benchmark::State& state) {
  const auto app = MakeAppFolder(0, true);
  MainWindow window(AppFolder(app->path().toStdString()));
  window.show();
  auto* spreads = window.findChild<QListWidget*>(QStringLiteral("ListBox3"));
  const auto thirty =
      spreads->findItems(QStringLiteral("Thirty Card Life Reading"), Qt::MatchExactly);
  if (thirty.isEmpty()) {
    state.SkipWithError("no thirty-card spread");
    return;
  }
  spreads->setCurrentItem(thirty.first());
  auto* view = window.findChild<QWebEngineView*>(QStringLiteral("CppWebBrowser1"));
  QSignalSpy loaded(view, &QWebEngineView::loadFinished);
  window.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
  if (!loaded.wait(10000)) state.SkipWithError("the page did not load");
  const QSize sizes[] = {QSize(1280, 900), window.DesignSize()};
  int round = 0;
  for (auto _ : state) {
    window.resize(sizes[round++ % 2]);
    QCoreApplication::sendPostedEvents();
    window.repaint();
  }
}
BENCHMARK(BM_ResizeWithThirtyCardReading)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace sibylon
