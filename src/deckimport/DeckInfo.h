#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "deck/TrumpOrder.h"

namespace sibylon {

// What a deck says about itself. An imported deck keeps it in `deck-info.txt` in its folder:
// plain text, one "key=value" a line (name, author, license, source, numbering), CR LF after every
// line. Unknown keys are passed over, so later versions may add lines.
struct DeckInfo {
  std::string name;
  std::string author;
  std::string license;
  std::string source;     // the folder or deck file the deck was imported from
  std::string numbering;  // how its faces are numbered: NumberingText; empty when not known

  bool Empty() const { return name.empty() && author.empty() && license.empty() && source.empty(); }
  bool operator==(const DeckInfo&) const = default;
};

inline constexpr char kDeckInfoFile[] = "deck-info.txt";

// A value is at most this long (bytes, cut at a whole UTF-8 character): the file stays small
// whatever a deck's description claims, and the page that shows it stays quick.
inline constexpr std::size_t kMaxDeckInfoValue = 300;

// `text` cut to at most `max_bytes`, never inside a UTF-8 character.
std::string CutUtf8(std::string_view text, std::size_t max_bytes);

// The file's text; line breaks and other control characters in a value become blanks, so every
// value stays on its line, and every value is cut to kMaxDeckInfoValue.
std::string DeckInfoText(const DeckInfo& info);

// Reads the text of a deck-info file; lines without "=" and unknown keys are passed over, values
// are cut to kMaxDeckInfoValue.
DeckInfo ParseDeckInfo(std::string_view text);

// The deck-info file of a deck folder (with its trailing separator); nothing when the deck has
// none or it cannot be read. Only the start of an oversized file is read.
std::optional<DeckInfo> ReadDeckInfo(const std::string& deck_folder);

// "program", "strength-eight", "justice-eight".
const char* NumberingText(DeckNumbering numbering);
// The numbering a deck-info file states; a deck without one (the shipped deck, a deck made by
// hand in the program's own layout) carries the program's numbers.
DeckNumbering NumberingOf(const std::optional<DeckInfo>& info);

}  // namespace sibylon
