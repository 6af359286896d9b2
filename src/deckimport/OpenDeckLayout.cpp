#include "deckimport/OpenDeckLayout.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "base/AppError.h"
#include "base/UserText.h"
#include "deckimport/DeckNames.h"
#include "deckimport/DeckPaths.h"
#include "deckimport/OpenDeckToml.h"

namespace sibylon {
namespace {

constexpr int kTrumps = 22;
constexpr int kSuits = 4;
constexpr int kBacks = -2;   // the group of card backs
constexpr int kMajors = -1;  // the group of the majors; minors are grouped by suit 0..3

enum class RootKind { kRaster, kBeside, kOther, kScalable };

struct Root {
  std::string name;  // as listed; empty for the folder of deck.toml itself
  RootKind kind = RootKind::kOther;
  int height = 0;  // of a raster root
};

// "h1200" -> 1200; -1 for any other name.
int RasterHeight(std::string_view name) {
  if (name.size() < 2 || name.size() > 7 || (name[0] != 'h' && name[0] != 'H') || name[1] == '0') {
    return -1;
  }
  int height = 0;
  for (const char c : name.substr(1)) {
    if (c < '0' || c > '9') return -1;
    height = height * 10 + (c - '0');
  }
  return height;
}

Root RootOf(const std::string& name) {
  Root root{name};
  if (name.empty()) {
    root.kind = RootKind::kBeside;
  } else if (const int height = RasterHeight(name); height > 0) {
    root.kind = RootKind::kRaster;
    root.height = height;
  } else if (LowerAscii(name) == "scalable") {
    root.kind = RootKind::kScalable;
  }
  return root;
}

// The order the roots are tried in: rasters by the layout's rule (at least the height wanted
// before below it, the nearest first, on a tie the larger), then the pictures beside deck.toml,
// other folders, and vector pictures last.
auto RootRank(const Root& root, int target) {
  const bool below = root.height < target;
  return std::make_tuple(static_cast<int>(root.kind), below,
                         root.kind == RootKind::kRaster ? std::abs(root.height - target) : 0,
                         root.height, root.name);
}

// The place of an extension in a folder's chain; -1 when the folder does not take it.
int ChainIndex(const std::string& extension, bool scalable) {
  if (scalable) return extension == "svg" ? 0 : -1;
  static const std::map<std::string, int, std::less<>> kChain = {
      {"png", 0}, {"webp", 1}, {"avif", 2}, {"jpeg", 3}, {"jpg", 3}, {"jpe", 3}};
  const auto found = kChain.find(extension);
  return found == kChain.end() ? -1 : found->second;
}

struct Candidate {
  std::string path;
  int chain = 0;
};

// The best file of each card, per root: (root, group, slot or rank or back key, variant).
using CandidateKey = std::tuple<std::string, int, std::string, std::string>;

class Candidates {
 public:
  void Offer(const CandidateKey& key, const std::string& path, int chain) {
    auto [entry, added] = best_.try_emplace(key, Candidate{path, chain});
    if (!added && chain < entry->second.chain) entry->second = {path, chain};
  }
  const Candidate* Find(const CandidateKey& key) const {
    const auto found = best_.find(key);
    return found == best_.end() ? nullptr : &found->second;
  }

