#pragma once

#include <QString>

#include "base/AppFolder.h"

namespace sibylon {

// What the program keeps for itself between runs apart from the settings file, whose lines stay
// as they are: the user's interface language, and the languages whose content the user was asked
// to add. It lives in xfiles/sibylon.ini (an INI file, groups "Interface" and "Content"); a missing
// or damaged file gives the defaults and is written anew.
class ProgramState {
 public:
  explicit ProgramState(const AppFolder& app);

  const QString& Path() const { return path_; }

  // "" (as built, the default), "desktop", or a language's code; an unknown value is "".
  QString InterfaceLanguageChoice() const;
  // Throws AppError when the file cannot be written.
  void SetInterfaceLanguageChoice(const QString& choice);

  // Whether the user answered the offer of the content in `language` (ContentStart), and keeping
  // that they did. Throws AppError when the file cannot be written.
  bool ContentOffered(const QString& language) const;
  void SetContentOffered(const QString& language);

 private:
  QString path_;
};

}  // namespace sibylon
