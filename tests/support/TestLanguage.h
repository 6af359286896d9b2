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
  QXmlStreamReader xml(&ts);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != wanted) continue;
    QStringList parts = xml.readElementText().split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString& part : parts) part = QRegularExpression::escape(part);
    texts << QRegularExpression(
        QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))),
        QRegularExpression::DotMatchesEverythingOption);
  }
  return texts;
}

}  // namespace sibylon::test
