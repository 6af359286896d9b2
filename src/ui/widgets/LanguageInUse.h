#pragma once

#include <QString>
#include <QStringList>

namespace sibylon {

// The interface languages by their two-letter codes: English, the language of the program's
// texts, then those of the program's translations (translations/sibylon_<code>.ts).
const QStringList& InterfaceLanguages();

// A language's name as its speakers write it ("Deutsch"); the code itself for an unknown one.
QString LanguageOwnName(const QString& code);

// Makes `code` the language in use for the rest of the run: the program's translation and Qt's
// own (standard buttons, file and print dialogs, the web view's menu) are loaded. Runs before any
// window is built, since every caption is its translated text from the start; a code the program
// does not speak is English.
void UseInterfaceLanguage(const QString& code);

// The two-letter code of the language in use ("en" until UseInterfaceLanguage).
QString InterfaceLanguage();

}  // namespace sibylon
