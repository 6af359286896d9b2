#pragma once

#include <QString>

#include "base/AppFolder.h"

namespace sibylon {

// The start of a run's language, before the splash and the main window exist: the user's choice
// kept in the AppFolder's state file (xfiles/sibylon.ini) over the build's language `built`, the
// desktop's language where the user chose it. Returns the language's code.
QString StartInterfaceLanguage(const AppFolder& app, const QString& built);

}  // namespace sibylon
