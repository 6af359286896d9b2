/*
 * Reads an open deck's `deck.toml` into an OpenDeckManifest and its name files into a NameLayer,
 * using toml++. Every text first passes Parse, which refuses oversized or too deeply nested input
 * before the parser sees it. Parse also drops a byte-order mark and turns a parse error into a
 * "line N: ..." message. An empty problem message afterwards means the text was read. Text values
 * are cut by CutUtf8, and paths taken from the file are kept only when IsInsideDeckPath accepts
 * them. Helpers at the end build and parse canonical card IDs and write TOML strings.
 */
#include "deckimport/OpenDeckToml.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace sibylon {
namespace {

constexpr int kTrumpCount = 22;
constexpr int kSuitCount = 4;

// On success problem.message stays as TomlShapeProblem left it, empty, so callers can tell success
// from failure by the message alone.
std::optional<toml::table> Parse(std::string_view text, TomlProblem& problem) {
  problem.message = TomlShapeProblem(text);
  if (!problem.message.empty()) return std::nullopt;
  // A byte-order mark is no TOML, but some editors write one.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  try {
    return toml::parse(text);
  } catch (const toml::parse_error& error) {
    std::ostringstream message;
    // The line is the parser's own position for where the error begins.
    message << "line " << error.source().begin.line << ": " << error.description();
    problem.message = message.str();
    return std::nullopt;
  }
}

// A text value, cut as deck-info values are: a deck's words are shown, never pages of them.
std::string Text(const toml::node* node) {
  // A missing key, a null node or a value that is no string, such as a number, reads as empty, so
  // callers treat a wrongly typed value as absent.
  if (node == nullptr) return {};
  const auto* text = node->as_string();
  return text ? CutUtf8(text->get(), kMaxDeckInfoValue) : std::string();
}

// Indexing a missing key gives a view whose node() is null, which the overload above turns into an
// empty string.
std::string Text(const toml::node_view<const toml::node>& node) { return Text(node.node()); }

bool Contains(const std::string& text, std::string_view word) {
  return text.find(word) != std::string::npos;
}

// Returns nullopt when neither key names a known trump. For example, "08" = "Justice" gives
// kJusticeEight, and with no VIII, "11" = "Strength" also gives kJusticeEight, since Strength at
// XI leaves Justice at VIII. Justice is tested before Strength, so a text holding both counts as
// Justice.
std::optional<TrumpOrder> RemapOrder(const toml::table& remap) {
  // The trump the deck calls VIII decides; XI is read where VIII is not given.
  std::string eight = LowerAscii(Text(remap["08"]));
  // An unpadded "8" key is accepted only when "08" gave nothing.
  if (eight.empty()) eight = LowerAscii(Text(remap["8"]));
  if (Contains(eight, "justice")) return TrumpOrder::kJusticeEight;
  if (Contains(eight, "strength")) return TrumpOrder::kStrengthEight;
  const std::string eleven = LowerAscii(Text(remap["11"]));
  if (Contains(eleven, "strength")) return TrumpOrder::kJusticeEight;
  if (Contains(eleven, "justice")) return TrumpOrder::kStrengthEight;
  return std::nullopt;
}

// The digits before the first dot decide, or the whole text when there is no dot. "2.0" gives 2,
// "1" gives 1, and "3.0" or an empty version gives 0.
int SchemaMajor(const std::string& version) {
  const std::size_t dot = version.find('.');
  const int major = SmallNumber(std::string_view(version).substr(0, dot));
  return major == 1 || major == 2 ? major : 0;
}

// "XXI" or "21".
int PrintedNumber(const std::string& text) {
  const int arabic = SmallNumber(text);
  if (arabic >= 0) return arabic;
  static const std::pair<const char*, int> kRoman[] = {{"XXII", 22}, {"XXI", 21}, {"0", 0}};
  for (const auto& [roman, value] : kRoman) {
    if (text == roman) return value;
  }
  return -1;
}

// Keys are slot numbers; a slot outside 0..21 or a value that is no string is skipped.
void ReadMajors(const toml::table& table, NameLayer& layer) {
  for (const auto& [key, value] : table) {
    const int slot = SmallNumber(key.str());
    if (slot >= 0 && slot < kTrumpCount && value.is_string()) layer.majors[slot] = Text(&value);
  }
}

