/*
 * Keeps the program's own choices and window state in an INI file beside the settings file,
 * reading and writing it through QSettings. Every read opens the file anew and every change goes
 * through Write, so nothing is cached between calls and each setter stores at once. Readers give a
 * default when the file is missing or unreadable. The setters for language, theme and content
 * offers throw AppError when writing fails, while the Keep methods only return false.
 */
#include "ui/settings/ProgramState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>

#include "base/AppError.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// INI group/key names: the part before the slash becomes the [section] in the file.
constexpr char kLanguageKey[] = "Interface/Language";
constexpr char kThemeKey[] = "Interface/Theme";
constexpr char kOfferedKey[] = "Content/Offered";
constexpr char kAddedKey[] = "Content/Added";
constexpr char kEveryLanguageKey[] = "Content/EveryLanguage";

}  // namespace

// The file's path is fixed at construction; the file itself is opened only on each read or write.
ProgramState::ProgramState(const AppFolder& app)
    : path_(ToQString(app.Path(kXFilesFolder) + "sibylon.ini")) {}

QString ProgramState::InterfaceLanguageChoice() const {
  const QSettings state(path_, QSettings::IniFormat);
  // An unreadable file gives the as-built choice, as does any stored value that is neither
  // "desktop" nor a known interface language.
  if (state.status() != QSettings::NoError) return QString::fromLatin1(kAsBuiltLanguage);
  const QString choice = state.value(QString::fromLatin1(kLanguageKey)).toString();
  if (choice == QLatin1String(kDesktopLanguage) || InterfaceLanguages().contains(choice)) {
    return choice;
  }
  return QString::fromLatin1(kAsBuiltLanguage);
}

void ProgramState::SetInterfaceLanguageChoice(const QString& choice) {
  // An empty choice becomes an invalid QVariant, which Write turns into removing the key, so the
  // as-built default leaves no line behind.
  if (!Write({{QString::fromLatin1(kLanguageKey), choice.isEmpty() ? QVariant() : choice}})) {
    throw AppError(ToBytes(QCoreApplication::translate("ProgramState",
                                                       "Cannot keep the interface language in "
                                                       "\"%1\".")
                               .arg(path_)));
  }
}

bool ProgramState::ContentOffered(const QString& language) const {
  return Value(QString::fromLatin1(kOfferedKey)).toStringList().contains(language);
}

void ProgramState::SetContentOffered(const QString& language) {
  QStringList offered = Value(QString::fromLatin1(kOfferedKey)).toStringList();
  // A language already in the list is not added twice, and nothing is written then.
  if (offered.contains(language)) return;
  offered << language;
  if (!Write({{QString::fromLatin1(kOfferedKey), offered}})) {
    throw AppError(
        ToBytes(QCoreApplication::translate("ProgramState", "Cannot keep your answer in \"%1\".")
                    .arg(path_)));
  }
}

bool ProgramState::ContentAdded(const QString& language) const {
  return Value(QString::fromLatin1(kAddedKey)).toStringList().contains(language);
}

bool ProgramState::KeepContentAdded(const QString& language) {
  QStringList added = Value(QString::fromLatin1(kAddedKey)).toStringList();
  // Returns true without writing when the language is already kept.
  if (added.contains(language)) return true;
  added << language;
  return Write({{QString::fromLatin1(kAddedKey), added}});
}

bool ProgramState::EveryLanguagesContent() const {
  return Value(QString::fromLatin1(kEveryLanguageKey)).toBool();
}

void ProgramState::SetEveryLanguagesContent(bool on) {
  // QSettings would make the folder anew; a data folder that is gone is the user's to make.
  if (!QFileInfo(path_).dir().exists()) throw CannotCreateFile(ToBytes(path_), ENOENT);
  // Off removes the key rather than storing false; the reader's toBool() gives false for a missing
  // key either way.
  if (!Write({{QString::fromLatin1(kEveryLanguageKey), on ? QVariant(true) : QVariant()}})) {
    throw AppError(
        ToBytes(QCoreApplication::translate("ProgramState", "Cannot keep your choice in \"%1\".")
                    .arg(path_)));
  }
}

QString ProgramState::LastFolder(const QString& key) const {
  // Only keys under "Folders/" are served, so this cannot read or overwrite the other groups.
  if (!key.startsWith(QLatin1String("Folders/"))) return {};
  return Value(key).toString();
}

bool ProgramState::KeepLastFolder(const QString& key, const QString& folder) {
  if (!key.startsWith(QLatin1String("Folders/"))) return false;
  // QSettings would make the folder anew; a data folder that is gone is the user's to make.
  if (!QFileInfo(path_).dir().exists()) return false;
  // An unchanged folder skips the write and counts as kept.
  if (Value(key).toString() == folder) return true;
  return Write({{key, folder}});
}

QString ProgramState::ThemeChoice() const {
  const QString choice = Value(QString::fromLatin1(kThemeKey)).toString();
  // A missing or unknown value, for example "blue", falls back to "desktop".
  if (choice == QLatin1String("light") || choice == QLatin1String("dark")) return choice;
  return QStringLiteral("desktop");
}

void ProgramState::SetThemeChoice(const QString& choice) {
  if (!Write({{QString::fromLatin1(kThemeKey), choice}})) {
    throw AppError(
        ToBytes(QCoreApplication::translate("ProgramState", "Cannot keep the theme in \"%1\".")
                    .arg(path_)));
  }
}

QVariant ProgramState::Value(const QString& key) const {
  const QSettings state(path_, QSettings::IniFormat);
  if (state.status() != QSettings::NoError) return {};
  return state.value(key);
}

bool ProgramState::SetValues(const QList<QPair<QString, QVariant>>& values) {
  return Write(values);
}

bool ProgramState::Write(const QList<QPair<QString, QVariant>>& values) {
  {
    // A damaged file is the program's own and holds nothing else worth keeping: it starts anew.
    const QSettings existing(path_, QSettings::IniFormat);
    // Removing the damaged file also drops every other key it held; the write below starts from an
    // empty file.
    if (existing.status() == QSettings::FormatError) QFile::remove(path_);
  }
  QSettings state(path_, QSettings::IniFormat);
  for (const auto& [key, value] : values) {
    if (value.isValid()) {
      state.setValue(key, value);
    } else {
      state.remove(key);
    }
  }
  // sync() flushes to disk, and its status reports whether the write worked, for example an
  // AccessError on a read-only folder.
  state.sync();
  return state.status() == QSettings::NoError;
}

}  // namespace sibylon