 private:
  std::map<CandidateKey, Candidate> best_;
};

std::string SlotKey(int slot) { return std::to_string(slot); }

const std::string* FindFile(const std::vector<std::string>& files, const std::string& path) {
  for (const std::string& file : files) {
    if (file == path) return &file;
  }
  for (const std::string& file : files) {
    if (LowerAscii(file) == LowerAscii(path)) return &file;
  }
  return nullptr;
}

// The order a deck names its trumps VIII and XI, from the names it gives slots 08 and 11.
std::optional<TrumpOrder> OrderOfNames(const std::vector<const NameLayer*>& layers) {
  for (const NameLayer* layer : layers) {
    for (const int slot : {8, 11}) {
      const auto name = layer->majors.find(slot);
      if (name == layer->majors.end()) continue;
      const int card = CardOfName(name->second).card;
      if (card == 8) return slot == 8 ? TrumpOrder::kJusticeEight : TrumpOrder::kStrengthEight;
      if (card == 11) return slot == 8 ? TrumpOrder::kStrengthEight : TrumpOrder::kJusticeEight;
    }
  }
  return std::nullopt;
}

CardNameList NamesOfSlots(const SlotNames& names) {
  CardNameList list;
  for (int slot = 0; slot < kTrumps; ++slot) {
    const std::string& name = names.majors[static_cast<std::size_t>(slot)];
    if (!name.empty()) list.emplace_back(SourceCard{-1, slot}, name);
  }
  for (int suit = 0; suit < kSuits; ++suit) {
    for (int rank = 1; rank <= 14; ++rank) {
      const std::string& name =
          names.minors[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)];
      if (!name.empty()) list.emplace_back(MinorCard(suit, rank), name);
    }
  }
  return list;
}

// Reads a TOML file of the deck; a file that cannot be read or parsed is named in the problems.
template <typename Parse>
auto ReadToml(const std::string& path, const ReadDeckText& read, DeckScan& scan, Parse parse) {
  TomlProblem problem;
  decltype(parse(std::string_view(), problem)) result{};
  try {
    result = parse(read(path), problem);
  } catch (const AppError& error) {
    // The reading's own message names the file.
    scan.problems.push_back(error.Message());
    return std::make_pair(result, false);
  }
  if (!problem.message.empty()) {
    scan.problems.emplace_back(USER_TEXT("AppError", "%1: %2"),
                               std::vector<std::string>{path, problem.message});
  }
  return std::make_pair(result, problem.message.empty());
}

}  // namespace

