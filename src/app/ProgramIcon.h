#pragma once

#include <QIcon>

namespace sibylon {

// The program's window icon, from the pictures built in: the icon theme's sizes up to 64 px.
QIcon ProgramIcon();

}  // namespace sibylon
