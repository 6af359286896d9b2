// What the program keeps for itself beside the settings file (xfiles/sibylon.ini), and how the
// interface language of a run follows from the user's choice, the build and the desktop.

#include <QFile>
#include <QLocale>
#include <QtTest>

#include "base/AppError.h"
#include "support/TestAppFolder.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/settings/ProgramState.h"

using namespace sibylon;

// Checks how a run's interface language is resolved from the user's choice, the build's language
// and the desktop locale, and how ProgramState keeps that choice and the file dialogs' last
// folders in xfiles/sibylon.ini. Each test works in a TestAppFolder of its own. Persistence is
// proven by building a fresh ProgramState on the same folder and reading back, so a value held
// only in memory would fail. A damaged or empty file must read as the default, a choice that
// cannot be written must throw AppError, and a removed xfiles folder must not be made anew.
class ProgramStateTest : public QObject {
  Q_OBJECT

 private slots:
  // Columns: the stored choice (empty means as built), the build's language code in upper case,
  // the desktop locale name, and the expected lower-case language code.
  void TheRunsLanguage_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("language");
    QTest::newRow("as built, English") << ""
                                       << "EN"
                                       << "de_DE"
                                       << "en";
    QTest::newRow("as built, Russian") << ""
                                       << "RU"
                                       << "en_US"
                                       << "ru";
    // With no choice and a build code it has no translation for, the result is "en".
    QTest::newRow("a build's language it lacks") << ""
                                                 << "XX"
                                                 << "de_DE"
                                                 << "en";
    // Only the language part of the desktop locale counts: "de_AT" gives "de".
    QTest::newRow("a German desktop") << "desktop"
                                      << "EN"
                                      << "de_AT"
                                      << "de";
    QTest::newRow("a Spanish desktop") << "desktop"
                                       << "RU"
                                       << "es_MX"
                                       << "es";
    // An unspoken desktop language falls back to "en", not to the build's "ru".
    QTest::newRow("a desktop it cannot speak") << "desktop"
                                               << "RU"
                                               << "it_IT"
                                               << "en";
    // QLocale("C") is the C locale, which has no interface language here, so the result is "en".
    QTest::newRow("the desktop's C locale") << "desktop"
                                            << "RU"
                                            << "C"
                                            << "en";
    QTest::newRow("French chosen") << "fr"
                                   << "RU"
                                   << "de_DE"
                                   << "fr";
    QTest::newRow("English chosen") << "en"
                                    << "RU"
                                    << "ru_RU"
                                    << "en";
    // An unknown explicit choice falls back to the build ("ru"), unlike an unspeakable desktop,
    // which falls back to "en".
    QTest::newRow("an unknown choice") << "xx"
                                       << "RU"
                                       << "de_DE"
                                       << "ru";
  }

  void TheRunsLanguage() {
    QFETCH(QString, choice);
    QFETCH(QString, built);
    QFETCH(QString, desktop);
    QFETCH(QString, language);
    QCOMPARE(ResolveInterfaceLanguage(choice, built, QLocale(desktop)), language);
  }

  void TheChoiceIsKeptInTheStateFile() {
    test::TestAppFolder app;
    ProgramState state(app.App());
    // The state file sits in the app folder's xfiles folder.
    QCOMPARE(state.Path(), app.Path(QStringLiteral("xfiles/sibylon.ini")));
    QCOMPARE(state.InterfaceLanguageChoice(), QString());  // no file: as built
    state.SetInterfaceLanguageChoice(QStringLiteral("desktop"));
    // A second ProgramState rereads the file, so this proves the first one wrote it.
    QCOMPARE(ProgramState(app.App()).InterfaceLanguageChoice(), QStringLiteral("desktop"));
    state.SetInterfaceLanguageChoice(QStringLiteral("es"));
    QCOMPARE(ProgramState(app.App()).InterfaceLanguageChoice(), QStringLiteral("es"));
    // The choice is stored as key Language in group Interface.
    QVERIFY(app.Read(QStringLiteral("xfiles/sibylon.ini")).contains("[Interface]\nLanguage=es"));
    // Setting an empty choice stores "as built" again, and it reads back empty.
    state.SetInterfaceLanguageChoice(QString());
    QCOMPARE(ProgramState(app.App()).InterfaceLanguageChoice(), QString());
  }

  // The file is the program's own: whatever is wrong with it gives the default, and the next
  // choice writes it anew.
  void ADamagedFileGivesTheDefault_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("unknown language") << QByteArray("[Interface]\nLanguage=klingon\n");
    // Broken section header, control bytes and invalid UTF-8: none of it may stop the read.
    QTest::newRow("not an INI file") << QByteArray("[Interface\n\x01\x02=\xff\xfe\n[[[\n");
    QTest::newRow("empty") << QByteArray();
  }

  void ADamagedFileGivesTheDefault() {
    QFETCH(QByteArray, bytes);
    test::TestAppFolder app;
    app.Write(QStringLiteral("xfiles/sibylon.ini"), bytes);
    ProgramState state(app.App());
    // Every kind of damage reads as the empty, as-built choice.
    QCOMPARE(state.InterfaceLanguageChoice(), QString());
    // Writing over the damaged file must succeed and be readable afterwards.
    state.SetInterfaceLanguageChoice(QStringLiteral("de"));
    QCOMPARE(ProgramState(app.App()).InterfaceLanguageChoice(), QStringLiteral("de"));
  }

  // The folder each kind of file dialog last used: kept under its own key, beside the choices and
  // never in their place; a data folder that is gone is not made anew for it.
  void TheDialogsFoldersAreKeptApart() {
    test::TestAppFolder app;
    ProgramState state(app.App());
    state.SetInterfaceLanguageChoice(QStringLiteral("fr"));
    // KeepLastFolder returns true when the folder was written.
    QVERIFY(state.KeepLastFolder(QStringLiteral("Folders/Backup"), QStringLiteral("/home/x/b")));
    QVERIFY(state.KeepLastFolder(QStringLiteral("Folders/Deck"), QStringLiteral("/home/x/d")));
    // A key inside the Interface group is refused with false, so a folder can never overwrite the
    // language choice.
    QVERIFY(!state.KeepLastFolder(QStringLiteral("Interface/Language"), QStringLiteral("/x")));
    const ProgramState again(app.App());
    QCOMPARE(again.LastFolder(QStringLiteral("Folders/Backup")), QStringLiteral("/home/x/b"));
    QCOMPARE(again.LastFolder(QStringLiteral("Folders/Deck")), QStringLiteral("/home/x/d"));
    // A key never kept reads as an empty string.
    QCOMPARE(again.LastFolder(QStringLiteral("Folders/Photos")), QString());
    // LastFolder does not read the Interface group either, even though Interface/Language holds
    // "fr".
    QCOMPARE(again.LastFolder(QStringLiteral("Interface/Language")), QString());
    QCOMPARE(again.InterfaceLanguageChoice(), QStringLiteral("fr"));

    // With xfiles gone, keeping a folder fails, and the check below shows the folder is not
    // created again.
    app.Remove(QStringLiteral("xfiles"));
    QVERIFY(!state.KeepLastFolder(QStringLiteral("Folders/Backup"), QStringLiteral("/home/x/c")));
    QVERIFY(!QFile::exists(app.Path(QStringLiteral("xfiles"))));
  }

  void AChoiceThatCannotBeKeptIsAnError() {
    test::TestAppFolder app;
    // A file where the folder should be: nothing can be written below it.
    app.Remove(QStringLiteral("xfiles"));
    // A plain file named xfiles leaves nowhere to create the state file below it.
    app.Write(QStringLiteral("xfiles"), "not a folder");
    QVERIFY_THROWS_EXCEPTION(
        AppError, ProgramState(app.App()).SetInterfaceLanguageChoice(QStringLiteral("de")));
  }
};

// QTEST_MAIN makes the main function that runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ProgramStateTest)
#include "ProgramStateTest.moc"
