/*
 * Finds named sections among a document's lines, and fetches the documents those sections are read
 * from. FindSection scans every line and keeps the last start tag and the last end tag it meets.
 * SectionReader then returns only the lines strictly between them. The span overload does the same
 * over views, comparing each tag in place without building the tag strings. SourceLines picks a
 * document by a selector code, and the SectionSources overload of SectionReader reads a held
 * reading in place rather than through a copy.
 */
#include "srml/SectionReader.h"

#include "base/AppError.h"
#include "base/AppFolder.h"
#include "srml/CardDescriptionSet.h"

namespace sibylon {

std::string StartTag(std::string_view name) { return "[" + std::string(name) + "]"; }

std::string EndTag(std::string_view name) { return "[/" + std::string(name) + "]"; }

SectionPlace FindSection(const Lines& document, std::string_view name) {
  const std::string start_tag = StartTag(name);
  const std::string end_tag = EndTag(name);
  SectionPlace place;
  for (std::size_t i = 0; i < document.size(); ++i) {
    // Both tags are tested on every line, and a later match overwrites an earlier one, so the last
    // tag of each kind wins.
    if (document[i] == start_tag) place.start = static_cast<std::ptrdiff_t>(i);
    if (document[i] == end_tag) place.end = static_cast<std::ptrdiff_t>(i);
  }
  return place;
}

SectionLines SectionReader(const Lines& document, std::string_view name) {
  const SectionPlace place = FindSection(document, name);
  if (place.start < 0 || place.end < 0 || place.start + 1 >= place.end) return {};
  return SectionLines(document.begin() + place.start + 1, document.begin() + place.end);
}

namespace {

// Whether `line` is "[" + prefix + name + "]".
bool IsTag(std::string_view line, std::string_view prefix, std::string_view name) {
  // The size test comes first, so back() and both substr calls stay within the line. For example,
  // "[/DECK]" has size 7, which is 2 + 4 + 1.
  return line.size() == prefix.size() + name.size() + 1 && line.back() == ']' &&
         line.substr(0, prefix.size()) == prefix && line.substr(prefix.size(), name.size()) == name;
}

}  // namespace

std::span<const std::string_view> SectionReader(std::span<const std::string_view> document,
                                                std::string_view name) {
  std::ptrdiff_t start = -1, end = -1;
  for (std::size_t i = 0; i < document.size(); ++i) {
    const std::string_view line = document[i];
    // Lines that cannot be a tag are skipped before either comparison.
    if (line.empty() || line[0] != '[') continue;
    if (IsTag(line, "[", name)) start = static_cast<std::ptrdiff_t>(i);
    if (IsTag(line, "[/", name)) end = static_cast<std::ptrdiff_t>(i);
  }
  if (start < 0 || end < 0 || start + 1 >= end) return {};
  return document.subspan(static_cast<std::size_t>(start + 1),
                          static_cast<std::size_t>(end - start - 1));
}

namespace {

const std::string& Selected(const std::optional<std::string>& selection) {
  // A missing selection throws ListIndexOutOfBounds(-1) instead of reading a file.
  if (!selection) throw ListIndexOutOfBounds(-1);
  return *selection;
}

}  // namespace

Lines SourceLines(const SectionSources& sources, std::string_view selector) {
  const AppFolder app(sources.app_folder);
  if (selector == "CSE") return ReadLinesFile(sources.spread_editor_file);
  if (selector == "CSS") {
    return ReadLinesFile(app.Path(kSpreadsFolder) + Selected(sources.selected_spread) + ".srml");
  }
  // Returns a copy of the held reading, or no lines when none is held. An unknown selector also
  // falls through to no lines.
  if (selector == "CSS1") return sources.held_reading ? *sources.held_reading : Lines{};
  if (selector == "CDE")
    return ReadLinesFile(app.Path(kDescriptionsFolder) + kCustomDescriptionSet);
  if (selector == "CDS") {
    return ReadLinesFile(app.Path(kDescriptionsFolder) +
                         Selected(sources.selected_description_set) + ".srml");
  }
  return {};
}

SectionLines SectionReader(const SectionSources& sources, std::string_view selector,
                           std::string_view name) {
  // Reads the held reading directly, which avoids the copy that SourceLines would return for it.
  if (selector == "CSS1" && sources.held_reading) return SectionReader(*sources.held_reading, name);
  return SectionReader(SourceLines(sources, selector), name);
}

}  // namespace sibylon
