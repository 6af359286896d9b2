// The spreads and description sets the window offers in each interface language, over a folder
// whose English content the user added Russian and then German to: the language's own and the
// user's, the same again after a change of language and back, and every language's on request.

#include <QCheckBox>
#include <QDirIterator>
#include <QListWidget>
#include <QtTest>
#include <memory>

#include "app/MainWindow.h"
#include "base/TextLines.h"
#include "settings/SettingsFile.h"
#include "settings/ShippedContent.h"
#include "srml/SpreadDefinition.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/settings/ProgramState.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

using namespace sibylon;
using test::Find;

namespace {

QStringList Entries(MainWindow& window, const char* list) {
  QStringList entries;
  const auto* widget = Find<QListWidget>(window, list);
  for (int row = 0; row < widget->count(); ++row) entries << widget->item(row)->text();
  return entries;
}

QString Selected(MainWindow& window, const char* list) {
  const auto items = Find<QListWidget>(window, list)->selectedItems();
  return items.isEmpty() ? QString() : items.first()->text();
}

// The names (without ".srml") a language ships in `folder`.
QStringList Shipped(const QString& language, const char* folder) {
  const QString path =
      language == QLatin1String("en")
          ? QStringLiteral(SIBYLON_DATA "/%1").arg(QLatin1String(folder))
          : QStringLiteral(SIBYLON_DATA "/languages/%1/%2").arg(language, QLatin1String(folder));
  QStringList names;
  for (const QString& file : QDir(path).entryList({QStringLiteral("*.srml")}, QDir::Files)) {
    names << file.chopped(5);
  }
  return names;
}

QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

// What one start in a language shows, and the settings it writes at the close.
struct Shown {
  QStringList spreads, sets, editor;
  QString spread, set;
  Lines settings;
};

}  // namespace

class ContentLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { MessageBox::SetTestMode(true); }
  void cleanup() {
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    UseInterfaceLanguage(QStringLiteral("en"));
  }

  void EachLanguageOffersItsOwnAndABackAndForthChangesNothing() {
    test::TestAppFolder folder(QStringLiteral(SIBYLON_DATA));
    // The English content as shipped, which tells the program's files from the user's.
    for (const QString data : {"spreads", "descriptions", "titles", "xfiles"}) {
      QDirIterator files(folder.Path(data), QDir::Files);
      while (files.hasNext()) {
        files.next();
        folder.Write("languages/en/" + data + "/" + files.fileName(),
                     folder.Read(data + "/" + files.fileName()));
      }
    }
    StartContent(folder.App(), "en");
    // The user's: a spread of their own, Celtic Cross and the keywords chosen.
    folder.Write("spreads/My Own.srml", folder.Read("spreads/Celtic Cross.srml"));
    Lines settings = SplitLines(folder.Read("xfiles/sibylon.dll").toStdString());
    const std::vector<std::string> english = SpreadNames(folder.App().Path(kSpreadsFolder));
    settings[kSpreadIndexLine] =
        std::to_string(std::find(english.begin(), english.end(), "Celtic Cross") - english.begin());
    settings[1] = "English Keywords";
    folder.Write("xfiles/sibylon.dll", QByteArray::fromStdString(JoinLines(settings)));

    // A start in `language`: a window of its own each time, as the start decides what is offered.
    const auto start = [&](const QString& language, bool every = false) {
      UseInterfaceLanguage(language);
      Shown shown;
      MainWindow window(folder.App());
      window.show();
      if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window does not show");
      if (every) Find<QCheckBox>(window, "CheckBoxEveryLanguage")->click();
      shown.spreads = Entries(window, "ListBox3");
      shown.sets = Entries(window, "LBCDE");
      shown.editor = Entries(window, "FLBSpreads");
      shown.spread = Selected(window, "ListBox3");
      shown.set = Selected(window, "LBCDE");
      window.close();
      shown.settings = SplitLines(folder.Read("xfiles/sibylon.dll").toStdString());
      return shown;
    };

    AddContent(folder.App(), "ru");
    const Shown russian = start(QStringLiteral("ru"));
    QCOMPARE(Sorted(russian.spreads), Sorted(Shipped("ru", "spreads") << "My Own"));
    QCOMPARE(Sorted(russian.sets), Sorted(Shipped("ru", "descriptions")));
    QCOMPARE(russian.editor.size(), russian.spreads.size());
    QCOMPARE(russian.spread, QStringLiteral("Кельтский крест"));
    QCOMPARE(russian.set, QStringLiteral("Русские ключевые слова"));
    // The index counts every spread in the folder, whatever the list leaves out.
    const std::vector<std::string> every = SpreadNames(folder.App().Path(kSpreadsFolder));
    QCOMPARE(every.size(), 25u);
    QCOMPARE(every.at(std::stoul(russian.settings[kSpreadIndexLine])), "Кельтский крест");
    QCOMPARE(russian.settings[1], "Русские ключевые слова");

    AddContent(folder.App(), "de");
    const Shown german = start(QStringLiteral("de"));
    QCOMPARE(Sorted(german.spreads), Sorted(Shipped("de", "spreads") << "My Own"));
    QCOMPARE(Sorted(german.sets), Sorted(Shipped("de", "descriptions")));
    QCOMPARE(german.spread, QStringLiteral("Keltisches Kreuz"));
    QCOMPARE(german.set, QStringLiteral("Deutsch Stichworte"));

    ReturnToContent(folder.App(), "ru");
    const Shown again = start(QStringLiteral("ru"));
    QCOMPARE(again.spreads, russian.spreads);
    QCOMPARE(again.sets, russian.sets);
    QCOMPARE(again.spread, russian.spread);
    QCOMPARE(again.set, russian.set);
    // The same lines, but for the index: the German spreads are in the folder now, and the index
    // counts them; it selects the same spread.
    const std::vector<std::string> with_german = SpreadNames(folder.App().Path(kSpreadsFolder));
    QCOMPARE(with_german.at(std::stoul(again.settings[kSpreadIndexLine])), "Кельтский крест");
    Lines same = again.settings;
    same[kSpreadIndexLine] = russian.settings[kSpreadIndexLine];
    QCOMPARE(same, russian.settings);

    // Every language's on request, the choice kept beside the settings file; the chosen spread and
    // set stay, and the settings file's lines are the same.
    const Shown all = start(QStringLiteral("ru"), true);
    QCOMPARE(Sorted(all.spreads),
             Sorted(QStringList(Shipped("en", "spreads"))
                    << Shipped("ru", "spreads") << Shipped("de", "spreads") << "My Own"));
    QCOMPARE(all.sets.size(), 7);  // Custom and two of each language
    QCOMPARE(all.spread, russian.spread);
    QCOMPARE(all.set, russian.set);
    QCOMPARE(all.settings, again.settings);
    QVERIFY(ProgramState(folder.App()).EveryLanguagesContent());
    QCOMPARE(start(QStringLiteral("de")).spreads.size(), all.spreads.size());
  }
};

QTEST_MAIN(ContentLanguageTest)
#include "ContentLanguageTest.moc"
