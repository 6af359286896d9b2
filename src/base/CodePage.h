#pragma once

#include <string>
#include <string_view>

#include "base/TextLines.h"

namespace sibylon {

// The program's text is UTF-8; a generated page is written in the code page its content-type line
// names, so that the page's bytes are what it declares. Code page names are those of the
// preferences ("iso-8859-1", "UTF-8", "windows-1251", "koi8-r", "iso-8859-2", "windows-1250") in
// any letter case, read as a web browser reads them ("iso-8859-1" as windows-1252). Made with ICU.

// UTF-8 text in `code_page`; a character the code page lacks is written as a numeric character
// reference ("&#1071;"), which a page shows as that character. An unknown code page or "UTF-8"
// leaves the text as it is.
std::string PageBytesIn(std::string_view utf8, std::string_view code_page);

// A page's bytes in `code_page` as UTF-8; an unknown code page is read as UTF-8.
std::string PageBytesToUtf8(std::string_view bytes, std::string_view code_page);

// The code page a page declares in its first 1024 bytes (charset=...), or "" when it names none.
std::string DeclaredCodePage(std::string_view page);

// Replaces the file atomically with a generated page's lines (UTF-8), written in the code page the
// page declares ("Cannot create file" on failure). A writable file that holds those bytes already
// is left as it is: nothing is written or flushed.
void WritePageFile(const std::string& path, const Lines& page);

}  // namespace sibylon
