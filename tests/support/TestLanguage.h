#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <QtGlobal>

#include "ui/widgets/LanguageInUse.h"

namespace sibylon::test {

// The interface tests run once per language (ctest has an entry for each): the environment
// variable SIBYLON_TEST_LANGUAGE names it, English without it. Call before any window is built.
inline QString UseTestLanguage() {
  UseInterfaceLanguage(qEnvironmentVariable("SIBYLON_TEST_LANGUAGE", QStringLiteral("en")));
  return InterfaceLanguage();
}

// The texts of a language's translation file (translations/sibylon_<code>.ts): the sources for
// English, the translations for the others; each as a pattern in which a placeholder (%1) stands
// for any text.
inline QList<QRegularExpression> TranslatedTexts(const QString& language) {
  const QString file = QStringLiteral(SIBYLON_TRANSLATIONS "/sibylon_%1.ts")
                           .arg(language == QLatin1String("en") ? QStringLiteral("ru") : language);
  QFile ts(file);
  if (!ts.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file));
  const QString wanted =
      language == QLatin1String("en") ? QStringLiteral("source") : QStringLiteral("translation");
  QList<QRegularExpression> texts;
  const auto add = [&texts](const QString& text) {
    QStringList parts = text.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString& part : parts) part = QRegularExpression::escape(part);
    texts << QRegularExpression(
        QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))),
        QRegularExpression::DotMatchesEverythingOption);
  };
  // A translation of a text with a number holds one form per plural (<numerusform>), each a text
  // of its own.
  QXmlStreamReader xml(&ts);
  bool in_translation = false;
  bool has_forms = false;
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == wanted) {
      if (wanted == QLatin1String("source")) {
        add(xml.readElementText());
      } else {
        in_translation = true;
        has_forms = false;
        text.clear();
      }
    } else if (in_translation && xml.isStartElement() &&
               xml.name() == QLatin1String("numerusform")) {
      add(xml.readElementText());
      has_forms = true;
    } else if (in_translation && xml.isCharacters()) {
      text += xml.text();
    } else if (in_translation && xml.isEndElement() && xml.name() == wanted) {
      if (!has_forms) add(text);
      in_translation = false;
    }
  }
  return texts;
}

}  // namespace sibylon::test
