#pragma once

#include <string>
#include <string_view>

#include "base/TextLines.h"

namespace sibylon {

// What an SRML document handed to the program from outside is, by its content (its name may be
// anything): a stored reading, a spread, or something else (a description set, no SRML at all).
enum class DocumentKind { kReading, kSpread, kOther };

// The header that the program writes as the first line of each.
inline constexpr std::string_view kReadingHeader =
    "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]";
inline constexpr std::string_view kSpreadHeader = "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SPREAD\"]";

// By the first line where it is a header (another content type is kOther). A document without a
// header (which reads the same) begins with its [SPREAD] section in both layouts: a reading has a
// [PERSON] section, a spread has none but has [CARDS]. The desktop's file types tell them apart the
// same way (packaging/sibylon-mime.xml).
DocumentKind KindOfDocument(const Lines& lines);

// The same for a file, from its first 64 kB (a regular file only). Fails with "Cannot open file".
DocumentKind KindOfDocumentFile(const std::string& path);

}  // namespace sibylon
