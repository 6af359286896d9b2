// A program built with -DSIBYLON_INTERFACE_LANGUAGE=RU: this test program differs from the others
// only in app/BuiltLanguage.cpp, compiled here with RU, and starts its language as main() does.
// It speaks Russian from the first window on, even when the start-up stops at a step; a choice
// the user made in Preferences wins.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <cerrno>

#include "app/BuiltLanguage.h"
#include "app/LanguageStart.h"
#include "app/MainWindow.h"
#include "base/AppError.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/settings/ProgramState.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;
using test::Find;

class BuiltLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { MessageBox::SetTestMode(true); }

  void TheBuildsLanguageIsRussian() {
    QCOMPARE(QString::fromLatin1(BuiltInterfaceLanguage()), "RU");
  }

  void AChoiceInPreferencesWins() {
    test::TestAppFolder app;
    ProgramState(app.App()).SetInterfaceLanguageChoice(QStringLiteral("de"));
    QCOMPARE(StartInterfaceLanguage(app.App(), QString::fromLatin1(BuiltInterfaceLanguage())),
             QStringLiteral("de"));
    ProgramState(app.App()).SetInterfaceLanguageChoice(QString());
    QCOMPARE(StartInterfaceLanguage(app.App(), QString::fromLatin1(BuiltInterfaceLanguage())),
             QStringLiteral("ru"));
  }

  // The settings file is missing: the start-up stops at its step, and the error box and the
  // window it leaves are Russian.
  void AStartThatStopsIsRussianToo() {
    test::TestAppFolder app(QStringLiteral("basic"));
    app.Remove(QStringLiteral("xfiles/sibylon.dll"));
    QCOMPARE(StartInterfaceLanguage(app.App(), QString::fromLatin1(BuiltInterfaceLanguage())),
             QStringLiteral("ru"));
    MainWindow window(app.App());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.StartupFailure().has_value());
    const QStringList errors = MessageBox::TakeShownErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QString::fromUtf8("Не удаётся открыть файл \"")),
             qPrintable(errors.first()));
    QCOMPARE(errors.first(),
             MessageBox::ErrorText(CannotOpenFile(app.App().Path("xfiles/sibylon.dll"), ENOENT)));

    auto* pages = Find<QTabWidget>(window, "PageControl1");
    QCOMPARE(pages->tabText(MainWindow::kNewSpread), QString::fromUtf8("Новый расклад"));
    QCOMPARE(pages->tabText(MainWindow::kDatabase), QString::fromUtf8("База данных"));
    QCOMPARE(Find<QPushButton>(window, "Button2")->text(),
             QString::fromUtf8("Тасовать и Разложить карты"));
    QVERIFY(!Find<QPushButton>(window, "ButtonShuffle")->isVisible());
    QVERIFY(!Find<QPushButton>(window, "ButtonDeal")->isVisible());
    QCOMPARE(Find<QLabel>(window, "Label64")->text(), QString::fromUtf8("Язык: Русский"));
  }
};

QTEST_MAIN(BuiltLanguageTest)
#include "BuiltLanguageTest.moc"
