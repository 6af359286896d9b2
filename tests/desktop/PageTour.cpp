// Not a test: a tour of the interface for a person to look at. On a desktop (a virtual X display
// with a window manager) it builds the window in one language over a fresh installation in that
// language (the content laid out as at a first start), deals and stores a few readings, and saves
// a picture of the screen for every page, full screen, the dialogs, the export and print dialogs,
// the question that offers a language's content and the message boxes; and pictures of the window
// as the user guide shows them (LANGUAGE-reading.png, -new-spread, -titles-editor, -card-decks).
// Usage: page_tour LANGUAGE FOLDER [dark] [maximised]   (e.g. tests/desktop/OnDesktop.sh
// build/tests/page_tour de /tmp dark)

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <map>
#include <string>

#include "app/ContentStart.h"
#include "app/MainWindow.h"
#include "base/AppError.h"
#include "settings/ShippedContent.h"
#include "support/Controls.h"
#include "support/InstalledAppFolder.h"
#include "support/Pages.h"
#include "ui/decks/DeckImportDialog.h"
#include "ui/library/CardLibraryDialog.h"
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

  test::InstalledAppFolder folder;
  StartContentLanguage(folder.App(), InterfaceLanguage());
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
  // The guide's New Spread page as a first start shows it: the window below its menu bar, before
  // any reading.
  QTest::qWait(1500);
  const int menu_height = window.menuBar()->height();
  window.grab(QRect(0, menu_height, window.width(), window.height() - menu_height))
      .save(QStringLiteral("%1/%2-new-spread.png").arg(out_folder, InterfaceLanguage()));
  for (const char* name : {"MenuFile", "MenuView", "MenuReading"}) {
    auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
    menu->popup(window.mapToGlobal(QPoint(40, 20)));
    Shoot(QString::fromLatin1(name));
    menu->close();
  }
  // A few readings in the journal, for its list and its charts.
  for (const char* name : {"Anna", "Boris", "Clara"}) {
    test::Find<QLineEdit>(window, "LabeledEdit1")->setText(QString::fromLatin1(name));
    test::Click(window, "Button2");
    test::Click(window, "Button4");
    test::ShowPage(test::Find<QWidget>(window, "TabSheet2"));
  }
  // The status bar's word on what was written where, with its "Open Folder"; a long path is
  // shortened in its middle.
  Shoot(QStringLiteral("status bar, reading saved"));
  {
    QTemporaryDir backups;
    const QString deep =
        QDir(backups.path())
            .filePath(QStringLiteral("%1/%1/%1").arg(QString(40, QLatin1Char('b'))));
    QDir().mkpath(deep);
    FileDialog::SetNextFileName(QDir(deep).filePath(QStringLiteral("Sibylon backup.zip")));
    window.findChild<QAction*>(QStringLiteral("ActionBackUp"))->trigger();
    QTest::qWait(4000);
    Shoot(QStringLiteral("status bar, backed up"));
  }
  // The guide's pictures: a reading with a name and a question, and three pages.
  const auto guide_picture = [&window](const QString& what) {
    QTest::qWait(1500);
    window.grab().save(QStringLiteral("%1/%2-%3.png").arg(out_folder, InterfaceLanguage(), what));
  };
  for (const char* page : {"TabSheet7", "TabSheet9"}) {
    test::ShowPage(test::Find<QWidget>(window, page));
    guide_picture(
        QString::fromLatin1(page == std::string("TabSheet7") ? "titles-editor" : "card-decks"));
  }
  test::ShowPage(test::Find<QWidget>(window, "TabSheet2"));
  const std::map<QString, const char*> questions = {{"en", "Where is my new work taking me?"},
                                                    {"ru", "Куда ведёт меня новая работа?"},
                                                    {"de", "Wohin führt mich die neue Arbeit?"},
                                                    {"fr", "Où me mène mon nouveau travail ?"},
                                                    {"es", "¿Adónde me lleva el nuevo trabajo?"}};
  test::Find<QLineEdit>(window, "LabeledEdit1")->setText(QStringLiteral("Anna"));
  test::Find<QPlainTextEdit>(window, "Memo3")
      ->setPlainText(QString::fromUtf8(questions.at(InterfaceLanguage())));
  test::Click(window, "Button2");
  guide_picture(QStringLiteral("reading"));
  for (QWidget* page : test::ReachablePages(window)) {
    test::ShowPage(page);
    Shoot(test::PagePath(page));
  }
  test::ShowPage(test::Find<QWidget>(window, "TabSheet3"));
  test::Click(window, "ButtonFSV");
  Shoot(QStringLiteral("full screen"));
  test::Click(window, "ButtonNSV");
  for (const char* button : {"ButtonSavePdf", "ButtonExportPage", "Button6"}) {
    ShootNextModal(QString::fromLatin1(button));
    test::Click(window, button);
  }
  // The print preview opens without waiting for it.
  test::Click(window, "Button5");
  QTest::qWait(2500);
  Shoot(QStringLiteral("print preview"));
  if (auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget())) preview->reject();
  test::ShowPage(test::Find<QWidget>(window, "TabSheetJournal"));
  ShootNextModal(QStringLiteral("journal export"));
  test::Click(window, "JournalExportPdf");
  // The preview of a table to import, with a row that has problems.
  test::ShowPage(test::Find<QWidget>(window, "TabSheetJournal"));
  FileDialog::SetNextFileName(QStringLiteral(SIBYLON_FIXTURES "/import/journal-semicolons.csv"));
  test::Click(window, "JournalImport");
  QTest::qWait(1500);
  Shoot(QStringLiteral("journal import"));
  if (auto* dialog = window.findChild<QDialog*>(QStringLiteral("JournalImportDialog"))) {
    dialog->close();
  }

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
  // The offer of the language's content to a folder whose content is English.
  if (InterfaceLanguage() != QLatin1String("en")) {
    test::InstalledAppFolder english;
    StartContent(english.App(), "en");
    ShootNextModal(QStringLiteral("content offered"));
    StartContentLanguage(english.App(), InterfaceLanguage(), &window);
  }
  // The card library with the meanings of the open format's public document (an excerpt).
  FileDialog::SetNextFileName(QStringLiteral(SIBYLON_FIXTURES) +
                              QStringLiteral("/esoterica/mcelroy-excerpt.toml"));
  window.CardLibrary()->show();
  test::Click(*window.CardLibrary(), "ButtonImportMeanings");
  window.CardLibrary()->ShowCard(21);
  window.CardLibrary()->raise();
  Shoot(QStringLiteral("card library, imported meanings"));
  // Down to what the source says of the card besides its two texts.
  if (auto* texts =
          window.CardLibrary()->findChild<QTextBrowser*>(QStringLiteral("LibraryCardTexts"))) {
    texts->scrollToAnchor(QStringLiteral("source"));
    Shoot(QStringLiteral("card library, from the source"));
    texts->verticalScrollBar()->setValue(texts->verticalScrollBar()->maximum());
    Shoot(QStringLiteral("card library, advice"));
  }
  window.CardLibrary()->close();

  ShootNextModal(QStringLiteral("file dialog"));
  FileDialog::SaveFileName(&window, QStringLiteral("PDF"), FileDialog::InDocuments("x.pdf"),
                           QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  window.close();
  return 0;
}