bool RecogniseOpenDeck(const std::vector<std::string>& files, const ReadDeckText& read,
                       const ScanOptions& options, DeckScan& scan) {
  const std::string* deck_toml = FindFile(files, "deck.toml");
  OpenDeckManifest manifest;
  if (deck_toml != nullptr) {
    manifest = ReadToml(*deck_toml, read, scan, [](std::string_view text, TomlProblem& problem) {
                 return ReadDeckManifest(text, problem);
               }).first;
  }
  std::set<std::string> decodable;
  for (const std::string& extension : options.extensions) decodable.insert(LowerAscii(extension));
  auto can_decode = [&](const std::string& extension) {
    return decodable.empty() || decodable.count(extension) > 0;
  };

  // Every picture in a card or card back folder of a root, with its card.
  Candidates candidates;
  Candidates reversed;
  std::map<std::string, Root> roots;  // by name
  std::set<std::string> in_layout;
  std::set<std::string> back_keys;
  const std::string reversed_root = LowerAscii(manifest.reversed_folder);
  for (const std::string& file : files) {
    const std::vector<std::string> parts = PathParts(file);
    std::size_t first = 0;
    auto group_at = [&](std::size_t at) {
      if (at >= parts.size()) return std::string();
      const std::string part = LowerAscii(parts[at]);
      return part == "major_arcana" || part == "minor_arcana" || part == "card_backs" ? part : "";
    };
    std::string group = group_at(0);
    if (group.empty()) {
      group = group_at(1);
      first = 1;
    }
    if (group.empty() || parts.size() < first + 2) continue;
    const std::string root_name = first == 0 ? "" : parts[0];
    const bool is_reversed = !reversed_root.empty() && LowerAscii(root_name) == reversed_root;
    const Root root = RootOf(root_name);
    // Beside deck.toml only its image roots hold cards; a folder without one is read leniently.
    if (!is_reversed && root.kind == RootKind::kOther && deck_toml != nullptr) continue;
    if (LowerAscii(root_name) == "names") continue;
    const std::string extension = ExtensionOf(file);
    const int chain = ChainIndex(extension, root.kind == RootKind::kScalable);
    if (chain < 0 || !can_decode(extension)) continue;
    const std::string stem = LowerAscii(StemOf(file));
    const std::size_t dot = stem.find('.');
    const std::string base = stem.substr(0, dot);
    const std::string variant = dot == std::string::npos ? "" : stem.substr(dot + 1);

    int group_key = 0;
    std::string key;
    if (group == "major_arcana" && parts.size() == first + 2) {
      const int slot = SmallNumber(base);
      if (slot < 0 || slot >= kTrumps) continue;
      group_key = kMajors;
      key = SlotKey(slot);
    } else if (group == "minor_arcana" && parts.size() == first + 3) {
      const int suit = SuitOfOpenDeckFolder(parts[first + 1]);
      const int rank = RankOfOpenDeckName(base);
      if (suit < 0 || rank < 1) continue;
      group_key = suit;
      key = SlotKey(rank);
    } else if (group == "card_backs" && parts.size() == first + 2 && !is_reversed) {
      // A design's key is the whole stem; a stem with a dot is no design.
      if (!variant.empty()) continue;
      group_key = kBacks;
      key = stem;
      back_keys.insert(stem);
    } else {
      continue;
    }
    in_layout.insert(file);
    if (is_reversed) {
      reversed.Offer({"", group_key, key, variant}, file, chain);
    } else {
      roots.emplace(root_name, root);
      candidates.Offer({root_name, group_key, key, variant}, file, chain);
    }
  }
  if (deck_toml == nullptr && roots.empty()) return false;

  scan.layout = DeckLayout::kOpenDeck;
  scan.info = manifest.info;
  // The licence files the deck has: those deck.toml lists, else its LICENSE.
  if (scan.info.license_files.empty()) scan.info.license_files.emplace_back("LICENSE");
  std::vector<std::string> license_files;
  for (const std::string& name : scan.info.license_files) {
    if (const std::string* file = FindFile(files, name)) {
      license_files.push_back(name);
      scan.license_paths.push_back(*file);
    }
  }
  scan.info.license_files = std::move(license_files);
  scan.schema_version = manifest.schema_version;
  scan.program_numbers = manifest.program_numbers;
  std::vector<Root> ranked;
  for (const auto& [name, root] : roots) ranked.push_back(root);
  std::sort(ranked.begin(), ranked.end(), [&](const Root& a, const Root& b) {
    return RootRank(a, options.target_height) < RootRank(b, options.target_height);
  });

  // The cards: an explicit path, else the best root that has the card, else its default variant.
  std::map<std::string, std::size_t> from_root;
  std::set<std::string> chosen;
  auto find_card = [&](int group_key, int number, const std::string& id) -> std::string {
    const auto image = manifest.card_images.find(id);
    if (image != manifest.card_images.end()) {
      if (const std::string* file = FindFile(files, image->second)) return *file;
    }
    std::vector<std::string> variants = {""};
    const auto variant = manifest.default_variants.find(id);
    if (variant != manifest.default_variants.end()) variants.push_back(LowerAscii(variant->second));
    for (const std::string& wanted : variants) {
      for (const Root& root : ranked) {
        const Candidate* found = candidates.Find({root.name, group_key, SlotKey(number), wanted});
        if (found != nullptr) {
          ++from_root[root.name];
          return found->path;
        }
      }
    }
    return {};
  };
  auto reversed_of = [&](int group_key, int number) -> std::string {
    const Candidate* found = reversed.Find({"", group_key, SlotKey(number), ""});
    return found ? found->path : std::string();
  };
  for (int slot = 0; slot < kTrumps; ++slot) {
    const std::string path = find_card(kMajors, slot, CanonicalMajorId(slot));
    if (path.empty()) continue;
    scan.pictures.push_back({SourceCard{-1, slot}, path, reversed_of(kMajors, slot)});
    chosen.insert(path);
  }
  for (int suit = 0; suit < kSuits; ++suit) {
    for (int rank = 1; rank <= 14; ++rank) {
      const std::string path = find_card(suit, rank, CanonicalMinorId(suit, rank));
      if (path.empty()) continue;
      scan.pictures.push_back({MinorCard(suit, rank), path, reversed_of(suit, rank)});
      chosen.insert(path);
    }
  }
  std::size_t most = 0;
  for (const auto& [root, count] : from_root) {
    if (count > most) {
      most = count;
      scan.pictures_from = root;
    }
  }

  // The card back: the default design, resolved as a card is, the top-level card_backs/ last.
  for (const auto& [key, path] : manifest.back_images) {
    if (FindFile(files, path) != nullptr) back_keys.insert(LowerAscii(key));
  }
  std::string design;
  for (const std::string& wanted : {LowerAscii(manifest.default_back), std::string("default"),
                                    std::string(manifest.schema_major == 2 ? "" : "classic")}) {
    if (!wanted.empty() && back_keys.count(wanted)) {
      design = wanted;
      break;
    }
  }
  if (design.empty() && !back_keys.empty()) design = *back_keys.begin();
  if (!design.empty()) {
    for (const auto& [key, path] : manifest.back_images) {
      if (LowerAscii(key) != design) continue;
      if (const std::string* file = FindFile(files, path)) scan.back = *file;
    }
    std::vector<Root> back_roots = ranked;
    std::stable_partition(back_roots.begin(), back_roots.end(),
                          [](const Root& root) { return root.kind == RootKind::kRaster; });
    for (const Root& root : back_roots) {
      if (!scan.back.empty()) break;
      if (const Candidate* found = candidates.Find({root.name, kBacks, design, ""})) {
        scan.back = found->path;
      }
    }
  }

  for (const std::string& file : files) {
    if (IsPictureFile(file) && !in_layout.count(file) && !chosen.count(file) && file != scan.back) {
      scan.unused.push_back(file);
    }
  }
  for (const std::string& id : manifest.excluded) {
    const CanonicalCard card = ParseCanonicalId(id);
    if (card.Major()) scan.excluded.push_back(SourceCard{-1, card.slot});
    if (card.Valid() && !card.Major()) scan.excluded.push_back(MinorCard(card.suit, card.rank));
  }

  // The names: every name file, each language with its shorter tags and deck.toml behind it.
  std::map<std::string, std::pair<std::string, NameLayer>> name_files;  // lower tag -> tag, layer
  for (const std::string& file : files) {
    const std::vector<std::string> parts = PathParts(file);
    if (parts.size() != 2 || LowerAscii(parts[0]) != "names" || ExtensionOf(file) != "toml") {
      continue;
    }
    const std::string tag(StemOf(file));
    if (!IsLanguageTag(tag)) continue;
    auto [layer, read_well] =
        ReadToml(file, read, scan, [&](std::string_view text, TomlProblem& problem) {
          return ReadNameFile(text, manifest.schema_major, problem);
        });
    if (read_well) name_files[LowerAscii(tag)] = {tag, std::move(layer)};
  }
  auto chain_of = [&](std::vector<std::string> tags) {
    std::vector<const NameLayer*> layers;
    std::vector<std::string> paths;
    for (const std::string& language : tags) {
      std::string tag = LowerAscii(language);
      for (;;) {
        const auto found = name_files.find(tag);
        if (found != name_files.end() &&
            std::find(layers.begin(), layers.end(), &found->second.second) == layers.end()) {
          layers.push_back(&found->second.second);
          paths.push_back("names/" + found->second.first + ".toml");
        }
        const std::size_t dash = tag.rfind('-');
        if (dash == std::string::npos) break;
        tag.resize(dash);
      }
    }
    if (!manifest.names.Empty()) layers.push_back(&manifest.names);
    return std::make_pair(layers, paths);
  };
  std::vector<std::string> wanted = options.languages;
  if (!manifest.default_language.empty()) wanted.push_back(manifest.default_language);
  wanted.push_back("en");
  // A card that no file of those languages names is shown by any other language's name.
  for (const auto& [lower, file] : name_files) wanted.push_back(lower);
  const auto [shown, shown_paths] = chain_of(wanted);
  if (!shown_paths.empty()) scan.names_file = shown_paths.front();
  scan.card_names = NamesOfSlots(ResolveSlotNames(shown));
  for (const auto& [lower, file] : name_files) {
    scan.names_by_language[file.first] = NamesOfSlots(ResolveSlotNames(chain_of({lower}).first));
  }
  if (!manifest.names.Empty()) {
    scan.names_by_language[kDeckWordsSection] = NamesOfSlots(ResolveSlotNames({&manifest.names}));
  }

  // The order of VIII and XI: as this program wrote it, as deck.toml remaps them (1.0), else as
  // the deck names them.
  if (manifest.numbering) {
    scan.program_numbers = *manifest.numbering == DeckNumbering::kProgram;
    scan.order = *manifest.numbering == DeckNumbering::kStrengthEight ? TrumpOrder::kStrengthEight
                                                                      : TrumpOrder::kJusticeEight;
    return true;
  }
  scan.order = manifest.remap;
  if (!scan.order) {
    std::vector<const NameLayer*> all = shown;
    for (const auto& [lower, file] : name_files) all.push_back(&file.second);
    scan.order = OrderOfNames(all);
  }
  return true;
}

}  // namespace sibylon
