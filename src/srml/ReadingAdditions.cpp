/*
 * Reads and writes the sections a reading's SRML document gains after it was dealt: notes, extra
 * cards, and one-value or list sections such as deck, outcome, rating, tags and photos. The
 * content writers put a "\" before any line that begins with "[" or "\", so no content line looks
 * like a tag. ReadAdditions relies on that: the first line after a start tag that begins with "["
 * must be that section's end tag. Notes and extra cards carry an id from NewAdditionId in their
 * section name, and a later section with a known id replaces the earlier one. AddedSectionPlace
 * finds a section where the reader would take it to be.
 */
#include "srml/ReadingAdditions.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <random>
#include <unordered_map>

#include "base/FoldText.h"
#include "base/StrToInt.h"
#include "base/TextReplace.h"
#include "deck/CardCatalogue.h"

namespace sibylon {
namespace {

constexpr std::string_view kNoteWord = kNoteSectionPrefix;
constexpr std::string_view kExtraWord = kExtraCardSectionPrefix;
constexpr std::string_view kShortNoteEnd = "[/NOTE]";

// An id keeps the tag well formed: letters, digits and "-" only.
bool ValidId(std::string_view id) {
  // An id is 1 to 64 characters long. NewAdditionId's ids (digits, "-" and lowercase letters)
  // always pass.
  if (id.empty() || id.size() > 64) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// The id of a name "WORD ID="id"", if the name is of that form.
std::optional<std::string_view> IdOf(std::string_view name, std::string_view word) {
  // The name must hold `word`, at least one id character and the closing quote. A name that is
  // just `word` plus "\"" fails on its size.
  if (name.size() <= word.size() + 1 || name.substr(0, word.size()) != word || name.back() != '"') {
    return std::nullopt;
  }
  const std::string_view id = name.substr(word.size(), name.size() - word.size() - 1);
  if (!ValidId(id)) return std::nullopt;
  return id;
}

// Whether `line` is the end tag of the added section `name`: "[/" + name + "]", or for a note
// "[/NOTE]" (the note that is open: a note is never inside another).
bool ClosesAddedSection(std::string_view line, std::string_view name) {
  // "[/NOTE]" closes only a note. Any other end tag must be exactly "[/" + name + "]", which is
  // name.size() + 3 characters, so the length is checked first.
  if (line == kShortNoteEnd) return name.starts_with(kNoteWord);
  return line.size() == name.size() + 3 && line.starts_with("[/") && line.back() == ']' &&
         line.substr(2, name.size()) == name;
}

// Whether `name` is that of an added section other than a note or an extra card.
bool IsAddedSectionName(std::string_view name) {
  static constexpr std::string_view kNames[] = {kDeckSection,
                                                kDealtFromSection,
                                                kOutcomeSection,
                                                kRatingSection,
                                                kMoodSection,
                                                kTagsSection,
                                                kFavouriteSection,
                                                kPhotosSection,
                                                kPersonCorrectionSection,
                                                kQuestionCorrectionSection};
  for (const std::string_view known : kNames) {
    // Length and first character are compared before the whole name, so most names fail cheaply.
    if (known.size() == name.size() && known[0] == name[0] && known == name) return true;
  }
  return false;
}

std::string Unescaped(std::string_view line) { return std::string(UnescapeAddedLine(line)); }

// Lines from `from` on are unescaped and joined with "\n". Notes pass 1 to skip their time line.
std::string JoinedText(std::span<const std::string_view> lines, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (i > from) text += '\n';
    text += UnescapeAddedLine(lines[i]);
  }
  return text;
}

std::string FirstOf(const std::vector<std::string_view>& lines) {
  return lines.empty() ? std::string() : Unescaped(lines[0]);
}

// Empty lines are dropped, so a list section's blank lines give no empty item.
std::vector<std::string> ItemsOf(const std::vector<std::string_view>& lines) {
  std::vector<std::string> items;
  items.reserve(lines.size());
  for (const std::string_view line : lines) {
    if (!line.empty()) items.push_back(Unescaped(line));
  }
  return items;
}

}  // namespace

std::string NoteSection(std::string_view id) {
  return std::string(kNoteWord) + std::string(id) + "\"";
}

std::string ExtraCardSection(std::string_view id) {
  return std::string(kExtraWord) + std::string(id) + "\"";
}

std::string NewAdditionId() {
  // Ids made one after another sort in the order they were made (notes of one time stand in that
  // order): within this run, an id's milliseconds are never those of the id before it or less.
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  static long long last = 0;
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  const std::lock_guard lock(mutex);
  const long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  // When the clock gives the same millisecond as the last id, or an earlier one, the id takes last
  // + 1. For example, last 1000 and now 1000 gives 1001.
  last = std::max(now, last + 1);
  std::string id = std::to_string(last) + "-";
  std::uint64_t bits = random();
  // Six base-36 digits are taken from one random 64-bit value, least significant first. They make
  // ids of different runs in the same millisecond unlikely to clash.
  for (int i = 0; i < 6; ++i, bits /= 36) id += kDigits[bits % 36];
  return id;
}

std::string_view OutcomeWord(Outcome outcome) {
  switch (outcome) {
    case Outcome::kCameTrue:
      return "came true";
    case Outcome::kPartly:
      return "partly";
    case Outcome::kDidNot:
      return "did not";
    // kOpen, and any value not listed, is written as "open".
    case Outcome::kOpen:
      break;
  }
  return "open";
}

// An unknown word gives nullopt; ReadAdditions then takes kOpen.
std::optional<Outcome> OutcomeOfWord(std::string_view word) {
  for (const Outcome outcome :
       {Outcome::kOpen, Outcome::kCameTrue, Outcome::kPartly, Outcome::kDidNot}) {
    if (OutcomeWord(outcome) == word) return outcome;
  }
  return std::nullopt;
}

std::string_view DealtFromWord(DealtFrom from) {
  switch (from) {
    case DealtFrom::kMajorCards:
      return "major cards";
    case DealtFrom::kMinorCards:
      return "minor cards";
    case DealtFrom::kWholeDeck:
      break;
  }
  return "whole deck";
}

// Only the two listed words are recognized; "whole deck" and any other word give kWholeDeck.
DealtFrom DealtFromOfWord(std::string_view word) {
  for (const DealtFrom from : {DealtFrom::kMajorCards, DealtFrom::kMinorCards}) {
    if (DealtFromWord(from) == word) return from;
  }
  return DealtFrom::kWholeDeck;
}

std::string EscapeAddedLine(std::string_view line) {
  // "[x" becomes "\[x" and "\y" becomes "\\y". UnescapeAddedLine removes exactly one leading "\",
  // so both come back as written.
  if (!line.empty() && (line[0] == '[' || line[0] == '\\')) return "\\" + std::string(line);
  return std::string(line);
}

std::string_view UnescapeAddedLine(std::string_view line) {
  if (!line.empty() && line[0] == '\\') line.remove_prefix(1);
  return line;
}

Lines AddedTextLines(std::string_view text) {
  std::string clean(text);
  // NUL characters are removed before splitting; each resulting line is escaped.
  clean.erase(std::remove(clean.begin(), clean.end(), '\0'), clean.end());
  Lines lines = SplitLines(clean);
  for (std::string& line : lines) line = EscapeAddedLine(line);
  return lines;
}

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    if (c == '\0') continue;
    // Line breaks become spaces and NULs are dropped, then the line is trimmed: "a\r\nb " gives "a
    // b".
    line += (c == '\r' || c == '\n') ? ' ' : c;
  }
  return Trim(line);
}

