#pragma once

namespace sibylon {

// The interface language the program is built with ("EN", the default, or "RU";
// -DSIBYLON_INTERFACE_LANGUAGE): the language of the user's choice "As built". Defined in
// BuiltLanguage.cpp, the one source file that the build's choice reaches; it is compiled into
// each program, not into the libraries.
const char* BuiltInterfaceLanguage();

}  // namespace sibylon
