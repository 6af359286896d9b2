// Not a test: a tour of the interface for a person to look at. On a desktop (a virtual X display
// with a window manager) it builds the window in one language over the shipped data, deals a
// reading, and saves a picture of the screen for every page, full screen, the dialogs and the
// message boxes.
// Usage: page_tour LANGUAGE FOLDER [dark] [maximised]   (e.g. tests/desktop/OnDesktop.sh
// build/tests/page_tour de /tmp dark)

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "app/MainWindow.h"
#include "base/AppError.h"
#include "support/Controls.h"
#include "support/Pages.h"
#include "support/TestAppFolder.h"
#include "ui/reading/DeckImportDialog.h"
#include "ui/settings/ProgramState.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;

namespace {

QString out_folder;
QString theme_suffix;  // "-dark" in the dark theme
int shot = 0;

void Shoot(const QString& what) {
  QTest::qWait(900);  // the web views draw their pages
  QString name = what;
  static const QRegularExpression kNotWord(QStringLiteral("[^\\w]+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
  name.replace(kNotWord, QStringLiteral("_"));
  const QString file = QStringLiteral("%1/%2-%3-%4.png")
                           .arg(out_folder, InterfaceLanguage() + theme_suffix)
                           .arg(shot++, 2, 10, QLatin1Char('0'))
                           .arg(name);
  QGuiApplication::primaryScreen()->grabWindow(0).save(file);
  qInfo("%s", qPrintable(file));
}

// A modal box or dialog that the next call opens: its picture, then it goes.
void ShootNextModal(const QString& what) {
  QTimer::singleShot(1200, [what] {
    QWidget* modal = QApplication::activeModalWidget();
    Shoot(what);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 3) qFatal("usage: page_tour LANGUAGE FOLDER [dark] [maximised]");
  UseInterfaceLanguage(QString::fromLocal8Bit(argv[1]));
  out_folder = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(out_folder);

  test::TestAppFolder folder(QStringLiteral(SIBYLON_DATA));
  bool dark = false;
  bool maximised = false;
  for (int arg = 3; arg < argc; ++arg) {
    dark = dark || qstrcmp(argv[arg], "dark") == 0;
    maximised = maximised || qstrcmp(argv[arg], "maximised") == 0;
  }
  if (dark) {
    ProgramState(folder.App()).SetThemeChoice(QStringLiteral("dark"));
    theme_suffix = QStringLiteral("-dark");
  }
  MainWindow window(folder.App());
  if (maximised) {
    theme_suffix += QStringLiteral("-max");
    window.showMaximized();
  } else {
    window.show();
  }
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window does not show");
  Shoot(QStringLiteral("start"));
  for (const char* name : {"MenuFile", "MenuView", "MenuReading"}) {
    auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
    menu->popup(window.mapToGlobal(QPoint(40, 20)));
    Shoot(QString::fromLatin1(name));
    menu->close();
  }
  test::Click(window, "Button2");
  for (QWidget* page : test::ReachablePages(window)) {
    test::ShowPage(page);
    Shoot(test::PagePath(page));
  }
  test::ShowPage(test::Find<QWidget>(window, "TabSheet3"));
  test::Click(window, "ButtonFSV");
  Shoot(QStringLiteral("full screen"));
  test::Click(window, "ButtonNSV");

  test::ShowPage(test::Find<QWidget>(window, "TabSheet2"));
  test::Find<QWidget>(window, "CheckBoxReversedCards")->setProperty("checked", true);
  test::Click(window, "ButtonEnterCards");
  Shoot(QStringLiteral("Enter Cards"));
  QApplication::activeModalWidget()->close();

  test::ShowPage(test::Find<QWidget>(window, "TabSheet9"));
  test::Click(window, "ButtonImportDeck");
  Shoot(QStringLiteral("Import Deck"));
  window.findChild<DeckImportDialog*>()->close();

  ShootNextModal(QStringLiteral("error box"));
  MessageBox::ShowError(&window, CannotOpenFile(folder.App().Path("xfiles/sibylon.dll"), ENOENT));
  ShootNextModal(QStringLiteral("question box"));
  MessageBox::Ask(&window, QStringLiteral("?"));
  ShootNextModal(QStringLiteral("file dialog"));
  FileDialog::SaveFileName(&window, QStringLiteral("PDF"), FileDialog::InDocuments("x.pdf"),
                           QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  window.close();
  return 0;
}
