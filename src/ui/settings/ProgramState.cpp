#include "ui/settings/ProgramState.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include "base/AppError.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

constexpr char kLanguageKey[] = "Interface/Language";

}  // namespace

ProgramState::ProgramState(const AppFolder& app)
    : path_(ToQString(app.Path(kXFilesFolder) + "sibylon.ini")) {}

QString ProgramState::InterfaceLanguageChoice() const {
  const QSettings state(path_, QSettings::IniFormat);
  if (state.status() != QSettings::NoError) return QString::fromLatin1(kAsBuiltLanguage);
  const QString choice = state.value(QString::fromLatin1(kLanguageKey)).toString();
  if (choice == QLatin1String(kDesktopLanguage) || InterfaceLanguages().contains(choice)) {
    return choice;
  }
  return QString::fromLatin1(kAsBuiltLanguage);
}

void ProgramState::SetInterfaceLanguageChoice(const QString& choice) {
  {
    // A damaged file is the program's own and holds nothing else worth keeping: it starts anew.
    const QSettings existing(path_, QSettings::IniFormat);
    if (existing.status() == QSettings::FormatError) QFile::remove(path_);
  }
  QSettings state(path_, QSettings::IniFormat);
  if (choice.isEmpty()) {
    state.remove(QString::fromLatin1(kLanguageKey));
  } else {
    state.setValue(QString::fromLatin1(kLanguageKey), choice);
  }
  state.sync();
  if (state.status() != QSettings::NoError) {
    throw AppError(ToBytes(QCoreApplication::translate("ProgramState",
                                                       "Cannot keep the interface language in "
                                                       "\"%1\".")
                               .arg(path_)));
  }
}

}  // namespace sibylon
