// The card descriptions editor through the main window.

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <cerrno>

#include "app/MainWindow.h"
#include "base/AppError.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

using namespace sibylon;
using test::Click;
using test::Find;

// Each test builds its own main window over a fresh copy of the "basic" application folder, so
// card choices and saved files never carry over between tests.
class DescriptionsEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before any test, so errors shown through MessageBox can be read back with
  // TakeShownErrors.
  void initTestCase() { MessageBox::SetTestMode(true); }
  // Every test must end with no unclaimed errors; a test that expects one takes it itself, as the
  // missing-picture test does.
  void cleanup() { QCOMPARE(MessageBox::TakeShownErrors(), QStringList()); }

  void ShowsAndSavesTheTwoTextsOfACard() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    auto* cards = Find<QListWidget>(window, "ListBox4");
    QCOMPARE(cards->count(), 78);
    QCOMPARE(cards->item(0)->text(), QStringLiteral("The Magician"));
    // Save stays disabled until a card has been shown.
    QVERIFY(!Find<QPushButton>(window, "Button10")->isEnabled());

    cards->setCurrentRow(0);
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {},
                      cards->visualItemRect(cards->item(0)).center());
    auto* upright = Find<QPlainTextEdit>(window, "Memo6");
    auto* reversed = Find<QPlainTextEdit>(window, "Memo8");
    QCOMPARE(upright->toPlainText(), QStringLiteral("custom: card 1 normal."));
    QCOMPARE(reversed->toPlainText(), QStringLiteral("custom: card 1 reversed."));
    QVERIFY(!Find<QLabel>(window, "Image1")->pixmap().isNull());
    QVERIFY(Find<QPushButton>(window, "Button10")->isEnabled());

    const QByteArray before = app.Read("descriptions/Custom.srml");
    upright->setPlainText("First paragraph.\nSecond with <br /> inside.");
    reversed->clear();
    Click(window, "Button10");
    const QByteArray after = app.Read("descriptions/Custom.srml");
    // Each stored line of the upright text ends with "<br />" and CRLF, while the "<br />" typed
    // inside a line is written as it stands.
    QVERIFY(
        after.contains("[CARD ID=\"1\" TYPE=\"NORMAL\"]\r\nFirst paragraph.<br />\r\n"
                       "Second with <br /> inside.<br />\r\n[/CARD ID=\"1\" TYPE=\"NORMAL\"]\r\n"));
    // A cleared text keeps its card block, just with nothing between the tags.
    QVERIFY(after.contains(
        "[CARD ID=\"1\" TYPE=\"REVERSED\"]\r\n[/CARD ID=\"1\" TYPE=\"REVERSED\"]\r\n"));
    // Everything else of the set is as it was.
    QByteArray rest_before = before, rest_after = after;
    // Both copies are cut to start at the end tag of card 1's upright text, and the old reversed
    // line is dropped from the earlier copy, so any other change in the file shows as a
    // difference.
    rest_before.remove(0, before.indexOf("[/CARD ID=\"1\" TYPE=\"NORMAL\"]"));
    rest_after.remove(0, after.indexOf("[/CARD ID=\"1\" TYPE=\"NORMAL\"]"));
    rest_before.replace("custom: card 1 reversed.<br />\r\n", "");
    QCOMPARE(rest_after, rest_before);

    // Shown again, the typed break inside the line is gone.
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {},
                      cards->visualItemRect(cards->item(0)).center());
    // On reading back, the inner "<br />" is taken as a break marker and dropped, leaving two
    // spaces.
    QCOMPARE(upright->toPlainText(), QStringLiteral("First paragraph.\nSecond with  inside."));
  }

  // A window of its own: "Save" is enabled by the first card shown whole, and the show here stops
  // before it.
  void AMissingPictureStopsTheShowAfterTheTexts() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    auto* cards = Find<QListWidget>(window, "ListBox4");
    cards->setCurrentRow(4);
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {},
                      cards->visualItemRect(cards->item(4)).center());
    // Row 4 is card 5, whose normal picture is absent; taking the error here keeps cleanup's check
    // empty.
    QCOMPARE(MessageBox::TakeShownErrors(),
             QStringList(MessageBox::ErrorText(
                 CannotOpenFile(ToBytes(app.Path("cards/TestDeck/normal/5.jpg")), ENOENT))));
    QCOMPARE(Find<QPlainTextEdit>(window, "Memo6")->toPlainText(),
             QStringLiteral("custom: card 5 normal."));
    // Only a card shown whole enables Save.
    QVERIFY(!Find<QPushButton>(window, "Button10")->isEnabled());
  }
};

QTEST_MAIN(DescriptionsEditorTest)
#include "DescriptionsEditorTest.moc"
