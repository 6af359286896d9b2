#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deck/TrumpOrder.h"

namespace sibylon {

// What a deck says about itself. An imported deck keeps it in `deck-info.txt` in its folder:
// plain text, one "key=value" a line (name, author, license, source, numbering, identifier,
// copyright, attribution, and one license_file line per licence file), CR LF after every line.
// Unknown keys are passed over, so later versions may add lines; a key without a value is not
// written, but for the first four, which every version has written.
struct DeckInfo {
  std::string name;
  std::string author;
  std::string license;
  // The folder or deck file the deck was imported from: a deck imported by an older version has
  // it here, a newer import leaves it empty (see kDeckSourcesFile).
  std::string source;
  std::string numbering;  // how its faces are numbered: NumberingText; empty when not known
  // The deck's licensing as its deck.toml states it: its qualified identifier, its copyright
  // notice, the credit line its licence asks for, and its licence files (paths inside the deck,
  // kept in the deck folder's `license/`).
  // (Initialised here, so that the older fields may be given alone.)
  std::string identifier{};
  std::string copyright{};
  std::string attribution{};
  std::vector<std::string> license_files{};

  bool Empty() const { return name.empty() && author.empty() && license.empty() && source.empty(); }
  bool operator==(const DeckInfo&) const = default;
};

// The folder of a deck folder that holds the deck's licence files, under their paths in the deck.
inline constexpr char kLicenseFolder[] = "license/";
// A deck keeps at most this many licence files, each of at most kMaxLicenseFileBytes.
inline constexpr std::size_t kMaxLicenseFiles = 16;
inline constexpr std::uint64_t kMaxLicenseFileBytes = 1024 * 1024;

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

// Where each deck was imported from: a place on this machine, the user's and no part of the deck,
// so it is kept beside the program's settings, not in the deck folder (which a sync or a copy
// takes elsewhere): `xfiles/deck-sources.txt`, one line "<deck folder name><TAB><folder or deck
// file>" per deck, CR LF. A deck imported by an older version has it as the deck-info's source.
inline constexpr char kDeckSourcesFile[] = "deck-sources.txt";

// The source the file `sources_file` names for the deck folder `deck`; empty where it names none
// or cannot be read.
std::string DeckSourceOf(const std::string& sources_file, const std::string& deck);

// Names `source` as where `deck` was imported from (an empty one: the deck is gone), the other
// lines kept; the file is replaced atomically. Fails with "Cannot create file".
void RecordDeckSource(const std::string& sources_file, const std::string& deck,
                      const std::string& source);

// "program", "strength-eight", "justice-eight".
const char* NumberingText(DeckNumbering numbering);
// The numbering a deck-info file states; a deck without one (the shipped deck, a deck made by
// hand in the program's own layout) carries the program's numbers.
DeckNumbering NumberingOf(const std::optional<DeckInfo>& info);

}  // namespace sibylon