// A table of the minor arcana: a name_template, and one table of names per suit.
void ReadMinors(const toml::table& table, NameLayer& layer) {
  layer.name_template = Text(table.get("name_template"));
  for (const auto& [suit_key, suit_value] : table) {
    const int suit = SuitOfOpenDeckFolder(suit_key.str());
    const toml::table* ranks = suit_value.as_table();
    if (suit < 0 || ranks == nullptr) continue;
    for (const auto& [rank_key, value] : *ranks) {
      // Inside a suit table this key is that suit's template, not a rank.
      if (rank_key.str() == "name_template") {
        layer.suit_templates[static_cast<std::size_t>(suit)] = Text(&value);
        continue;
      }
      const int rank = RankOfOpenDeckName(rank_key.str());
      if (rank > 0 && value.is_string()) layer.minors[{suit, rank}] = Text(&value);
    }
  }
}

// [suits] wands = "Torches" or [suits.wands] name = "Torches" (deck.toml); the same for ranks.
void ReadSuitNames(const toml::table& table, NameLayer& layer, bool nested) {
  for (const auto& [key, value] : table) {
    const int suit = SuitOfOpenDeckFolder(key.str());
    if (suit < 0) continue;
    const auto index = static_cast<std::size_t>(suit);
    if (!nested) {
      layer.suits[index] = Text(&value);
    } else if (const toml::table* entry = value.as_table()) {
      layer.suits[index] = Text(entry->get("name"));
      layer.suit_templates[index] = Text(entry->get("name_template"));
    }
  }
}

// Ranks below 1 are skipped; the ranks array is indexed directly by rank 1..14, with entry 0
// unused.
void ReadRankNames(const toml::table& table, NameLayer& layer, bool nested) {
  for (const auto& [key, value] : table) {
    const int rank = RankOfOpenDeckName(key.str());
    if (rank < 1) continue;
    const auto index = static_cast<std::size_t>(rank);
    if (!nested) {
      layer.ranks[index] = Text(&value);
    } else if (const toml::table* entry = value.as_table()) {
      layer.ranks[index] = Text(entry->get("name"));
    }
  }
}

// Entries are appended, not replaced, and cut to 100 bytes. They are not checked against the
// canonical ID form, and non-string entries are skipped.
void ReadExcluded(const toml::table* table, std::vector<std::string>& excluded) {
  if (table == nullptr) return;
  if (const toml::array* cards = table->get_as<toml::array>("cards")) {
    for (const toml::node& card : *cards) {
      if (const auto* id = card.as_string()) excluded.push_back(CutUtf8(id->get(), 100));
    }
  }
}

// [card_backs.designs.<key>] (2.0) or [card_backs.variants.<key>] (1.0) with an image path.
void ReadBackImages(const toml::table* designs, OpenDeckManifest& manifest) {
  if (designs == nullptr) return;
  for (const auto& [key, value] : *designs) {
    const toml::table* design = value.as_table();
    if (design == nullptr) continue;
    const std::string image = Text(design->get("image"));
    if (IsInsideDeckPath(image)) manifest.back_images[std::string(key.str())] = image;
  }
}

}  // namespace

// Empty only when both maps are empty and every array entry is an empty string.
bool NameLayer::Empty() const {
  auto blank = [](const auto& texts) {
    for (const std::string& text : texts) {
      if (!text.empty()) return false;
    }
    return true;
  };
  return majors.empty() && minors.empty() && blank(suits) && blank(ranks) &&
         name_template.empty() && blank(suit_templates);
}

// The size check comes first, so the nesting scan never walks text beyond kMaxTomlBytes.
std::string TomlShapeProblem(std::string_view text) {
  if (text.size() > kMaxTomlBytes) return "larger than 1 MB; no deck file is";
  return TomlNestingProblem(text);
}

