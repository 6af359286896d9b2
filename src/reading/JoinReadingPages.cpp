/*
 * Joins reading pages into one document. The first page's head is copied up to its body line, with
 * its title replaced. Then each page's body, from the body line to the line holding the body end,
 * goes into a div of its own, with its anchors prefixed by the reading's number. BodyLine finds
 * where a body starts and Renumbered adds the prefixes; JoinedReadingAnchor gives the same top
 * anchor that Renumbered makes, which is what the contents links point to.
 */
#include "reading/JoinReadingPages.h"

#include "base/AppError.h"
#include "base/TextReplace.h"
#include "reading/RenderReading.h"

namespace sibylon {
namespace {

constexpr char kBodyStart[] = "<body class=\"b\">";
constexpr char kBodyEnd[] = "</body></html>";

// The first line that starts with the body tag exactly as the renderer writes it; a page without
// one throws ListIndexOutOfBounds carrying the page's line count.
std::size_t BodyLine(const Lines& page) {
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i].rfind(kBodyStart, 0) == 0) return i;
  }
  throw ListIndexOutOfBounds(static_cast<long long>(page.size()));
}

// The anchors the renderer writes, and the links to them, with the reading's own prefix.
std::string Renumbered(std::string line, const std::string& prefix) {
  // With the prefix "r2-", "href="#a3"" becomes "href="#r2-a3"" and the top anchor becomes
  // "r2-top", the same name JoinedReadingAnchor(2) gives.
  line = ReplaceAll(std::move(line), "<a id=\"top\" name=\"top\">",
                    "<a id=\"" + prefix + "top\" name=\"" + prefix + "top\">");
  line = ReplaceAll(std::move(line), "href=\"#top\"", "href=\"#" + prefix + "top\"");
  line = ReplaceAll(std::move(line), "href=\"#a", "href=\"#" + prefix + "a");
  line = ReplaceAll(std::move(line), "<a id=\"a", "<a id=\"" + prefix + "a");
  line = ReplaceAll(std::move(line), "\" name=\"a", "\" name=\"" + prefix + "a");
  // The extra cards' anchors.
  line = ReplaceAll(std::move(line), "<a id=\"x", "<a id=\"" + prefix + "x");
  return ReplaceAll(std::move(line), "\" name=\"x", "\" name=\"" + prefix + "x");
}

}  // namespace

std::string JoinedReadingAnchor(std::size_t n) { return "r" + std::to_string(n) + "-top"; }

Lines JoinReadingPages(const std::vector<Lines>& pages, const std::string& title) {
  std::vector<JoinedReading> readings;
  readings.reserve(pages.size());
  for (const Lines& page : pages) readings.push_back({page, {}, {}});
  return JoinReadingPages(readings, title, {});
}

Lines JoinReadingPages(const std::vector<JoinedReading>& readings, const std::string& title,
                       const std::string& contents) {
  Lines joined;
  // No readings give no lines at all, not even a head.
  if (readings.empty()) return joined;
  const Lines& first = readings.front().page;
  const std::size_t head_end = BodyLine(first);
  for (std::size_t i = 0; i < head_end; ++i) {
    // The title line follows "<title>" (the spread's name on a reading's page).
    joined.push_back(i > 0 && first[i - 1] == "<title>" ? title : first[i]);
  }
  joined.push_back("<body style=\"margin:0px\">");
  const bool listed = !contents.empty();
  if (listed) {
    joined.push_back("<div class=\"b\"><span class=\"style5\">" + EscapeHtml(contents) +
                     "</span><br /><br />");
    for (std::size_t k = 0; k < readings.size(); ++k) {
      joined.push_back("<a href=\"#" + JoinedReadingAnchor(k + 1) + "\">" +
                       EscapeHtml(readings[k].heading) + "</a><br />");
    }
    joined.push_back("</div>");
  }
  for (std::size_t k = 0; k < readings.size(); ++k) {
    const Lines& page = readings[k].page;
    const std::size_t body = BodyLine(page);
    const std::string prefix = "r" + std::to_string(k + 1) + "-";
    // Each reading starts a new sheet; the first one the document, where no contents come first.
    const std::string block = k == 0 && !listed
                                  ? "<div class=\"b\">"
                                  : "<div class=\"b\" style=\"page-break-before:always\">";
    for (std::size_t i = body; i < page.size(); ++i) {
      std::string line = Renumbered(page[i], prefix);
      // The body tag is swapped for the reading's div; sizeof counts the string's closing NUL,
      // hence the minus one.
      if (i == body) line = block + line.substr(sizeof(kBodyStart) - 1);
      const std::size_t end = line.rfind(kBodyEnd);
      if (end != std::string::npos) {
        // What follows the reading stands inside its block.
        const Lines& after = readings[k].after;
        // Without additions, the body end becomes the closing div in place. With additions,
        // whatever stands before the body end on that line is kept, the additions follow, and then
        // the div closes. Lines after the body end are never copied.
        if (after.empty()) {
          line.replace(end, sizeof(kBodyEnd) - 1, "</div>");
          joined.push_back(std::move(line));
        } else {
          line.erase(end);
          if (!line.empty()) joined.push_back(std::move(line));
          joined.insert(joined.end(), after.begin(), after.end());
          joined.push_back("</div>");
        }
        break;
      }
      joined.push_back(std::move(line));
    }
  }
  // Closes the one body opened above, once every reading is in.
  joined.push_back(kBodyEnd);
  return joined;
}

}  // namespace sibylon
