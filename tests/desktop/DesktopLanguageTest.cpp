// A user on a German desktop (LANG=de_DE.UTF-8, run through OnDesktop.sh) with a fresh
// installation: the first start speaks English as built; the user picks "Desktop language" in the
// Preferences and starts again; the program offers its German spreads and card texts, and after
// "Yes" the window, the card titles and the card texts of a reading are German.

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QtTest>
#include <map>

#include "app/ContentStart.h"
#include "app/LanguageStart.h"
#include "app/MainWindow.h"
#include "deck/CardTitles.h"
#include "srml/SectionReader.h"
#include "support/Controls.h"
#include "support/InstalledAppFolder.h"
#include "support/Pages.h"
#include "ui/settings/ProgramState.h"
#include "ui/settings/Theme.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

QString TabText(MainWindow& window, const char* page) {
  auto* tabs = Find<QTabWidget>(window, "PageControl1");
  return tabs->tabText(tabs->indexOf(Find<QWidget>(window, page)));
}

QString SelectedSpread(MainWindow& window) {
  const auto selected = Find<QListWidget>(window, "ListBox3")->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

CardTitleList Titles(const std::string& path) {
  TitleSet set = InitialTitleSet();
  LoadTitleSet(path, set);
  return ComposeCardTitleList(set);
}

}  // namespace

class DesktopLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    MessageBox::SetTestMode(true);
    QVERIFY(QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de")));
  }
  void cleanup() { QCOMPARE(MessageBox::TakeShownErrors(), QStringList()); }

  void AGermanDesktopGetsGermanWindowTitlesAndTexts() {
    test::InstalledAppFolder app;
    {
      // The first start: English, as built; nothing asked.
      QCOMPARE(StartInterfaceLanguage(app.App(), QStringLiteral("EN")), QStringLiteral("en"));
      StartContentLanguage(app.App(), QStringLiteral("en"));
      QCOMPARE(MessageBox::TakeAskedQuestions(), QStringList());
      MainWindow window(app.App());
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QCOMPARE(TabText(window, "TabSheet2"), QStringLiteral("New Spread"));
      QCOMPARE(SelectedSpread(window), QStringLiteral("Past Present and Future"));
      // Preferences > Windows Settings > Interface language: one step down to the desktop's.
      test::ShowPage(Find<QWidget>(window, "TabSheet15"));
      auto* choice = Find<QComboBox>(window, "ComboInterfaceLanguage");
      QCOMPARE(choice->currentText(), QStringLiteral("As built"));
      choice->setFocus();
      QTest::keyClick(choice, Qt::Key_Down);
      QCOMPARE(choice->currentText(), QStringLiteral("Desktop language"));
      window.close();
    }

    // The second start: German, and the German content offered.
    const QString language = StartInterfaceLanguage(app.App(), QStringLiteral("EN"));
    QCOMPARE(language, QStringLiteral("de"));
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    StartContentLanguage(app.App(), language);
    const QStringList asked = MessageBox::TakeAskedQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].contains(QStringLiteral("auf Deutsch")), qPrintable(asked[0]));

    MainWindow window(app.App());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(TabText(window, "TabSheet2"), QStringLiteral("Neue Legung"));
    QCOMPARE(SelectedSpread(window), QStringLiteral("Vergangenheit, Gegenwart und Zukunft"));
    // The window opens on the page it was closed on (Preferences): the deal is on New Spread.
    test::ShowPage(Find<QWidget>(window, "TabSheet2"));
    Click(window, "Button2");
    auto* pages = Find<QTabWidget>(window, "PageControl1");
    QCOMPARE(pages->currentIndex(), int(MainWindow::kReading));

    // Every dealt card with its German title, orientation word, text and picture; no English
    // title.
    const std::string languages = app.App().Path("languages/");
    const CardTitleList german = Titles(languages + "de/titles/default.txt");
    const CardTitleList english = Titles(languages + "en/titles/default.txt");
    const Lines texts = ReadLinesFile(languages + "de/descriptions/Deutsch vollständig.srml");
    const std::map<std::string, std::string> words = {{"normal", "Aufrecht"},
                                                      {"reversed", "Umgekehrt"}};
    const Lines& reading = window.HeldReading();
    const Lines fortune = SectionReader(reading, "FORTUNE");
    const Lines mirrors = SectionReader(reading, "MIRRORS");
    QCOMPARE(fortune.size(), std::size_t{3});
    const QByteArray page = app.Read("xfiles/newSpread-0001.html");
    QVERIFY(page.contains("Deutung"));
    for (std::size_t i = 0; i < fortune.size(); ++i) {
      const int card = std::stoi(fortune[i]);
      const std::string& orientation = mirrors[i];
      const QByteArray title = QByteArray::fromStdString(german[card]);
      QVERIFY2(page.contains(title + "<span class=\"cpos\"> (" +
                             QByteArray::fromStdString(words.at(orientation)) + ")"),
               title.constData());
      QVERIFY2(!page.contains(QByteArray::fromStdString(english[card])), english[card].c_str());
      std::string section = "CARD ID=\"" + fortune[i] + "\" TYPE=\"";
      for (const char c : orientation) section += static_cast<char>(std::toupper(c));
      const Lines text = SectionReader(texts, section + "\"");
      QVERIFY(!text.empty());
      QVERIFY2(page.contains(QByteArray::fromStdString(text[0])), text[0].c_str());
      const QString picture =
          "cards/Celestine/" + ToQString(orientation) + "/" + ToQString(fortune[i]) + ".jpg";
      QCOMPARE(app.Read(picture), app.Read("languages/de/" + picture));
    }
    window.close();
  }

  // The question about the content comes before the main window: it is asked in the theme the
  // user chose, not in the desktop's light look (and a start that asks nothing changes nothing).
  void TheQuestionIsAskedInTheThemeChosen() {
    test::InstalledAppFolder app;
    ProgramState(app.App()).SetThemeChoice(QStringLiteral("dark"));
    StartContentLanguage(app.App(), QStringLiteral("en"));
    QCOMPARE(MessageBox::TakeAskedQuestions(), QStringList());
    QVERIFY(!DarkThemeApplied());
    MessageBox::SetNextAnswer(QMessageBox::No);
    StartContentLanguage(app.App(), QStringLiteral("de"));
    QCOMPARE(MessageBox::TakeAskedQuestions().size(), 1);
    QVERIFY(DarkThemeApplied());
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 128);
    ApplyTheme(false);
  }
};

QTEST_MAIN(DesktopLanguageTest)
#include "DesktopLanguageTest.moc"
