#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextLines.h"
#include "srml/ReadingSections.h"
#include "srml/SectionReader.h"

namespace sibylon {

// What the user adds to a stored reading after the deal. It is kept in the reading's own file, as
// sections after the specified ones (before "[/SRML]"), which a reader of the specified layout
// passes over: their names are none of the specified ones, and no content line of theirs begins
// with "[" (such a line is written with a "\" in front), so no line of theirs can be taken for a
// specified tag. A reading without additions has none of these sections.
//
//   [DECK]                     the deck the reading was dealt or laid with
//   [DEALT FROM]               "major cards" or "minor cards": the cards the deal drew from
//                              (no section: the whole deck)
//   [NOTE ID="<id>"]           a note: its time ("yyyy-mm-dd hh:nn:ss"), then its text lines;
//                              closed by "[/NOTE ID="<id>"]" (as written) or by "[/NOTE]"
//   [OUTCOME]                  "came true", "partly" or "did not" (no section: still open)
//   [RATING]                   how it landed, "1" to "5"
//   [MOOD]                     one line
//   [TAGS]                     one tag per line
//   [FAVOURITE]                "yes"
//   [PHOTOS]                   one file name per line, in the reading's photo folder
//   [EXTRA ID="<id>"]          an extra card: its number, its orientation word, its label
//   [CORRECTION OF="PERSON"]   the person as corrected: one line
//   [CORRECTION OF="QUESTION"] the question as corrected: its typed lines
//
// Each note and each extra card is a section of its own, with an id that never changes, so that
// two versions of a reading are merged note by note.

enum class Outcome { kOpen, kCameTrue, kPartly, kDidNot };

// The cards a reading was dealt from, as the Cards Options were at its deal.
enum class DealtFrom : unsigned char { kWholeDeck, kMajorCards, kMinorCards };

struct ReadingNote {
  std::string id;
  std::string time;  // local, "yyyy-mm-dd hh:nn:ss": sorts as it happened
  std::string text;  // its lines joined by "\n"
};

struct ExtraCard {
  std::string id;
  int card = 0;
  std::string orientation;  // "normal", "reversed" or "blank"
  std::string label;        // what the card stands for: "significator", "clarifier", ...
};

struct ReadingAdditions {
  std::string deck;
  DealtFrom dealt_from = DealtFrom::kWholeDeck;
  std::vector<ReadingNote> notes;  // oldest first (by time, then by id)
  Outcome outcome = Outcome::kOpen;
  int rating = 0;  // 0 while not rated
  std::string mood;
  std::vector<std::string> tags;
  bool favourite = false;
  std::vector<std::string> photos;
  std::vector<ExtraCard> extra_cards;
  std::optional<std::string> person;    // corrected
  std::optional<std::string> question;  // corrected, its lines joined by "\n"

  bool operator==(const ReadingAdditions&) const = default;
};

inline bool operator==(const ReadingNote& a, const ReadingNote& b) {
  return a.id == b.id && a.time == b.time && a.text == b.text;
}
inline bool operator==(const ExtraCard& a, const ExtraCard& b) {
  return a.id == b.id && a.card == b.card && a.orientation == b.orientation && a.label == b.label;
}

// The names of the added sections are in ReadingSections.h.
std::string NoteSection(std::string_view id);       // NOTE ID="id"
std::string ExtraCardSection(std::string_view id);  // EXTRA ID="id"

// An id for a note or an extra card: the time in milliseconds and random bits, letters and digits
// only. Ids made one after another in a run sort (shorter first, then by bytes) in the order they
// were made, even within one millisecond.
std::string NewAdditionId();

// The words an outcome is stored as ("open" for none).
std::string_view OutcomeWord(Outcome outcome);
std::optional<Outcome> OutcomeOfWord(std::string_view word);

// The words the cards dealt from are stored as ("whole deck" for the whole deck, which is never
// written); an unknown word is the whole deck.
std::string_view DealtFromWord(DealtFrom from);
DealtFrom DealtFromOfWord(std::string_view word);

// A content line as it is written and read back: a line beginning with "[" or "\" gets a "\" in
// front.
std::string EscapeAddedLine(std::string_view line);
std::string_view UnescapeAddedLine(std::string_view line);

// A text typed by the user as content lines: its hard lines (CR LF, CR or LF end a line, the empty
// rest after a final break is no line), NUL bytes dropped, each line escaped. No text, no line.
Lines AddedTextLines(std::string_view text);
// One value on one line: line breaks become blanks, the ends trimmed.
std::string OneLine(std::string_view text);

// The content of each kind of added section (escaped, ready to be written).
Lines NoteContent(const ReadingNote& note);
Lines ExtraCardContent(const ExtraCard& card);
Lines OneLineContent(std::string_view value);  // no line for an empty value
Lines ListContent(const std::vector<std::string>& items);

// Reads the added sections of a document. A section that is not closed where it should be, an
// extra card whose number is no card, an unknown outcome word or a rating outside 1-5 is passed
// over; of a section that stands twice, the later one counts.
ReadingAdditions ReadAdditions(std::span<const std::string_view> lines);
ReadingAdditions ReadAdditions(const Lines& lines);

// Where the added section `name` lies in a document, for the writer: as FindSection finds it, but
// a note closed by "[/NOTE]" (which the reader takes too) ends there.
SectionPlace AddedSectionPlace(const Lines& document, std::string_view name);

// Whether a line of [PHOTOS] can name a photo: one file name of the reading's photo folder, never
// a path (no "/", not "." or "..", not empty, no NUL). A reading may come from another machine, so
// any other line is passed over when the section is read and reaches no file.
bool IsPhotoName(std::string_view name);

// What a photo file can be: a camera's largest pictures are a few tens of megabytes.
inline constexpr std::uint64_t kMaxPhotoBytes = 50 * 1024 * 1024;

// The tags of a comma-separated text: each trimmed, empty ones and repeats (same letters) dropped.
std::vector<std::string> SplitTags(std::string_view text);
std::string JoinTags(const std::vector<std::string>& tags);

}  // namespace sibylon
