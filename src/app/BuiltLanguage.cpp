/*
 * Returns the interface language fixed at build time by SIBYLON_INTERFACE_LANGUAGE; the build
 * stops with an error when that macro is undefined.
 */
#include "app/BuiltLanguage.h"

#ifndef SIBYLON_INTERFACE_LANGUAGE
#error "SIBYLON_INTERFACE_LANGUAGE names the language the program is built with"
#endif

namespace sibylon {

const char* BuiltInterfaceLanguage() { return SIBYLON_INTERFACE_LANGUAGE; }

}  // namespace sibylon
