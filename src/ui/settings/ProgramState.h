#pragma once

#include <QString>
#include <QVariant>

#include "base/AppFolder.h"

namespace sibylon {

// What the program keeps for itself between runs apart from the settings file, whose lines stay
// as they are: the user's interface language and theme, whether every language's content is
// offered, the languages whose content the user was asked to add, and the window's state (its size,
// the page last shown, the journal's columns, the splitters). It lives in xfiles/sibylon.ini (an
// INI file); a missing or damaged file gives the defaults and is written anew.
class ProgramState {
 public:
  explicit ProgramState(const AppFolder& app);

  const QString& Path() const { return path_; }

  // "" (as built, the default), "desktop", or a language's code; an unknown value is "".
  QString InterfaceLanguageChoice() const;
  // Throws AppError when the file cannot be written.
  void SetInterfaceLanguageChoice(const QString& choice);

  // "desktop" (the default), "light" or "dark"; an unknown value is "desktop".
  QString ThemeChoice() const;
  // Throws AppError when the file cannot be written.
  void SetThemeChoice(const QString& choice);

  // Whether the lists offer the shipped spreads and description sets of every language, not only
  // the interface language's (off by default). Throws AppError when the file cannot be written.
  bool EveryLanguagesContent() const;
  void SetEveryLanguagesContent(bool on);

  // Any other value the program keeps ("Window/Size", ...): invalid when missing or unreadable.
  QVariant Value(const QString& key) const;
  // Writes `values` (key, value pairs) at once; returns false when the file cannot be written.
  bool SetValues(const QList<QPair<QString, QVariant>>& values);

  // Whether the user answered the offer of the content in `language` (ContentStart), and keeping
  // that they did. Throws AppError when the file cannot be written.
  bool ContentOffered(const QString& language) const;
  void SetContentOffered(const QString& language);
  // Whether the folder holds the content of `language`: laid out in it, or added at the user's
  // "Yes". Keeping it returns false when the file cannot be written (then a return to the
  // language asks again).
  bool ContentAdded(const QString& language) const;
  bool KeepContentAdded(const QString& language);

  // The folder a file dialog last used under `key` ("Folders/Backup"), as kept; empty when none.
  QString LastFolder(const QString& key) const;
  // Keeps it; false when the file cannot be written (the dialog then opens where it did before).
  bool KeepLastFolder(const QString& key, const QString& folder);

 private:
  // Writes `key` (removed when `value` is invalid); false when the file cannot be written.
  bool Write(const QList<QPair<QString, QVariant>>& values);

  QString path_;
};

}  // namespace sibylon
