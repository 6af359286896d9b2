// The translation files say what their English texts say, in a form the program can use: every
// placeholder and keyboard mnemonic of a text is in its translation, and each compiled file is
// built into the program and found by its language.

#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "ui/widgets/LanguageInUse.h"

using namespace sibylon;

namespace {

struct Entry {
  QString context, source, comment, translation, type;
};

QList<Entry> ReadTs(const QString& language) {
  QFile file(QStringLiteral(SIBYLON_TRANSLATIONS "/sibylon_%1.ts").arg(language));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
  QList<Entry> entries;
  QString context;
  Entry entry;
  QStringList forms;
  bool in_translation = false;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (in_translation && xml.isCharacters()) entry.translation += xml.text();
    if (xml.isEndElement() && xml.name() == QLatin1String("translation")) in_translation = false;
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
        // A text with a number has one translation per plural form, each checked alone.
        if (forms.isEmpty()) forms << entry.translation;
        for (const QString& form : forms) {
          entries << entry;
          entries.back().translation = form;
        }
        forms.clear();
      }
      continue;
    }
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      entry = Entry{context, {}, {}, {}, {}};
    } else if (xml.name() == QLatin1String("source")) {
      entry.source = xml.readElementText();
    } else if (xml.name() == QLatin1String("comment")) {
      entry.comment = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      entry.type = xml.attributes().value(QLatin1String("type")).toString();
      entry.translation.clear();
      in_translation = true;
    } else if (xml.name() == QLatin1String("numerusform")) {
      forms << xml.readElementText();
    }
  }
  if (xml.hasError()) qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
  return entries;
}

// The placeholders of a text, sorted: "%2 of %1" and "%1 de %2" have the same.
QStringList Placeholders(const QString& text) {
  QStringList found;
  auto matches = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
  while (matches.hasNext()) found << matches.next().captured();
  found.sort();
  return found;
}

// A single "&" before a letter marks the key of a mnemonic; "&&" is a shown ampersand.
bool HasMnemonic(QString text) {
  text.remove(QStringLiteral("&&"));
  return text.contains(QRegularExpression(QStringLiteral("&[\\p{L}\\p{N}]")));
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void EachTranslationKeepsItsPlaceholdersAndMnemonics_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : InterfaceLanguages()) {
      if (language != QLatin1String("en")) QTest::newRow(qPrintable(language)) << language;
    }
  }

  void EachTranslationKeepsItsPlaceholdersAndMnemonics() {
    QFETCH(QString, language);
    const QList<Entry> entries = ReadTs(language);
    QVERIFY(entries.size() > 100);
    QStringList faults;
    for (const Entry& entry : entries) {
      const QString where = entry.context + QStringLiteral(" \"") + entry.source + '"';
      if (!entry.type.isEmpty()) faults << where + QStringLiteral(": ") + entry.type;
      if (entry.translation.trimmed().isEmpty()) faults << where + QStringLiteral(": empty");
      if (Placeholders(entry.translation) != Placeholders(entry.source)) {
        faults << where + QStringLiteral(": placeholders of \"") + entry.translation + '"';
      }
      if (HasMnemonic(entry.translation) != HasMnemonic(entry.source)) {
        faults << where + QStringLiteral(": mnemonic of \"") + entry.translation + '"';
      }
    }
    for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "translations (listed above)");
  }

  // Every language's compiled file is in the program, and a language loads its own.
  void TheProgramCarriesEveryLanguage() {
    for (const QString& language : InterfaceLanguages()) {
      if (language == QLatin1String("en")) continue;
      QTranslator translator;
      QVERIFY2(translator.load(QStringLiteral(":/i18n/sibylon_") + language), qPrintable(language));
      QCOMPARE(translator.language().left(2), language);
      const QList<Entry> entries = ReadTs(language);
      const Entry& first = entries.first();
      QCOMPARE(translator.translate(
                   first.context.toUtf8(), first.source.toUtf8(),
                   first.comment.isEmpty() ? nullptr : first.comment.toUtf8().constData()),
               first.translation);
    }
  }

  // Qt's own texts (standard buttons, file dialogs) come with the language.
  void QtsOwnTextsFollowTheLanguage() {
    UseInterfaceLanguage(QStringLiteral("de"));
    QCOMPARE(InterfaceLanguage(), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    QCOMPARE(QCoreApplication::translate("PageWords", "Reading"), QStringLiteral("Deutung"));
    UseInterfaceLanguage(QStringLiteral("xx"));
    QCOMPARE(InterfaceLanguage(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("PageWords", "Reading"), QStringLiteral("Reading"));
  }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
