#include "srml/DocumentKind.h"

#include <algorithm>
#include <string_view>

#include "base/FileBytes.h"

namespace sibylon {

DocumentKind KindOfDocument(const Lines& lines) {
  if (lines.empty()) return DocumentKind::kOther;
  const std::string_view first = lines.front();
  if (first == kReadingHeader) return DocumentKind::kReading;
  if (first == kSpreadHeader) return DocumentKind::kSpread;
  if (first != "[SPREAD]") return DocumentKind::kOther;
  const auto has = [&lines](std::string_view tag) {
    return std::find(lines.begin(), lines.end(), tag) != lines.end();
  };
  if (has("[PERSON]")) return DocumentKind::kReading;
  return has("[CARDS]") ? DocumentKind::kSpread : DocumentKind::kOther;
}

DocumentKind KindOfDocumentFile(const std::string& path) {
  // A reading's sections that tell it stand near its start; a long text after them is not read.
  return KindOfDocument(SplitLines(ReadFileStart(path, 64 * 1024)));
}

}  // namespace sibylon