// When parsing fails, the default manifest comes back, with schema_major 0 and no names, and
// `problem` says why.
OpenDeckManifest ReadDeckManifest(std::string_view text, TomlProblem& problem) {
  OpenDeckManifest manifest;
  const std::optional<toml::table> table = Parse(text, problem);
  if (!table) return manifest;
  const toml::node_view deck = (*table)["deck"];
  manifest.info.name = Text(deck["name"]);
  // The first non-empty of artist, author and creator becomes the author.
  for (const char* key : {"artist", "author", "creator"}) {
    manifest.info.author = Text(deck[key]);
    if (!manifest.info.author.empty()) break;
  }
  manifest.info.license = Text(deck["license"]);
  manifest.info.identifier = Text(deck["identifier"]);
  manifest.info.copyright = Text(deck["copyright"]);
  manifest.info.attribution = Text(deck["attribution"]);
  // Paths inside the deck, one or a list; a deck without the key has its LICENSE, if any.
  const auto license_file = [&manifest](const toml::node& node) {
    const std::string path = Text(&node);
    if (IsInsideDeckPath(path) && manifest.info.license_files.size() < kMaxLicenseFiles &&
        std::find(manifest.info.license_files.begin(), manifest.info.license_files.end(), path) ==
            manifest.info.license_files.end()) {
      manifest.info.license_files.push_back(path);
    }
  };
  // Either an array of paths or a single value is accepted.
  if (const toml::array* files = deck["license_files"].as_array()) {
    for (const toml::node& file : *files) license_file(file);
  } else if (const toml::node* file = deck["license_files"].node()) {
    license_file(*file);
  }
  manifest.schema_version = Text(deck["schema_version"]);
  manifest.schema_major = SchemaMajor(manifest.schema_version);
  manifest.default_language = Text(deck["default_language"]);

  // The 1.0 keys are read unless the version is 2, and the 2.0 keys unless it is 1, so a version
  // of 0 reads both. The 2.0 values come second and overwrite same-named entries, while both
  // excluded lists are concatenated. In 1.0 excluded_cards sits under [deck]; in 2.0 it is
  // top-level.
  if (manifest.schema_major != 2) {
    if (const toml::table* remap = (*table)["remap_major_arcana"].as_table()) {
      manifest.remap = RemapOrder(*remap);
    }
    if (const toml::table* suits = (*table)["aliases"]["suits"].as_table()) {
      ReadSuitNames(*suits, manifest.names, false);
    }
    if (const toml::table* courts = (*table)["aliases"]["courts"].as_table()) {
      ReadRankNames(*courts, manifest.names, false);
    }
    ReadExcluded(deck["excluded_cards"].as_table(), manifest.excluded);
    ReadBackImages((*table)["card_backs"]["variants"].as_table(), manifest);
  }
  if (manifest.schema_major != 1) {
    ReadExcluded((*table)["excluded_cards"].as_table(), manifest.excluded);
    ReadBackImages((*table)["card_backs"]["designs"].as_table(), manifest);
    if (const toml::table* suits = (*table)["suits"].as_table()) {
      ReadSuitNames(*suits, manifest.names, true);
    }
    if (const toml::table* ranks = (*table)["ranks"].as_table()) {
      ReadRankNames(*ranks, manifest.names, true);
    }
    // This assignment overwrites with an empty string when the key is absent.
    manifest.names.name_template = Text((*table)["minor_arcana"]["name_template"]);
    if (const toml::table* cards = (*table)["cards"].as_table()) {
      // These stay -1 when the Fool or World has no entry or no readable number.
      int fool = -1;
      int world = -1;
      for (const auto& [key, value] : *cards) {
        const toml::table* entry = value.as_table();
        const CanonicalCard card = ParseCanonicalId(key.str());
        if (entry == nullptr || !card.Valid()) continue;
        const std::string id(key.str());
        const std::string name = Text(entry->get("name"));
        // Names are taken only when non-empty, so an entry with only an image keeps names set by
        // earlier code.
        if (!name.empty() && card.Major()) manifest.names.majors[card.slot] = name;
        if (!name.empty() && !card.Major()) manifest.names.minors[{card.suit, card.rank}] = name;
        const std::string image = Text(entry->get("image"));
        if (IsInsideDeckPath(image)) manifest.card_images[id] = image;
        const std::string variant = Text(entry->get("default_variant"));
        if (!variant.empty()) manifest.default_variants[id] = variant;
        // For example, a Fool numbered "XXI" and a World numbered "XXII" set program_numbers; any
        // other pair, or either missing, leaves it false.
        if (card.slot == 0) fool = PrintedNumber(Text(entry->get("number")));
        if (card.slot == 21) world = PrintedNumber(Text(entry->get("number")));
      }
      manifest.program_numbers = fool == 21 && world == 22;
    }
  }
  // The default back and the program's [app] table are read for every schema version.
  manifest.default_back = Text((*table)["card_backs"]["default"]);
  const toml::node_view app = (*table)["app"][kAppRealm];
  const std::string reversed = Text(app["reversed"]);
  if (IsInsideDeckPath(reversed)) manifest.reversed_folder = reversed;
  const std::string numbering = Text(app["numbering"]);
  // Numbering stays unset unless the text equals one of these three known forms exactly.
  for (const DeckNumbering known :
       {DeckNumbering::kProgram, DeckNumbering::kStrengthEight, DeckNumbering::kJusticeEight}) {
    if (numbering == NumberingText(known)) manifest.numbering = known;
  }
  return manifest;
}

