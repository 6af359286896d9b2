#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sibylon {

// One entry of a PDF's outline (its bookmarks): the title shown (UTF-8) and the named destination
// of the PDF it leads to.
struct PdfBookmark {
  std::string title;
  std::string destination;
};

// The PDF `pdf` with an outline of `bookmarks`, in their order, shown beside the pages when the PDF
// is opened. A web engine's PDF names a destination for every link target of the printed page; a
// bookmark whose destination the PDF does not name is left out. Fails (AppError with the PDF
// library's reason) on a PDF that cannot be read.
std::string WithPdfOutline(std::string_view pdf, const std::vector<PdfBookmark>& bookmarks);

}  // namespace sibylon
