// The New Spread page and the deal, driven through the main window as a user would.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "base/AppError.h"
#include "srml/SectionReader.h"
#include "support/Controls.h"
#include "support/SharedWindow.h"
#include "support/TestAppFolder.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

// Chooses a spread the way a user does, by a left click at the centre of the item's visible
// rectangle in the viewport of the spread list, so the selection goes through mouse events. If no
// item matches the name exactly, the check fails with the name as its message and nothing is
// clicked.
void SelectSpread(MainWindow& window, const QString& name) {
  auto* list = Find<QListWidget>(window, "ListBox3");
  const auto items = list->findItems(name, Qt::MatchExactly);
  QVERIFY2(!items.isEmpty(), qPrintable(name));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(items.first()).center());
}

}  // namespace

class DealTest : public QObject {
  Q_OBJECT

 private slots:
  // Test mode is switched on before any window is built, so errors are collected for
  // MessageBox::TakeShownErrors, which cleanup and several tests read.
  void initTestCase() { MessageBox::SetTestMode(true); }
  // The shared window lives across all test functions and is given up only once, after the last
  // one.
  void cleanupTestCase() { shared_.Release(); }
  // The shared window as the start left it, with nothing shuffled: a shuffle the last test left
  // is dealt, as only a deal ends the shuffles' count.
  void init() {
    // Before the first test builds the shared window there is nothing to reset.
    if (!shared_.Built()) return;
    shared_.Reset();
    MainWindow& window = shared_.Window();
    // An enabled deal button means a shuffle is still pending. Dealing it ends the shuffles'
    // count. A deal switches to the Reading page, so the New Spread page is made current again for
    // the next test.
    if (Find<QPushButton>(window, "ButtonDeal")->isEnabled()) {
      Click(window, "ButtonDeal");
      Find<QTabWidget>(window, "PageControl1")->setCurrentIndex(MainWindow::kNewSpread);
    }
  }
  // Each test must take every error it expects itself; any error left over here fails the test
  // that caused it.
  void cleanup() { QCOMPARE(MessageBox::TakeShownErrors(), QStringList()); }

  // Choosing Full Table disables RadioButton1 and moves the check to RadioButton3. Choosing Three
  // Cards enables RadioButton1 again without checking it. The preview is written to
  // xfiles/tmp0.srml as HTML with CRLF line ends.
  void SelectingASpreadPreviewsItAndAdaptsTheDeckChoice() {
    const test::TestAppFolder& app = shared_.App();
    MainWindow& window = shared_.Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* list = Find<QListWidget>(window, "ListBox3");
    QStringList names;
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    // The list holds exactly these three spreads, in this order.
    QCOMPARE(names, QStringList({"Full Table", "One Card", "Three Cards"}));

    // RadioButton1 is checked first, so the move of the check to RadioButton3 can be seen.
    Find<QRadioButton>(window, "RadioButton1")->setChecked(true);
    SelectSpread(window, "Full Table");
    QVERIFY(!Find<QRadioButton>(window, "RadioButton1")->isEnabled());
    QVERIFY(!Find<QRadioButton>(window, "RadioButton1")->isChecked());
    QVERIFY(Find<QRadioButton>(window, "RadioButton3")->isChecked());
    QVERIFY(Find<QPushButton>(window, "Button2")->isEnabled());

    SelectSpread(window, "Three Cards");
    QVERIFY(Find<QRadioButton>(window, "RadioButton1")->isEnabled());
    QVERIFY(!Find<QRadioButton>(window, "RadioButton1")->isChecked());
    const QByteArray preview = app.Read("xfiles/tmp0.srml");
    QVERIFY(preview.startsWith("<!DOCTYPE html PUBLIC"));
    QVERIFY(preview.contains("<title>Three Cards</title>\r\n"));
    QVERIFY(
        preview.contains("font-weight:bold\">Three Cards</span><br /><br />\r\n"
                         "Past, present and future.<br />\r\n"
                         "Read from left to right.<br />\r\n</body></html>\r\n"));
  }

