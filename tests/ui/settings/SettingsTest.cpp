// The settings file through the main window: start-up applies it, closing writes it.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <cerrno>

#include "app/MainWindow.h"
#include "base/AppError.h"
#include "support/Controls.h"
#include "support/Pages.h"
#include "support/TestAppFolder.h"
#include "ui/settings/ProgramState.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

// Returns the text of the first selected item of the named list, or an empty string when nothing
// is selected.
QString Selected(MainWindow& window, const char* list) {
  const auto items = Find<QListWidget>(window, list)->selectedItems();
  return items.isEmpty() ? QString() : items.first()->text();
}

}  // namespace

// Each test is about a start or a restart and what the settings file holds then: each builds the
// windows it needs on a folder of its own.
class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // Set once before any window is built; the tests then read the errors that were shown through
  // TakeShownErrors.
  void initTestCase() { MessageBox::SetTestMode(true); }
  // Runs after every test function: an error that was shown and never taken fails that test.
  void cleanup() { QCOMPARE(MessageBox::TakeShownErrors(), QStringList()); }

  void EveryControlComesBackAfterARestart() {
    test::TestAppFolder app("basic");
    // An extra description and an extra deck give LBCDE and FileListBox2 a further entry to move
    // the selection to.
    app.Write("descriptions/Second.srml", "");
    // The empty .keep file is only there so that the deck's folder exists.
    app.Write("cards/Other Deck/normal/.keep", "");
    const QStringList checks = {"CheckBox1",  "CheckBox2",  "CheckBox5",  "CheckBoxReversedCards",
                                "CheckBox6",  "CheckBox7",  "CheckBox8",  "CheckBox9",
                                "CheckBox10", "CheckBox11", "CheckBox12", "CheckBox13"};
    const QStringList unchecks = {"CheckBox3", "CheckBox4", "CheckBoxLEBlank", "CheckBoxLENormal",
                                  "CheckBoxLEReversed"};
    // Leading and trailing spaces plus every ASCII punctuation mark: the name must survive the
    // file byte for byte.
    const QString name = QStringLiteral(" Ann!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ ");
    {
      // The window lives in this block only, so it is destroyed after close writes the file and
      // before the second window reads it.
      MainWindow window(app.App());
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
      // These three selections come from the "basic" folder's settings.
      QCOMPARE(Selected(window, "ListBox3"), QStringLiteral("Three Cards"));
      QCOMPARE(Selected(window, "LBCDE"), QStringLiteral("Full"));
      QCOMPARE(Selected(window, "FileListBox2"), QStringLiteral("TestDeck"));

      for (const QString& box : checks) Find<QCheckBox>(window, qPrintable(box))->setChecked(true);
      for (const QString& box : unchecks)
        Find<QCheckBox>(window, qPrintable(box))->setChecked(false);
      Find<QRadioButton>(window, "RadioButton2")->setChecked(true);
      Find<QLineEdit>(window, "LabeledEdit1")->setText(name);
      Find<QLineEdit>(window, "LabeledEdit3")->setText("#S #D");
      Find<QLineEdit>(window, "LabeledEditBlank")->setText("void");
      Find<QLineEdit>(window, "LabeledEditNormal")->setText("up");
      Find<QLineEdit>(window, "LabeledEditReversed")->setText("down");
      Find<QLineEdit>(window, "EditBlankCard")->setText("2x");
      // Index 4 is compared as an index after the restart, not as a code page name.
      Find<QComboBox>(window, "CBCodePage")->setCurrentIndex(4);
      Find<QComboBox>(window, "CBDTF")->setCurrentIndex(2);
      // Row 0 of ListBox3 is "Full Table", as checked after the restart.
      Find<QListWidget>(window, "ListBox3")->setCurrentRow(0);
      Find<QListWidget>(window, "LBCDE")->setCurrentRow(2);  // Custom, Full, Second
      Find<QListWidget>(window, "FileListBox2")->setCurrentRow(0);
      Find<QTabWidget>(window, "PageControl2")->setCurrentIndex(1);
      Find<QTabWidget>(window, "PageControl3")->setCurrentIndex(2);
      // The position is also kept and is compared after the restart.
      window.move(40, 30);
      // Errors shown while the controls were changed are dropped here, so that only errors from
      // the close and the restart are checked.
      MessageBox::TakeShownErrors();
      // Closing the window is what writes the settings file.
      window.close();
    }
    MainWindow window(app.App());
    window.show();
    // The restart must apply the written file without a single error.
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    for (const QString& box : checks)
      QVERIFY2(Find<QCheckBox>(window, qPrintable(box))->isChecked(), qPrintable(box));
    for (const QString& box : unchecks)
      QVERIFY2(!Find<QCheckBox>(window, qPrintable(box))->isChecked(), qPrintable(box));
    QVERIFY(Find<QRadioButton>(window, "RadioButton2")->isChecked());
    QCOMPARE(Find<QLineEdit>(window, "LabeledEdit1")->text(), name);
    QCOMPARE(Find<QLineEdit>(window, "LabeledEdit3")->text(), QStringLiteral("#S #D"));
    QCOMPARE(Find<QLineEdit>(window, "LabeledEditBlank")->text(), QStringLiteral("void"));
    QCOMPARE(Find<QLineEdit>(window, "LabeledEditNormal")->text(), QStringLiteral("up"));
    QCOMPARE(Find<QLineEdit>(window, "LabeledEditReversed")->text(), QStringLiteral("down"));
    QCOMPARE(Find<QLineEdit>(window, "EditBlankCard")->text(), QStringLiteral("2x"));
    QCOMPARE(Find<QComboBox>(window, "CBCodePage")->currentIndex(), 4);
    QCOMPARE(Find<QComboBox>(window, "CBDTF")->currentIndex(), 2);
    QCOMPARE(Selected(window, "ListBox3"), QStringLiteral("Full Table"));
    QCOMPARE(Selected(window, "LBCDE"), QStringLiteral("Second"));
    QCOMPARE(Selected(window, "FileListBox2"), QStringLiteral("Other Deck"));
    QCOMPARE(Find<QTabWidget>(window, "PageControl2")->currentIndex(), 1);
    QCOMPARE(Find<QTabWidget>(window, "PageControl3")->currentIndex(), 2);
    QCOMPARE(window.pos(), QPoint(40, 30));
    // PageControl1 was not touched, and after the restart it is on the kNewSpread page.
    QCOMPARE(Find<QTabWidget>(window, "PageControl1")->currentIndex(), int(MainWindow::kNewSpread));
  }

  // "Interface language" on the Windows Settings page: the choice is kept in the program's own
  // state file, applies at the next start, and leaves the settings file's lines as they are.
  void TheInterfaceLanguageIsKeptBesideTheSettingsFile() {
    test::TestAppFolder app("basic");
    QByteArray settings_unchanged;
    {
      // The first window is closed unshown only to get the settings file as the program itself
      // writes it at close, so the comparison below sees only what the language choice might
      // change.
      MainWindow window(app.App());
      window.close();
      settings_unchanged = app.Read("xfiles/sibylon.dll");
    }
    {
      MainWindow window(app.App());
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      // The page is made current first; otherwise its controls are not visible.
      test::ShowPage(Find<QWidget>(window, "TabSheet15"));
      auto* choice = Find<QComboBox>(window, "ComboInterfaceLanguage");
      QVERIFY(choice->isVisible());
      QStringList items;
      for (int item = 0; item < choice->count(); ++item) items << choice->itemText(item);
      // Each language appears under its own name, after the two entries that defer to the build or
      // the desktop.
      QCOMPARE(items, QStringList({"As built", "Desktop language", "English",
                                   QString::fromUtf8("Русский"), "Deutsch",
                                   QString::fromUtf8("Français"), QString::fromUtf8("Español")}));
      QCOMPARE(choice->currentText(), QStringLiteral("As built"));
      QCOMPARE(choice->accessibleName(), QStringLiteral("Interface language"));
      // The label is the combo box's buddy, so its mnemonic moves focus to the choice.
      QCOMPARE(Find<QLabel>(window, "LabelInterfaceLanguage")->buddy(), choice);
      QVERIFY(Find<QLabel>(window, "LabelInterfaceLanguageNote")->isVisible());
      // The user picks German: the running window stays as it is.
      choice->setCurrentIndex(choice->findText("Deutsch"));
      // setCurrentIndex alone does not emit activated, which Qt sends only for user interaction,
      // so the test emits it to act as the user.
      emit choice->activated(choice->currentIndex());
      // The choice is written at once, before the window closes: a fresh ProgramState already
      // reads "de".
      QCOMPARE(ProgramState(app.App()).InterfaceLanguageChoice(), QStringLiteral("de"));
      // Label64 still shows the English text: the new language waits for the next start.
      QCOMPARE(Find<QLabel>(window, "Label64")->text(), QStringLiteral("Language: english"));
      window.close();
    }
    // The settings file is byte for byte as it was before the language was chosen.
    QCOMPARE(app.Read("xfiles/sibylon.dll"), settings_unchanged);
    MainWindow window(app.App());
    // The next window, shown or not, comes up with the stored choice selected.
    QCOMPARE(Find<QComboBox>(window, "ComboInterfaceLanguage")->currentText(),
             QStringLiteral("Deutsch"));
  }

  void BadSettingsFilesStopTheStartUpAtTheirLine() {
    struct Case {
      const char* what;
      int line;  // the line changed, or the number of lines kept when text is null
      const char* text;
      QString message;
    };
    // Each case starts from a fresh "basic" folder, so no case sees another's damage.
    const Case cases[] = {
        {"20 lines", 20, nullptr, "List index out of bounds (20)"},
        {"a spread index of letters", 8, "two", "'two' is not a valid integer value."},
        {"a code page of letters", 25, "utf", "'utf' is not a valid integer value."},
    };
    for (const Case& c : cases) {
      test::TestAppFolder app("basic");
      // Lines end in "\r\n"; splitting on '\n' keeps each "\r", and the final newline leaves an
      // empty last piece.
      QList<QByteArray> lines = app.Read("xfiles/sibylon.dll").split('\n');
      // The empty piece after the final newline is dropped, so the count of lines is exact.
      lines.removeLast();
      if (c.text) {
        // The "\r" is put back so that only the value differs from a good line; c.line counts from
        // zero.
        lines[c.line] = QByteArray(c.text) + "\r";
      } else {
        // Keeps the first c.line lines: for the first case, 20 lines and no more.
        lines = lines.mid(0, c.line);
      }
      // The trailing newline is restored after the join, so the file ends as before.
      app.Write("xfiles/sibylon.dll", lines.join('\n') + "\n");
      {
        MainWindow window(app.App());
        // Exactly one error is shown, with the message expected for that case.
        QCOMPARE(MessageBox::TakeShownErrors(), QStringList(c.message));
        // Whichever step stopped the start-up, no reading exists, so its page stays out of reach.
        QVERIFY(!Find<QTabWidget>(window, "PageControl1")->isTabVisible(MainWindow::kReading));
        // Lines before the failing one stay applied.
        QCOMPARE(Selected(window, "LBCDE"), QStringLiteral("Full"));
        window.close();
      }
    }
  }

  // A deck the settings remember but that was removed by hand stops nothing: the first deck there
  // is takes its place, and it is the one remembered at close.
  void ARememberedDeckThatIsGoneIsReplaced() {
    test::TestAppFolder app("basic");
    QList<QByteArray> lines = app.Read("xfiles/sibylon.dll").split('\n');
    // The third line names the remembered deck; "Gone" names a deck that does not exist.
    lines[2] = "Gone\r";
    // Joining the full split list gives back the original ending, so only that one line changes.
    app.Write("xfiles/sibylon.dll", lines.join('\n'));
    {
      MainWindow window(app.App());
      QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
      QCOMPARE(Selected(window, "FileListBox2"), QStringLiteral("TestDeck"));
      window.close();
    }
    // Close wrote the deck that took its place, not "Gone".
    QCOMPARE(app.Read("xfiles/sibylon.dll").split('\n')[2], QByteArray("TestDeck\r"));
  }

  void AMissingSettingsFileShowsItsPathAndWritesNothingWithoutADeck() {
    test::TestAppFolder app("basic");
    app.Remove("xfiles/sibylon.dll");
    {
      MainWindow window(app.App());
      // The error names the full path of the settings file and ENOENT.
      QCOMPARE(MessageBox::TakeShownErrors(),
               QStringList(MessageBox::ErrorText(
                   CannotOpenFile(ToBytes(app.Path("xfiles/sibylon.dll")), ENOENT))));
      QVERIFY(!Find<QTabWidget>(window, "PageControl1")->isTabVisible(MainWindow::kReading));
      window.close();
    }
    // The close does not create the settings file.
    QVERIFY(!QFile::exists(app.Path("xfiles/sibylon.dll")));
  }

  void SettingsThatCannotBeWrittenAtCloseAreDroppedSilently() {
    test::TestAppFolder app("basic");
    {
      MainWindow window(app.App());
      QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
      // The folder goes while the window is open, so only the write at close can fail.
      app.Remove("xfiles");
      window.close();
    }
    // That failure shows no error at all.
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    // The close did not create the folder or the file again.
    QVERIFY(!QFile::exists(app.Path("xfiles/sibylon.dll")));
  }

  void AMissingDataFolderStopsTheStartUp() {
    // A TestAppFolder without "basic"; the start-up must stop before the settings file matters.
    test::TestAppFolder app;
    app.Remove("spreads");
    MainWindow window(app.App());
    QCOMPARE(
        MessageBox::TakeShownErrors(),
        QStringList(MessageBox::ErrorText(CannotOpenFile(app.App().Path("spreads/"), ENOENT))));
    QVERIFY(window.StartupFailure().has_value());
    // StartupFailure names the step that stopped the start-up.
    QCOMPARE(window.StartupFailure()->name, std::string("RefreshSpreadList"));
    QVERIFY(!Find<QTabWidget>(window, "PageControl1")->isTabVisible(MainWindow::kReading));
    // Besides the reading page, the kSys page stays hidden as well.
    QVERIFY(!Find<QTabWidget>(window, "PageControl1")->isTabVisible(MainWindow::kSys));
  }

  void APositionOffEveryScreenComesBackOntoThePrimaryScreen() {
    test::TestAppFolder app("basic");
    QByteArray settings = app.Read("xfiles/sibylon.dll");
    QList<QByteArray> lines = settings.split('\n');
    // Entries 20 to 22 of the split list get "true", -30000 and 20000, the values this test starts
    // from.
    lines[20] = "true\r";
    lines[21] = "-30000\r";
    lines[22] = "20000\r";
    // Joined without change to the ending, so the rest of the file stays as it was.
    app.Write("xfiles/sibylon.dll", lines.join('\n'));
    MainWindow window(app.App());
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    // Whatever those values said, the window's centre lies inside the available area of the screen
    // it is on.
    QVERIFY(window.screen()->availableGeometry().contains(window.geometry().center()));
  }
};

// QTEST_MAIN makes the main function; the .moc include is needed for the Q_OBJECT class declared
// in this file.
QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
