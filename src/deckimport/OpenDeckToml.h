#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive/TomlShape.h"
#include "deckimport/CardFileNames.h"
#include "deckimport/DeckInfo.h"

namespace sibylon {

// The TOML files of an open deck, read with toml++: `deck.toml` and `names/<language>.toml`, in
// the shapes of the layout's versions 1.0 and 2.0. A file that is no valid TOML, or that is larger
// or nested deeper than any deck file is, yields nothing and says why (with the parser's line).

inline constexpr std::size_t kMaxTomlBytes = 1024 * 1024;

struct TomlProblem {
  std::string message;  // "line 3: ..."; empty when the file was read
};

// Why a TOML text is refused before it is parsed (larger than kMaxTomlBytes, nested deeper than
// kMaxTomlNesting, a key of more than kMaxTomlKeyParts parts: the parser recurses for each), or
// nothing.
std::string TomlShapeProblem(std::string_view text);

// A deck's own words for its cards, from one name file or from deck.toml itself. Majors are keyed
// by their slot 0..21, minors by suit 0..3 and rank 1..14.
struct NameLayer {
  std::map<int, std::string> majors;
  std::map<std::pair<int, int>, std::string> minors;
  std::array<std::string, 4> suits;
  std::array<std::string, 15> ranks;  // 1..14
  std::string name_template;          // "{rank} of {suit}"
  std::array<std::string, 4> suit_templates;

  bool Empty() const;
};

struct OpenDeckManifest {
  DeckInfo info;  // name, author (or artist, creator), license
  std::string schema_version;
  int schema_major = 0;               // 1, 2, or 0 when deck.toml states none that is known
  std::optional<TrumpOrder> remap;    // 1.0 [remap_major_arcana]: which trump its faces call VIII
  bool program_numbers = false;       // [cards] numbers the Fool XXI and the World XXII
  std::vector<std::string> excluded;  // canonical IDs left out on purpose
  std::string default_back;           // [card_backs].default
  std::map<std::string, std::string> back_images;       // design key -> explicit path
  std::map<std::string, std::string> card_images;       // canonical ID -> explicit path
  std::map<std::string, std::string> default_variants;  // canonical ID -> variant key
  std::string default_language;
  std::string reversed_folder;             // the program's own reversed pictures (its [app] table)
  std::optional<DeckNumbering> numbering;  // how the program numbered the deck (its [app] table)
  NameLayer names;                         // the deck's own words in deck.toml: the last fallback
};

// The realm under which the program keeps what it writes into a deck.toml ([app."<realm>"]).
inline constexpr char kAppRealm[] = "org.example.sibylon";

OpenDeckManifest ReadDeckManifest(std::string_view text, TomlProblem& problem);

// A name file, in the shape of `schema_major` (0: whichever it has).
NameLayer ReadNameFile(std::string_view text, int schema_major, TomlProblem& problem);

// A TOML basic string of `text`: in quotes, with quotes, backslashes and control characters
// escaped.
std::string TomlString(std::string_view text);

// Whether a path given in deck.toml stays inside the deck: relative, "/" between the parts, no
// "..", "." or empty part, no drive.
bool IsInsideDeckPath(std::string_view path);

// Canonical IDs of the 78: "major_arcana.08" (a slot 0..21), "minor_arcana.cups.ace" (a suit
// 0..3 and a rank 1..14).
struct CanonicalCard {
  int slot = -1;
  int suit = -1;
  int rank = -1;
  bool Major() const { return slot >= 0; }
  bool Valid() const { return slot >= 0 || (suit >= 0 && rank >= 1); }
};
CanonicalCard ParseCanonicalId(std::string_view id);
std::string CanonicalMajorId(int slot);
std::string CanonicalMinorId(int suit, int rank);

}  // namespace sibylon
