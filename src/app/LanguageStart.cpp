/*
 * Resolves the interface language from the stored choice, the build's language and the system
 * locale, puts it in use, and returns its code.
 */
#include "app/LanguageStart.h"

#include <QLocale>

#include "ui/settings/InterfaceLanguage.h"
#include "ui/settings/ProgramState.h"
#include "ui/widgets/LanguageInUse.h"

namespace sibylon {

QString StartInterfaceLanguage(const AppFolder& app, const QString& built) {
  const QString language = ResolveInterfaceLanguage(ProgramState(app).InterfaceLanguageChoice(),
                                                    built, QLocale::system());
  UseInterfaceLanguage(language);
  return language;
}

}  // namespace sibylon
