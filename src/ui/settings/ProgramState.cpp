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
constexpr char kOfferedKey[] = "Content/Offered";

// QSettings on the file, a damaged one removed first: it is the program's own and holds nothing
// else worth keeping.
void RemoveIfDamaged(const QString& path) {
  const QSettings existing(path, QSettings::IniFormat);
  if (existing.status() == QSettings::FormatError) QFile::remove(path);
}

// Writes the file; throws AppError with `failure` (its %1 the file's path) when it cannot.
void Keep(QSettings& state, const QString& failure) {
  state.sync();
  if (state.status() != QSettings::NoError) throw AppError(ToBytes(failure.arg(state.fileName())));
}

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
  RemoveIfDamaged(path_);
  QSettings state(path_, QSettings::IniFormat);
  if (choice.isEmpty()) {
    state.remove(QString::fromLatin1(kLanguageKey));
  } else {
    state.setValue(QString::fromLatin1(kLanguageKey), choice);
  }
  Keep(state, QCoreApplication::translate("ProgramState",
                                          "Cannot keep the interface language in \"%1\"."));
}

bool ProgramState::ContentOffered(const QString& language) const {
  const QSettings state(path_, QSettings::IniFormat);
  if (state.status() != QSettings::NoError) return false;
  return state.value(QString::fromLatin1(kOfferedKey)).toStringList().contains(language);
}

void ProgramState::SetContentOffered(const QString& language) {
  RemoveIfDamaged(path_);
  QSettings state(path_, QSettings::IniFormat);
  QStringList offered = state.value(QString::fromLatin1(kOfferedKey)).toStringList();
  if (offered.contains(language)) return;
  offered << language;
  state.setValue(QString::fromLatin1(kOfferedKey), offered);
  Keep(state, QCoreApplication::translate("ProgramState", "Cannot keep your answer in \"%1\"."));
}

}  // namespace sibylon
