/*
 * Builds the lines of a saved reading from what was gathered at a deal, and works out which part
 * of the deck a deal drew from. ComposeSavedReading writes the header and then the dealt sections
 * in their fixed order, using three helpers. One writes a single-line section, one copies a
 * section out of the spread document through SectionReader, and one writes the first N shuffled
 * entries. After these come the optional DECK and DEALT FROM additions and the closing "[/SRML]".
 * A short shuffle list throws before any lines are returned.
 */
#include "srml/SavedReading.h"

#include "base/AppError.h"
#include "base/StrToInt.h"
#include "base/TextReplace.h"
#include "srml/DateTimeFormat.h"
#include "srml/ReadingAdditions.h"
#include "srml/ReadingSections.h"
#include "srml/SectionReader.h"
#include "srml/SpreadDefinition.h"

namespace sibylon {
namespace {

// Always writes three lines, even for an empty value, so an empty person still gives one empty
// content line between the tags.
void AddOneLineSection(Lines& lines, std::string_view name, std::string line) {
  lines.push_back(StartTag(name));
  lines.push_back(std::move(line));
  lines.push_back(EndTag(name));
}

void AddCopiedSection(Lines& lines, const Lines& spread, std::string_view name) {
  lines.push_back(StartTag(name));
  // A section missing from the spread, or an empty one, still gets its start and end tags here,
  // with nothing between them.
  for (std::string& line : SectionReader(spread, name)) lines.push_back(std::move(line));
  lines.push_back(EndTag(name));
}

// The first `count` entries of a shuffle list; the first missing one fails.
void AddDealtSection(Lines& lines, std::string_view name, const std::vector<std::string>& list,
                     int count) {
  lines.push_back(StartTag(name));
  for (int i = 0; i < count; ++i) {
    // The check comes before each push, so with count 5 and a list of 3 entries, entries 0 to 2
    // are pushed and then ListIndexOutOfBounds(3) is thrown. A count of 0 or less writes only the
    // tags.
    if (static_cast<std::size_t>(i) >= list.size()) throw ListIndexOutOfBounds(i);
    lines.push_back(list[static_cast<std::size_t>(i)]);
  }
  lines.push_back(EndTag(name));
}

}  // namespace

Lines ComposeSavedReading(const DealInputs& inputs) {
  Lines lines = {std::string(kSavedReadingHeader)};
  AddOneLineSection(lines, kSpreadSection, inputs.spread_name);
  AddOneLineSection(lines, kPersonSection, Trim(inputs.person));
  AddOneLineSection(lines, kDateTimeSection,
                    FormatDateTime(inputs.date_pattern, inputs.local_time));

  lines.push_back(StartTag(kQuestionSection));
  // An empty question has no lines, so its section holds only the two tags.
  for (const std::string& line : inputs.question_lines) lines.push_back(line + "<br />");
  lines.push_back(EndTag(kQuestionSection));

  // The count is read once and then used for CARDS, FORTUNE and MIRRORS, so all three agree.
  const int count = SpreadCardCount(inputs.spread_document);
  AddOneLineSection(lines, kCardsSection, std::to_string(count));

  for (const std::string_view name : {kDescriptionSection, kMeaningsSection, kPositionsSection}) {
    AddCopiedSection(lines, inputs.spread_document, name);
  }
  AddDealtSection(lines, kFortuneSection, inputs.fortune, count);
  AddDealtSection(lines, kMirrorsSection, inputs.mirrors, count);
  AddCopiedSection(lines, inputs.spread_document, kCommentsSection);
  // OneLineContent gives no line for an empty deck, so an unknown deck writes no DECK section. Its
  // one line is already escaped.
  const Lines deck = OneLineContent(inputs.deck);
  if (!deck.empty()) {
    lines.push_back(StartTag(kDeckSection));
    lines.push_back(deck[0]);
    lines.push_back(EndTag(kDeckSection));
  }
  // The whole deck goes without saying, so a reading dealt from it stays as it always was.
  if (inputs.dealt_from != DealtFrom::kWholeDeck) {
    lines.push_back(StartTag(kDealtFromSection));
    lines.push_back(std::string(DealtFromWord(inputs.dealt_from)));
    lines.push_back(EndTag(kDealtFromSection));
  }
  lines.push_back("[/SRML]");
  return lines;
}

DealtFrom DealtFromOptions(const DeckOptions& options) {
  // Choosing both major and minor counts as the whole deck, and so does choosing neither, through
  // the final return.
  if (options.all_cards || (options.major_only && options.minor_only)) return DealtFrom::kWholeDeck;
  if (options.major_only) return DealtFrom::kMajorCards;
  if (options.minor_only) return DealtFrom::kMinorCards;
  return DealtFrom::kWholeDeck;
}

}  // namespace sibylon