Lines NoteContent(const ReadingNote& note) {
  Lines content = {EscapeAddedLine(OneLine(note.time))};
  for (std::string& line : AddedTextLines(note.text)) content.push_back(std::move(line));
  return content;
}

Lines ExtraCardContent(const ExtraCard& card) {
  // The card number, orientation and label, in that order. The reader needs the first two lines;
  // the label may be missing.
  return {CardNumberText(card.card), EscapeAddedLine(OneLine(card.orientation)),
          EscapeAddedLine(OneLine(card.label))};
}

Lines OneLineContent(std::string_view value) {
  const std::string line = OneLine(value);
  // An empty value writes no content line. On reading, FirstOf then gives an empty string.
  if (line.empty()) return {};
  return {EscapeAddedLine(line)};
}

Lines ListContent(const std::vector<std::string>& items) {
  Lines content;
  for (const std::string& item : items) {
    const std::string line = OneLine(item);
    if (!line.empty()) content.push_back(EscapeAddedLine(line));
  }
  return content;
}

ReadingAdditions ReadAdditions(std::span<const std::string_view> lines) {
  ReadingAdditions additions;
  std::vector<ReadingNote> notes;
  std::unordered_map<std::string_view, std::size_t> note_at, card_at;
  std::vector<std::string_view> content;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view tag = lines[i];
    // Only start tags are considered: at least "[x]", and not beginning with "[/".
    if (tag.size() < 3 || tag[0] != '[' || tag[1] == '/' || tag.back() != ']') continue;
    const std::string_view name = tag.substr(1, tag.size() - 2);
    // (The first letter first: most tags are the dealt sections', passed over at once.)
    const bool note = name[0] == kNoteWord[0] && name.starts_with(kNoteWord);
    const bool extra = name[0] == kExtraWord[0] && name.starts_with(kExtraWord);
    if (!note && !extra && !IsAddedSectionName(name)) continue;
    // No content line of an added section begins with "[": the first such line must close it.
    std::size_t end = i + 1;
    while (end < lines.size() && (lines[end].empty() || lines[end][0] != '[')) ++end;
    // A section whose first "[" line is not its own end tag, or that has no such line, is skipped.
    // The loop then goes on with the line after its start tag.
    if (end >= lines.size() || !ClosesAddedSection(lines[end], name)) continue;
    content.assign(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                   lines.begin() + static_cast<std::ptrdiff_t>(end));
    // Scanning goes on after the end tag, so the section's content is never taken for tags.
    i = end;
    if (note) {
      const auto id = IdOf(name, kNoteWord);
      if (!id) continue;
      ReadingNote read{std::string(*id), FirstOf(content), JoinedText(content, 1)};
      // A repeated id replaces the earlier section's values but keeps its place; later sections
      // win.
      if (const auto known = note_at.find(*id); known != note_at.end()) {
        notes[known->second] = std::move(read);
      } else {
        note_at.emplace(*id, notes.size());
        notes.push_back(std::move(read));
      }
    } else if (extra) {
      const auto id = IdOf(name, kExtraWord);
      const auto card = content.empty() ? std::nullopt : ParseInt(content[0]);
      // The card must lie in 0 to kCardCount - 1, and an orientation line must follow. Otherwise
      // the section is ignored.
      if (!id || !card || *card < 0 || *card >= kCardCount || content.size() < 2) continue;
      ExtraCard read{std::string(*id), *card, Unescaped(content[1]),
                     content.size() > 2 ? Unescaped(content[2]) : std::string()};
      if (const auto known = card_at.find(*id); known != card_at.end()) {
        additions.extra_cards[known->second] = std::move(read);
      } else {
        card_at.emplace(*id, additions.extra_cards.size());
        additions.extra_cards.push_back(std::move(read));
      }
    } else if (name == kDeckSection) {
      additions.deck = FirstOf(content);
    } else if (name == kDealtFromSection) {
      additions.dealt_from = DealtFromOfWord(FirstOf(content));
    } else if (name == kOutcomeSection) {
      additions.outcome = OutcomeOfWord(FirstOf(content)).value_or(Outcome::kOpen);
    } else if (name == kRatingSection) {
      const auto rating = content.empty() ? std::nullopt : ParseInt(content[0]);
      // A rating outside 1 to 5, or one that does not parse, gives 0.
      additions.rating = rating && *rating >= 1 && *rating <= 5 ? *rating : 0;
    } else if (name == kMoodSection) {
      additions.mood = FirstOf(content);
    } else if (name == kTagsSection) {
      additions.tags = ItemsOf(content);
    } else if (name == kFavouriteSection) {
      additions.favourite = FirstOf(content) == "yes";
    } else if (name == kPhotosSection) {
      additions.photos = ItemsOf(content);
      // Photo entries that are not plain file names (see IsPhotoName) are dropped.
      std::erase_if(additions.photos, [](const std::string& photo) { return !IsPhotoName(photo); });
    } else if (name == kPersonCorrectionSection) {
      additions.person = FirstOf(content);
    } else if (name == kQuestionCorrectionSection) {
      additions.question = JoinedText(content, 0);
    }
  }
  // Notes of the same second stand in the order they were made: an id begins with its time in
  // milliseconds.
  std::stable_sort(notes.begin(), notes.end(), [](const ReadingNote& a, const ReadingNote& b) {
    if (a.time != b.time) return a.time < b.time;
    // Ids are compared by length first, so "999-…" stands before "1000-…". A plain string
    // comparison would put "1000" first.
    if (a.id.size() != b.id.size()) return a.id.size() < b.id.size();
    return a.id < b.id;
  });
  additions.notes = std::move(notes);
  return additions;
}

