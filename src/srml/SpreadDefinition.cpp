/*
 * Builds, saves and reads spread documents, in which every part is a tagged section of lines.
 * SpreadDefinitionLines lays the sections out in a fixed order that the readers here expect.
 * SpreadCardCount and ReadSpreadPositions read them back through SectionReader, taking the CARDS
 * number as the count that the MEANINGS and POSITIONS lines are indexed against. SpreadNames lists
 * the saved spread files as names.
 */
#include "srml/SpreadDefinition.h"

#include <algorithm>

#include "base/AppError.h"
#include "base/FolderListing.h"
#include "base/StrToInt.h"
#include "base/SyncToolNames.h"
#include "base/TextReplace.h"
#include "srml/ReadingSections.h"
#include "srml/SectionReader.h"

namespace sibylon {
namespace {

constexpr const char* kLineBreak = "<br />";

void AddTextSection(Lines& lines, std::string_view name, const std::vector<std::string>& text) {
  lines.push_back(StartTag(name));
  // Every typed line, the last one included, gets "<br />" appended.
  for (const std::string& line : text) lines.push_back(line + kLineBreak);
  lines.push_back(EndTag(name));
}

}  // namespace

Lines SpreadDefinitionLines(const SpreadDefinition& spread) {
  const std::size_t count = spread.positions.size();
  Lines lines = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SPREAD\"]",
                 StartTag(kSpreadSection),
                 spread.title,
                 EndTag(kSpreadSection),
                 StartTag(kCardsSection),
                 std::to_string(count),
                 EndTag(kCardsSection)};
  AddTextSection(lines, kDescriptionSection, spread.description);
  lines.push_back(StartTag(kMeaningsSection));
  for (std::size_t i = 0; i < count; ++i) {
    // Example: three positions with two meanings throws at i = 2 before anything is written.
    // Meanings past the count are never reached.
    if (i >= spread.meanings.size()) throw ListIndexOutOfBounds(static_cast<long long>(i));
    lines.push_back(spread.meanings[i]);
  }
  lines.push_back(EndTag(kMeaningsSection));
  lines.push_back(StartTag(kPositionsSection));
  for (const CardPlace& place : spread.positions) {
    // A place is written as "12,40". It is read back by splitting at the last comma.
    lines.push_back(std::to_string(place.left) + "," + std::to_string(place.top));
  }
  lines.push_back(EndTag(kPositionsSection));
  AddTextSection(lines, kCommentsSection, spread.comments);
  lines.push_back("[/SRML]");
  return lines;
}

void WriteSpreadDefinition(const std::string& spreads_folder, const SpreadDefinition& spread) {
  WriteLinesFile(spreads_folder + spread.title + ".srml", SpreadDefinitionLines(spread));
}

PositionText SplitPositionLine(std::string_view line) {
  // The split is at the last comma, so "1,2,3" gives left "1,2" and top "3", and the left part
  // then fails conversion in ParsePosition.
  const std::size_t comma = line.rfind(',');
  if (comma == std::string_view::npos) return {"", std::string(line)};
  return {std::string(line.substr(0, comma)), std::string(line.substr(comma + 1))};
}

CardPlace ParsePosition(std::string_view line) {
  const PositionText text = SplitPositionLine(line);
  CardPlace place;
  place.left = StrToInt(text.left);
  place.top = StrToInt(text.top);
  return place;
}

int SpreadCardCount(const Lines& document) {
  const Lines cards = SectionReader(document, kCardsSection);
  // An empty or missing CARDS section is reported as index 0 being out of range.
  if (cards.empty()) throw ListIndexOutOfBounds(0);
  return StrToInt(cards[0]);
}

SpreadPositions ReadSpreadPositions(const Lines& document) {
  const int count = SpreadCardCount(document);
  const Lines meanings = SectionReader(document, kMeaningsSection);
  const Lines positions = SectionReader(document, kPositionsSection);
  SpreadPositions spread;
  // A negative count is clamped to zero and so yields no positions. Example: count 3, meanings
  // {m1,m2}, positions {"10,20","x,5"} gives meanings {m1,m2,""} and places {(10,20), none, none}.
  for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(count, 0)); ++i) {
    spread.meanings.push_back(i < meanings.size() ? meanings[i] : std::string());
    std::optional<CardPlace> place;
    if (i < positions.size()) {
      try {
        place = ParsePosition(positions[i]);
      } catch (const AppError&) {
        // An unreadable place is only left out; a deal of the spread says what is wrong.
      }
    }
    spread.places.push_back(place);
  }
  return spread;
}

std::vector<std::string> SpreadNames(const std::string& spreads_folder) {
  std::vector<std::string> files = ListFiles(spreads_folder, ".srml");
  // A sync tool's conflict copy of a spread is a version of the spread, not a spread of its own.
  TakeConflictCopies(files);
  std::vector<std::string> names;
  for (const std::string& file : files) {
    names.push_back(RemoveAll(file, ".srml"));
  }
  // The sorted order matters because the settings file stores an index into this list.
  SortWithoutCase(names);
  return names;
}

}  // namespace sibylon