// The 2.0 shape sits under [name.card.*], [name.suit] and [name.rank]. The 1.0 top-level tables
// are read only when the version is not 2 and the 2.0 shape gave nothing, so for version 0 a file
// in 2.0 shape takes precedence. When parsing fails, the layer comes back empty.
NameLayer ReadNameFile(std::string_view text, int schema_major, TomlProblem& problem) {
  NameLayer layer;
  const std::optional<toml::table> table = Parse(text, problem);
  if (!table) return layer;
  if (schema_major != 1) {
    const toml::node_view name = (*table)["name"];
    if (const toml::table* majors = name["card"]["major_arcana"].as_table()) {
      ReadMajors(*majors, layer);
    }
    if (const toml::table* minors = name["card"]["minor_arcana"].as_table()) {
      ReadMinors(*minors, layer);
    }
    if (const toml::table* suits = name["suit"].as_table()) ReadSuitNames(*suits, layer, false);
    if (const toml::table* ranks = name["rank"].as_table()) ReadRankNames(*ranks, layer, false);
  }
  if (schema_major != 2 && layer.Empty()) {
    if (const toml::table* majors = (*table)["major_arcana"].as_table()) ReadMajors(*majors, layer);
    if (const toml::table* minors = (*table)["minor_arcana"].as_table()) ReadMinors(*minors, layer);
    if (const toml::table* suits = (*table)["suits"].as_table())
      ReadSuitNames(*suits, layer, false);
    if (const toml::table* ranks = (*table)["ranks"].as_table())
      ReadRankNames(*ranks, layer, false);
  }
  return layer;
}

std::string TomlString(std::string_view text) {
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += text[i++];
      continue;
    }
    if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
      quoted += escaped;
      ++i;
      continue;
    }
    // TOML is UTF-8: a byte that starts no whole character becomes U+FFFD.
    const std::size_t length = byte < 0x80                   ? 1
                               : byte >= 0xF0 && byte < 0xF5 ? 4
                               : byte >= 0xE0                ? 3
                               : byte >= 0xC2                ? 2
                                                             : 0;
    bool whole = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (!whole) {
      quoted += "\\uFFFD";
      ++i;
      continue;
    }
    quoted.append(text.substr(i, length));
    i += length;
  }
  return quoted + "\"";
}

// For example, "card_backs/red.png" is accepted, while "a//b", "a/", "./a", "../a", "C:x" and "/a"
// are all refused.
bool IsInsideDeckPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
    return false;
  }
  if (path.size() >= 2 && path[1] == ':') return false;  // a drive
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    // With no further slash, npos minus start takes the rest of the path as the last part.
    const std::string_view part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

// A major needs exactly two digits, so "major_arcana.08" is valid and "major_arcana.8" is not. A
// minor needs a suit name, a dot and a rank name matching one of OpenDeckRankName(1..14). On any
// failure the fields stay -1 and Valid() is false.
CanonicalCard ParseCanonicalId(std::string_view id) {
  CanonicalCard card;
  constexpr std::string_view kMajor = "major_arcana.";
  constexpr std::string_view kMinor = "minor_arcana.";
  if (id.substr(0, kMajor.size()) == kMajor) {
    const std::string_view key = id.substr(kMajor.size());
    const int slot = key.size() == 2 ? SmallNumber(key) : -1;
    if (slot >= 0 && slot < kTrumpCount) card.slot = slot;
  } else if (id.substr(0, kMinor.size()) == kMinor) {
    const std::string_view rest = id.substr(kMinor.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) return card;
    const int suit = SuitOfOpenDeckFolder(rest.substr(0, dot));
    const std::string_view rank_key = rest.substr(dot + 1);
    int rank = -1;
    for (int r = 1; r <= 14; ++r) {
      if (rank_key == OpenDeckRankName(r)) rank = r;
    }
    if (suit >= 0 && suit < kSuitCount && rank > 0) {
      card.suit = suit;
      card.rank = rank;
    }
  }
  return card;
}

// CanonicalMajorId pads to two digits, so slot 8 gives "major_arcana.08", the form
// ParseCanonicalId requires.
std::string CanonicalMajorId(int slot) {
  return std::string("major_arcana.") + (slot < 10 ? "0" : "") + std::to_string(slot);
}

// The suit and rank names come from the same functions ParseCanonicalId matches against, so an ID
// built here parses back to the same card.
std::string CanonicalMinorId(int suit, int rank) {
  return std::string("minor_arcana.") + OpenDeckSuitName(suit) + "." + OpenDeckRankName(rank);
}

}  // namespace sibylon