ReadingAdditions ReadAdditions(const Lines& lines) {
  // The views point into `lines`. ReadAdditions copies into strings everything it returns.
  std::vector<std::string_view> views(lines.begin(), lines.end());
  return ReadAdditions(views);
}

SectionPlace AddedSectionPlace(const Lines& document, std::string_view name) {
  SectionPlace place = FindSection(document, name);
  // FindSection's result is kept unless the name is a note's and no end was found after the start.
  if (place.start < 0 || place.end > place.start || !name.starts_with(kNoteWord)) return place;
  // Closed as the reader takes it: by the first line after it that begins with "[".
  for (auto at = static_cast<std::size_t>(place.start) + 1; at < document.size(); ++at) {
    const std::string& line = document[at];
    if (line.empty() || line[0] != '[') continue;
    // If that first "[" line is "[/NOTE]", it becomes the end. Any other line leaves the end as
    // FindSection gave it.
    if (line == kShortNoteEnd) place.end = static_cast<std::ptrdiff_t>(at);
    break;
  }
  return place;
}

bool IsPhotoName(std::string_view name) {
  // The view of length 2 includes the NUL, so names with "/" or NUL are rejected, as are "", "."
  // and "..".
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::vector<std::string> SplitTags(std::string_view text) {
  std::vector<std::string> tags, folded;
  std::size_t start = 0;
  // `start` runs to size + 1, so the piece after the last comma is read too. "a,,b, a" gives {"a",
  // "b"}: empty pieces go, and a tag whose FoldForSearch key was seen before is dropped, keeping
  // the first spelling.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    std::string tag = OneLine(text.substr(start, comma - start));
    start = comma + 1;
    if (tag.empty()) continue;
    std::string key = FoldForSearch(tag);
    if (std::find(folded.begin(), folded.end(), key) != folded.end()) continue;
    folded.push_back(std::move(key));
    tags.push_back(std::move(tag));
  }
  return tags;
}

std::string JoinTags(const std::vector<std::string>& tags) {
  // Tags are joined with ", ", which SplitTags splits and trims back into the same list.
  std::string text;
  for (const std::string& tag : tags) {
    if (!text.empty()) text += ", ";
    text += tag;
  }
  return text;
}

}  // namespace sibylon
