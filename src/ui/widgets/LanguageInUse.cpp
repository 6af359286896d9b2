/*
 * Holds the interface languages with their own names, the code in use and the translators
 * currently installed. UseInterfaceLanguage removes every earlier translator before loading new
 * ones, so switching languages never stacks catalogues.
 */
#include "ui/widgets/LanguageInUse.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace sibylon {
namespace {

struct LanguageName {
  const char* code;
  const char* own_name;
};

// English first: the texts are written in it.
const LanguageName kLanguages[] = {
    {"en", "English"}, {"ru", "Русский"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"},
};

// Stays "en" until UseInterfaceLanguage runs.
QString language_in_use = QStringLiteral("en");
// Owns the installed translators; QCoreApplication keeps only pointers to them, so they must live
// until they are removed.
std::vector<std::unique_ptr<QTranslator>> installed;

}  // namespace

const QStringList& InterfaceLanguages() {
  // Built once from kLanguages, keeping its order.
  static const QStringList kCodes = [] {
    QStringList codes;
    for (const LanguageName& language : kLanguages) codes << QString::fromLatin1(language.code);
    return codes;
  }();
  return kCodes;
}

QString LanguageOwnName(const QString& code) {
  for (const LanguageName& language : kLanguages) {
    if (code == QLatin1String(language.code)) return QString::fromUtf8(language.own_name);
  }
  return code;
}

void UseInterfaceLanguage(const QString& code) {
  for (const auto& translator : installed) QCoreApplication::removeTranslator(translator.get());
  installed.clear();
  // A code not in the list, such as "it", falls back to "en".
  language_in_use = InterfaceLanguages().contains(code) ? code : QStringLiteral("en");
  if (language_in_use == QLatin1String("en")) {
    // The texts are English as written; only those with a number take their singular from it.
    auto plurals = std::make_unique<QTranslator>();
    if (plurals->load(QStringLiteral("sibylon_en"), QStringLiteral(":/i18n"))) {
      QCoreApplication::installTranslator(plurals.get());
      installed.push_back(std::move(plurals));
    }
    return;
  }
  // The program's texts (built into it), then Qt's own from the system's Qt.
  const QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const std::pair<QString, QString> catalogues[] = {
      {QStringLiteral("sibylon_"), QStringLiteral(":/i18n")},
      {QStringLiteral("qtbase_"), qt_folder},
      {QStringLiteral("qtwebengine_"), qt_folder},
  };
  for (const auto& [name, folder] : catalogues) {
    auto translator = std::make_unique<QTranslator>();
    // For example, "qtbase_de" is looked up in Qt's folder; a catalogue that does not load is
    // skipped, and the others still install.
    if (translator->load(name + language_in_use, folder)) {
      QCoreApplication::installTranslator(translator.get());
      installed.push_back(std::move(translator));
    }
  }
}

QString InterfaceLanguage() { return language_in_use; }

}  // namespace sibylon