  // The shuffle button shows the running count in brackets, and the deal button is enabled from
  // the first shuffle on. After the deal the label is plain again and the deal button is disabled.
  void ShufflesAreCountedUntilTheDeal() {
    MainWindow& window = shared_.Window();
    auto* shuffle = Find<QPushButton>(window, "ButtonShuffle");
    auto* deal = Find<QPushButton>(window, "ButtonDeal");
    QVERIFY(!deal->isEnabled());
    for (int k = 1; k <= 3; ++k) {
      Click(window, "ButtonShuffle");
      QCOMPARE(shuffle->text(), QStringLiteral("Shuffle [%1]").arg(k));
      QVERIFY(deal->isEnabled());
    }
    // With the deck choice the reset left, the shuffled list holds 78 cards.
    QCOMPARE(window.FortuneList().size(), std::size_t{78});
    Click(window, "ButtonDeal");
    QCOMPARE(shuffle->text(), QStringLiteral("Shuffle"));
    QVERIFY(!deal->isEnabled());
    // After three shuffles and a deal, the counter reads 1.
    QCOMPARE(window.ShuffleCounter(), 1);
  }

  // A single click on Button2 both shuffles and deals. The reading page becomes visible and
  // current, and the held reading is checked section by section.
  void ShuffleAndDealEndsOnTheReadingPage() {
    const test::TestAppFolder& app = shared_.App();
    MainWindow& window = shared_.Window();
    QTest::keyClicks(Find<QLineEdit>(window, "LabeledEdit1"), "  Anna ");
    Find<QPlainTextEdit>(window, "Memo3")->setPlainText("Where to?\nAnd when?");
    Click(window, "Button2");

    auto* pages = Find<QTabWidget>(window, "PageControl1");
    QVERIFY(pages->isTabVisible(MainWindow::kReading));
    QCOMPARE(pages->currentIndex(), int(MainWindow::kReading));
    const Lines& reading = window.HeldReading();
    QCOMPARE(SectionReader(reading, "SPREAD"), Lines{"Three Cards"});
    QCOMPARE(SectionReader(reading, "PERSON"), Lines{"Anna"});
    // Every typed question line is stored with "<br />" appended.
    QCOMPARE(SectionReader(reading, "QUESTION"), (Lines{"Where to?<br />", "And when?<br />"}));
    const Lines fortune = SectionReader(reading, "FORTUNE");
    // Three Cards has three positions, so the fortune is the first three entries of the shuffled
    // list, in order.
    QCOMPARE(fortune, Lines(window.FortuneList().begin(), window.FortuneList().begin() + 3));
    QCOMPARE(window.DeckFolder(), app.App().Root() + "cards/TestDeck/");

    // The dealt page is written to xfiles/newSpread-0001.html. The first card's number appears in
    // its "full: card" line.
    const QByteArray page = app.Read("xfiles/newSpread-0001.html");
    QVERIFY(page.contains("<span class=\"style5\">Three Cards</span><br />"));
    QVERIFY(page.contains("full: card " + QByteArray::fromStdString(fortune[0])));
    // The name goes into the file name as typed; the stored PERSON line is trimmed.
    QVERIFY(Find<QLineEdit>(window, "Edit2")->text().startsWith("  Anna , Three Cards, "));
    // Button4 becomes enabled once a reading is held.
    QVERIFY(Find<QPushButton>(window, "Button4")->isEnabled());
  }

