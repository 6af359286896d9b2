// Not a test: the marks and the resolving of sync conflicts, for a person to look at. On a desktop
// (a virtual X display with a window manager) it opens the window over a folder where a reading, a
// spread and a description set each have a sync tool's conflict copy, and saves a picture of the
// screen for the Database page, the Journal with the row in conflict selected and its context
// menu, the Resolve Conflict dialog with Merge Both (its fields, then its raw text), and the
// marked spread and description-set lists with their context menu.
// Usage: conflict_tour LANGUAGE FOLDER [dark]   (e.g. tests/desktop/OnDesktop.sh
// build/tests/conflict_tour ru /tmp dark)

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "app/MainWindow.h"
#include "support/Controls.h"
#include "support/Pages.h"
#include "support/TestAppFolder.h"
#include "ui/database/JournalPage.h"
#include "ui/settings/ProgramState.h"
#include "ui/widgets/LanguageInUse.h"

using namespace sibylon;

namespace {

QString out_folder;
QString theme_suffix;  // "-dark" in the dark theme

void Shoot(const QString& what) {
  QTest::qWait(700);
  const QString file = QStringLiteral("%1/conflict-%2-%3.png")
                           .arg(out_folder, InterfaceLanguage() + theme_suffix, what);
  QGuiApplication::primaryScreen()->grabWindow(0).save(file);
  qInfo("%s", qPrintable(file));
}

// The context menu of `view` at the current row: its picture, then it goes.
void ShootContextMenu(QAbstractItemView* view, const QString& what) {
  QTimer::singleShot(900, [what] {
    Shoot(what);
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
  });
  const QRect row = view->visualRect(view->currentIndex());
  emit view->customContextMenuRequested(row.center());
}

QByteArray Reading(const QByteArray& person, const QByteArray& note,
                   const QByteArray& outcome = {}) {
  return "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nOne Card\r\n"
         "[/SPREAD]\r\n[PERSON]\r\n" +
         person +
         "\r\n[/PERSON]\r\n[DATETIME]\r\n2026-12-12, 10-10\r\n[/DATETIME]\r\n[QUESTION]\r\n"
         "What now?<br />\r\n[/QUESTION]\r\n[CARDS]\r\n1\r\n[/CARDS]\r\n[FORTUNE]\r\n16\r\n"
         "[/FORTUNE]\r\n[MIRRORS]\r\nreversed\r\n[/MIRRORS]\r\n[COMMENTS]\r\n[/COMMENTS]\r\n"
         "[NOTE ID=\"n1\"]\r\n2026-12-12 11:00:00\r\n" +
         note + "\r\n[/NOTE ID=\"n1\"]\r\n" +
         (outcome.isEmpty() ? QByteArray() : "[OUTCOME]\r\n" + outcome + "\r\n[/OUTCOME]\r\n") +
         "[/SRML]\r\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 3) qFatal("usage: conflict_tour LANGUAGE FOLDER [dark]");
  UseInterfaceLanguage(QString::fromLocal8Bit(argv[1]));
  out_folder = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(out_folder);

  test::TestAppFolder folder("basic");
  for (const char* name : {"Anna", "Boris"}) {
    folder.Write(QStringLiteral("database/%1.srml").arg(name),
                 Reading(name, "Seen here.", "came true"));
  }
  folder.Write("database/Anna.sync-conflict-20261212-101010-ABCDEFG.srml",
               Reading("Anna", "Seen on the other computer.", "did not"));
  folder.Write("spreads/One Card.sync-conflict-20261212-101010-ABCDEFG.srml",
               folder.Read("spreads/One Card.srml") + "\r\n");
  folder.Write("descriptions/Custom (conflicted copy 2026-12-12 101010).srml",
               folder.Read("descriptions/Custom.srml") + "\r\n");
  if (argc > 3 && qstrcmp(argv[3], "dark") == 0) {
    ProgramState(folder.App()).SetThemeChoice(QStringLiteral("dark"));
    theme_suffix = QStringLiteral("-dark");
  }
  QDir trash(out_folder + "/trash");
  trash.removeRecursively();
  qputenv("XDG_DATA_HOME", trash.path().toLocal8Bit());

  MainWindow window(folder.App());
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window does not show");

  test::ShowPage(test::Find<QWidget>(window, "TabSheet4"));
  auto* readings = test::Find<QListWidget>(window, "FileListBox1");
  readings->setCurrentRow(0);
  Shoot(QStringLiteral("database"));

  test::ShowPage(test::Find<QWidget>(window, "TabSheetJournal"));
  QTest::qWait(300);
  auto* journal = window.findChild<JournalPage*>();
  journal->SelectFile("Anna.srml");
  Shoot(QStringLiteral("journal"));
  ShootContextMenu(test::Find<QTableView>(window, "JournalList"), QStringLiteral("journal-menu"));
  QTimer::singleShot(1500, [] {
    Shoot(QStringLiteral("dialog"));
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // The files' own lines.
    if (auto* raw = dialog->findChild<QAbstractButton*>(QStringLiteral("ButtonConflictRawText"))) {
      raw->click();
      Shoot(QStringLiteral("dialog-raw"));
    }
    dialog->reject();
  });
  test::Click(window, "JournalResolveConflict");

  test::ShowPage(test::Find<QWidget>(window, "TabSheet2"));
  auto* spreads = test::Find<QListWidget>(window, "ListBox3");
  spreads->setCurrentItem(spreads->findItems("One Card", Qt::MatchExactly).first());
  Shoot(QStringLiteral("spreads"));
  ShootContextMenu(spreads, QStringLiteral("spreads-menu"));

  auto* sets = test::Find<QListWidget>(window, "LBCDE");
  test::ShowPage(sets->parentWidget());
  sets->setCurrentItem(sets->findItems("Custom", Qt::MatchExactly).first());
  Shoot(QStringLiteral("description-sets"));
  window.close();
  return 0;
}
