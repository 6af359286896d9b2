#pragma once

#include <string>
#include <string_view>

namespace sibylon {

// Styles for a page that must load and run nothing. What is kept is rebuilt from what was read:
// rules whose selector is plain, and declarations of the properties a page of text, tables and
// pictures uses, whose value is made of words, numbers, colours and strings. Whatever could name
// a resource or hide one is dropped: at-rules (@import, @font-face, ...), url(), image-set() and
// every other function but the colour functions and calc(), escapes (a backslash anywhere),
// comments and anything the rules above do not recognise.

// A style sheet (the text of a style element): the safe rules, one a line.
std::string SafeStyleSheet(std::string_view css);

// The declarations of a style attribute: the safe ones, joined by "; ".
std::string SafeDeclarations(std::string_view declarations);

}  // namespace sibylon