  // A deal records the cards its shuffle drew from: the Cards Options at the shuffle, whatever
  // they are at the deal; the whole deck goes without a record.
  void ADealRecordsTheCardsItsShuffleDrewFrom() {
    MainWindow& window = shared_.Window();
    // RadioButton1 is checked at the shuffle, so the deal records "major cards" even though
    // RadioButton3 is checked by then.
    Find<QRadioButton>(window, "RadioButton1")->setChecked(true);
    Click(window, "ButtonShuffle");
    Find<QRadioButton>(window, "RadioButton3")->setChecked(true);
    Click(window, "ButtonDeal");
    QCOMPARE(SectionReader(window.HeldReading(), "DEALT FROM"), Lines{"major cards"});
    for (const std::string& card : SectionReader(window.HeldReading(), "FORTUNE")) {
      // Each card line is parsed as a number; every major card drawn here is numbered 22 or lower.
      QVERIFY2(std::stoi(card) <= 22, card.c_str());
    }

    Find<QRadioButton>(window, "RadioButton2")->setChecked(true);
    // Button2 shuffles with the current choice, so RadioButton2 is what gets recorded.
    Click(window, "Button2");
    QCOMPARE(SectionReader(window.HeldReading(), "DEALT FROM"), Lines{"minor cards"});
    Find<QRadioButton>(window, "RadioButton3")->setChecked(true);
    Click(window, "Button2");
    const Lines& whole = window.HeldReading();
    // With the whole deck, the section header line itself must be absent from the reading, not
    // just empty.
    QVERIFY(std::find(whole.begin(), whole.end(), "[DEALT FROM]") == whole.end());
  }

