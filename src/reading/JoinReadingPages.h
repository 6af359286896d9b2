#pragma once

#include <string>
#include <vector>

#include "base/TextLines.h"

namespace sibylon {

// Reading pages (as RenderReading makes them, all with the same options) as one page to print,
// one reading after the other, each from a new sheet: the head of the first page, titled `title`
// (the style block serves every reading), then the body of each page in a block of its own. The
// anchors of each reading and the links to them are numbered apart ("r2-top", "r2-a1"), so that a
// link leads within its own reading. No page gives no reading. A page without a body fails with
// "List index out of bounds".
Lines JoinReadingPages(const std::vector<Lines>& pages, const std::string& title);

// A reading page for the joined document, with what goes after it on its sheets (plain page lines,
// such as the reading's notes) and its heading in the contents.
struct JoinedReading {
  Lines page;
  std::string heading;  // plain text
  Lines after;
};

// The readings joined as above. With `contents` (its heading, plain text), the document opens with
// a sheet that lists every reading by its heading, each a link to the reading's top (the anchor
// "rN-top"): the links give the printed PDF a named destination per reading, which its outline
// leads to (PdfOutline); every reading then starts a new sheet.
Lines JoinReadingPages(const std::vector<JoinedReading>& readings, const std::string& title,
                       const std::string& contents);

// The anchor at the top of the n-th reading (from 1) of a joined document.
std::string JoinedReadingAnchor(std::size_t n);

}  // namespace sibylon
