/*
 * Splits the '/'-separated relative paths of a deck listing into their parts, file name, stem and
 * extension, working on the text alone.
 */
#include "deckimport/DeckPaths.h"

#include "deckimport/CardFileNames.h"

namespace sibylon {

std::vector<std::string> PathParts(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    // An empty path gives one empty part, and "a//b" gives "a", "", "b"; when no slash is left,
    // substr clamps the length to the rest of the path.
    parts.emplace_back(path.substr(start, slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view StemOf(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  // A dot at the start is no extension: ".hidden" keeps its whole name as stem and has no
  // extension.
  return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ExtensionOf(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? std::string()
                                                   : LowerAscii(name.substr(dot + 1));
}

}  // namespace sibylon