  // A line break ends a line: the empty rest after a final break is no line of the question.
  void QuestionLinesAreTheTypedLines_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");
    // An empty question stores no line at all, while a lone break stores one empty line. For
    // example, "a\n\n" stores two lines, because the rest after the final break is dropped.
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("one line") << "abc" << QStringList{"abc<br />"};
    QTest::newRow("final break") << "abc\n" << QStringList{"abc<br />"};
    QTest::newRow("only a break") << "\n" << QStringList{"<br />"};
    QTest::newRow("empty line inside") << "a\n\nb" << QStringList{"a<br />", "<br />", "b<br />"};
    QTest::newRow("two final breaks") << "a\n\n" << QStringList{"a<br />", "<br />"};
  }
  // Each row types its question over the last one and deals again, which replaces the held
  // reading.
  void QuestionLinesAreTheTypedLines() {
    // The held reading is replaced by each row's deal, so only this row's question is read back.
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    MainWindow& window = shared_.Window();
    Find<QPlainTextEdit>(window, "Memo3")->setPlainText(typed);
    Click(window, "Button2");
    QStringList question;
    for (const std::string& line : SectionReader(window.HeldReading(), "QUESTION")) {
      question << QString::fromStdString(line);
    }
    QCOMPARE(question, stored);
  }

  // The keyboard alone: Tab walks the page in the order of a reading, Enter presses a button.
  void TheKeyboardAloneDealsAReading() {
    MainWindow& window = shared_.Window();
    // The window must be active for focus and Tab key clicks to reach its widgets.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Click(window, "ButtonShuffle");  // the deal button takes the focus only once it can deal
    // The walk starts from the name field, and each of the six Tab presses records where focus
    // lands.
    Find<QLineEdit>(window, "LabeledEdit1")->setFocus();
    QStringList order;
    for (int step = 0; step < 6; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"CheckBox2", "Memo3", "ListBox3", "ButtonShuffle", "ButtonDeal",
                                 "Button2"}));
    auto* deal = Find<QPushButton>(window, "ButtonDeal");
    deal->setFocus();
    // Return on the focused deal button deals and moves to the reading page.
    QTest::keyClick(deal, Qt::Key_Return);
    auto* pages = Find<QTabWidget>(window, "PageControl1");
    QCOMPARE(pages->currentIndex(), int(MainWindow::kReading));
    QVERIFY(!window.HeldReading().empty());

    pages->setCurrentIndex(MainWindow::kNewSpread);
    auto* shuffle = Find<QPushButton>(window, "ButtonShuffle");
    shuffle->setFocus();
    // Keypad Enter also presses the button. The count restarts at 1 because the deal above ended
    // the last count.
    QTest::keyClick(shuffle, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(shuffle->text(), QStringLiteral("Shuffle [1]"));
  }

  void ABadBlankCountStopsTheShuffleAndTheDeal() {
    MainWindow& window = shared_.Window();
    // A first reading is dealt, so the test can show that the failing deal leaves it untouched.
    Click(window, "Button2");
    const Lines first = window.HeldReading();
    Find<QCheckBox>(window, "CheckBox1")->setChecked(true);
    Find<QLineEdit>(window, "EditBlankCard")->setText("abc");
    Click(window, "Button2");
    // A non-numeric blank-card count stops the shuffle with this exact message. The shuffled list
    // is left empty and the deal stays disabled.
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList("'abc' is not a valid integer value."));
    QVERIFY(window.FortuneList().empty());
    QVERIFY(!Find<QPushButton>(window, "ButtonDeal")->isEnabled());
    QCOMPARE(window.HeldReading(), first);

    // A number that is accepted as an integer but still refused shows one error; only the count of
    // errors is checked, not its text.
    Find<QLineEdit>(window, "EditBlankCard")->setText("1000");
    Click(window, "ButtonShuffle");
    QCOMPARE(MessageBox::TakeShownErrors().size(), 1);
    QVERIFY(window.FortuneList().empty());
  }

  // A deal that fails while composing keeps the reading that was there. A window of its own: the
  // test breaks and removes a spread of the folder that the window watches.
  void AFailedDealKeepsThePreviousReading() {
    // The folder and window are local here and are destroyed when the function returns, so the
    // shared window never sees the broken spread.
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    Click(window, "Button2");
    const Lines first = window.HeldReading();
    QVERIFY(!first.empty());
    const QByteArray page = app.Read("xfiles/newSpread-0001.html");
    auto* name = Find<QLineEdit>(window, "Edit2");
    // Setting the name field to "First" shows whether a failed deal overwrites it.
    name->setText("First");

    QByteArray spread = app.Read("spreads/Three Cards.srml");
    // The position count under [CARDS] is replaced with a word. The file uses CRLF line ends, so
    // the pattern must match them.
    spread.replace("[CARDS]\r\n3\r\n", "[CARDS]\r\nthree\r\n");
    app.Write("spreads/Three Cards.srml", spread);
    Click(window, "Button2");
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList("'three' is not a valid integer value."));
    QCOMPARE(window.HeldReading(), first);
    QCOMPARE(app.Read("xfiles/newSpread-0001.html"), page);
    QCOMPARE(name->text(), QStringLiteral("First"));

    app.Remove("spreads/Three Cards.srml");
    Click(window, "Button2");
    // The expected text is built with the same error and formatting calls, from the file's path
    // and ENOENT, so it matches the shown message exactly.
    QCOMPARE(MessageBox::TakeShownErrors(),
             QStringList(MessageBox::ErrorText(
                 CannotOpenFile(ToBytes(app.Path("spreads/Three Cards.srml")), ENOENT))));
    QCOMPARE(window.HeldReading(), first);
  }

  // Whichever code page the preferences choose, the reading shows the letters that were typed: the
  // page's bytes are in the code page it declares.
  void EveryCodePageShowsTheTypedLetters() {
    const test::TestAppFolder& app = shared_.App();
    MainWindow& window = shared_.Window();
    // The name mixes Cyrillic and accented Latin letters, so each code page is tested on letters
    // outside ASCII.
    Find<QLineEdit>(window, "LabeledEdit1")->setText(QStringLiteral("Мария Zoë"));
    Find<QCheckBox>(window, "CheckBox11")->setChecked(true);
    auto* code_pages = Find<QComboBox>(window, "CBCodePage");
    auto* view = Find<QWebEngineView>(window, "CppWebBrowser1");
    for (int index = 0; index < code_pages->count(); ++index) {
      code_pages->setCurrentIndex(index);
      // The spy is created before the click, so a load that finishes quickly is not missed.
      QSignalSpy loaded(view, &QWebEngineView::loadFinished);
      Click(window, "Button2");
      // Waits up to 20000 ms for the page to load in the view.
      QVERIFY(loaded.wait(20000));
      QString text;
      bool done = false;
      // The script's result arrives asynchronously through the callback. QTRY_VERIFY below keeps
      // the event loop running until the callback has filled in the text.
      view->page()->runJavaScript(QStringLiteral("document.body.innerText"),
                                  QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
                                    text = value.toString();
                                    done = true;
                                  });
      QTRY_VERIFY(done);
      QVERIFY2(text.contains(QStringLiteral("Name: Мария Zoë")),
               qPrintable(code_pages->currentText() + ": " + text.left(80)));
      const QByteArray page = app.Read("xfiles/newSpread-0001.html");
      // The saved file must declare the charset named by the chosen entry. The entry's text is
      // taken as Latin-1 bytes.
      QVERIFY(page.contains("charset=" + code_pages->currentText().toLatin1()));
    }
  }

  // Saving a spread in the editor leaves it chosen on New Spread, ready to deal, and so does the
  // next start; deleting the chosen one leaves the one that took its place. Windows of its own: the
  // spreads change, and a second start reads what the first one left.
  void TheSpreadEditorLeavesASpreadChosen() {
    // The inner scope destroys the first window before the second start, so the second start reads
    // only what the first one left.
    test::TestAppFolder app("basic");
    {
      MainWindow window(app.App());
      window.show();
      auto* list = Find<QListWidget>(window, "ListBox3");
      // Returns the text of the first selected spread, or an empty string when none is selected.
      auto chosen = [&] {
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text();
      };
      // The spread counts as ready only when the shuffle, shuffle-and-deal and enter-cards buttons
      // are all enabled.
      auto ready = [&] {
        for (const char* button : {"ButtonShuffle", "Button2", "ButtonEnterCards"}) {
          if (!Find<QPushButton>(window, button)->isEnabled()) return false;
        }
        return true;
      };
      QCOMPARE(chosen(), QStringLiteral("Three Cards"));
      Find<QLineEdit>(window, "LESpreadTitle")->setText(QStringLiteral("Evening Star"));
      Click(window, "BSaveCSpread");
      QCOMPARE(chosen(), QStringLiteral("Evening Star"));
      QVERIFY(ready());
      QVERIFY(app.Read("xfiles/tmp0.srml").contains("<title>Evening Star</title>"));

      // Saved again, with "No" to overwriting: nothing written, the choice stays.
      SelectSpread(window, "One Card");
      // Answering "No" to the overwrite question writes nothing. Exactly one question must have
      // been asked.
      MessageBox::SetNextAnswer(QMessageBox::No);
      Click(window, "BSaveCSpread");
      QCOMPARE(MessageBox::TakeAskedQuestions().size(), 1);
      QCOMPARE(chosen(), QStringLiteral("One Card"));

      // The chosen spread deleted in the editor: the one after it takes its place.
      auto* files = Find<QListWidget>(window, "FLBSpreads");
      // The editor's list holds file names with the .srml extension. In the order Evening Star,
      // Full Table, One Card, Three Cards, the spread after One Card is Three Cards.
      files->setCurrentItem(files->findItems("One Card.srml", Qt::MatchExactly).first());
      Click(window, "BDeleteCSpread");
      QCOMPARE(chosen(), QStringLiteral("Three Cards"));
      QVERIFY(ready());

      SelectSpread(window, "Evening Star");
      Click(window, "Button2");
      QCOMPARE(SectionReader(window.HeldReading(), "SPREAD"), Lines{"Evening Star"});
      // The window is closed before the scope ends, so what it leaves behind is in place for the
      // next start.
      window.close();
    }
    MainWindow again(app.App());
    again.show();
    const auto selected = Find<QListWidget>(again, "ListBox3")->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->text(), QStringLiteral("Evening Star"));
    QVERIFY(Find<QPushButton>(again, "Button2")->isEnabled());
  }

  // Every shipped spread, dealt with every part of the page shown (position numbers, titles,
  // frames): no card covers another or its caption, in the browser engine's own layout. A window
  // of its own, on the shipped data.
  void NoShippedSpreadHidesACard() {
    // The folder is built from the data that SIBYLON_DATA names at build time, not from the small
    // test folder.
    test::TestAppFolder app(QStringLiteral(SIBYLON_DATA));
    MainWindow window(app.App());
    window.show();
    for (const char* option : {"CheckBox9", "CheckBox8", "CheckBox13", "CheckBox10"}) {
      Find<QCheckBox>(window, option)->setChecked(true);
    }
    auto* view = Find<QWebEngineView>(window, "CppWebBrowser1");
    const QStringList spreads = test::Items(Find<QListWidget>(window, "ListBox3"));
    // The list must include Celtic Cross, so the loop is known to reach that spread.
    QVERIFY(spreads.contains(QStringLiteral("Celtic Cross")));
    for (const QString& spread : spreads) {
      SelectSpread(window, spread);
      QSignalSpy loaded(view, &QWebEngineView::loadFinished);
      Click(window, "Button2");
      QVERIFY(loaded.wait(20000));
      QVariantList boxes;
      bool done = false;
      // Collects the rectangle of each direct div child of the element with id B as [left, top,
      // right, bottom].
      view->page()->runJavaScript(
          QStringLiteral("Array.from(document.querySelectorAll('#B > div')).map(function (d) {"
                         "  var r = d.getBoundingClientRect(); return [r.left, r.top, r.right, "
                         "r.bottom]; })"),
          QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
            boxes = value.toList();
            done = true;
          });
      QTRY_VERIFY(done);
      // There must be one box per dealt card, or the overlap check would skip cards.
      QCOMPARE(boxes.size(), int(SectionReader(window.HeldReading(), "FORTUNE").size()));
      for (int i = 0; i < boxes.size(); ++i) {
        const QVariantList a = boxes[i].toList();
        for (int j = i + 1; j < boxes.size(); ++j) {
          const QVariantList b = boxes[j].toList();
          // Two boxes are apart when one lies wholly to the side of the other or wholly above it;
          // shared edges count as apart. For example, [0,0,100,150] and [100,0,200,150] are apart
          // because 100 ≤ 100.
          const bool apart =
              a[2].toDouble() <= b[0].toDouble() || b[2].toDouble() <= a[0].toDouble() ||
              a[3].toDouble() <= b[1].toDouble() || b[3].toDouble() <= a[1].toDouble();
          QVERIFY2(
              apart,
              qPrintable(
                  QStringLiteral("%1: cards %2 and %3 overlap").arg(spread).arg(i + 1).arg(j + 1)));
        }
      }
    }
  }

  void TitlesAreSavedAsCustomAndSwitchedOnlyOnChange() {
    const test::TestAppFolder& app = shared_.App();
    MainWindow& window = shared_.Window();
    // Index 23 of the default titles holds "Ace of Wands", and the card list shows 78 entries.
    QCOMPARE(window.Titles()[23], std::string("Ace of Wands"));
    QCOMPARE(Find<QListWidget>(window, "ListBox4")->count(), 78);

    auto* custom = Find<QRadioButton>(window, "RadioCustomCardNames");
    // With no custom set saved yet, the click shows the cannot-open error for titles/custom.txt,
    // yet the radio button stays checked.
    custom->click();  // no custom set saved yet
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList(MessageBox::ErrorText(CannotOpenFile(
                                                ToBytes(app.Path("titles/custom.txt")), ENOENT))));
    QVERIFY(custom->isChecked());

    Click(window, "Button3");
    QByteArray expected = app.Read("titles/default.txt");
    // The saved custom file must equal default.txt with its final line cut off. The chop removes
    // as many bytes as that literal line is long.
    expected.chop(QByteArray("an extra line beyond the 42\r\n").size());
    QCOMPARE(app.Read("titles/custom.txt"), expected);

    // This edit is made after the save and is not kept: switching to the default names shows
    // "Death" again.
    Find<QComboBox>(window, "t13")->setEditText("Transformation");
    Find<QRadioButton>(window, "RadioDefaultCardNames")->click();
    QCOMPARE(Find<QComboBox>(window, "t13")->currentText(), QStringLiteral("Death"));
  }

 private:
  // One window shared by the tests that need no folder of their own. The init slot resets it
  // before each test.
  test::SharedWindow shared_;
};

// QTEST_MAIN runs the private slots in the order they are declared, with init and cleanup around
// each one. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DealTest)
#include "DealTest.moc"
