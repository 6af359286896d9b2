#pragma once

#include <string>
#include <string_view>

namespace sibylon {

// `text` with its character references read as a browser reads them: every named reference of
// HTML ("&eacute;", "&nbsp;", "&hellip;") and every numeric one ("&#233;", "&#xE9;") becomes its
// character (UTF-8); a "&" that starts none stays as it is. Markup is not read: a "<" stays a
// character. Line ends become LF.
std::string DecodeCharacterReferences(std::string_view text);

}  // namespace sibylon
