/*
 * Works out which picture file of a listed deck folder shows which card. RecogniseDeck keeps the
 * picture files and tries this program's own normal/reversed/blank layout first, reading that
 * deck's info and card names when it matches. It then tries an open deck, and finally a single
 * flat folder named by card or numbered in order. The first recogniser that succeeds fills the
 * DeckScan. In the flat recogniser, Finds keeps the first picture of each card and pushes it into
 * the scan. ScanDeckFolder lists a folder on disk and passes RecogniseDeck a reader for files
 * relative to it.
 */
#include "deckimport/DeckScan.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "deck/CardCatalogue.h"
#include "deckimport/DeckNames.h"
#include "deckimport/DeckPaths.h"
#include "deckimport/OpenDeckLayout.h"
#include "deckimport/OpenDeckToml.h"

namespace sibylon {
namespace {

constexpr int kLastCard = kCardCount - 1;
constexpr int kDeckSize = 78;

// The cards found so far; the first picture of a card is taken, a later one is left unused.
class Finds {
 public:
  explicit Finds(DeckScan& scan) : scan_(scan) {}

  bool Add(SourceCard card, const std::string& path, const std::string& reversed = {}) {
    // Cards are keyed by (card, trump). An unknown card, or a second picture of one already found,
    // is refused, and the caller lists that file as unused.
    if (!card.Known() || !seen_.insert(Key(card)).second) return false;
    scan_.pictures.push_back({card, path, reversed});
    return true;
  }

  bool Has(SourceCard card) const { return seen_.count(Key(card)) > 0; }

 private:
  static std::pair<int, int> Key(SourceCard card) { return {card.card, card.trump}; }

  DeckScan& scan_;
  std::set<std::pair<int, int>> seen_;
};

// this program's own layout: normal/<n>, reversed/<n>, blank/0.
bool RecogniseOwn(const std::vector<std::string>& pictures, DeckScan& scan) {
  std::map<int, std::string> normal, reversed;
  std::string folder;
  for (const std::string& path : pictures) {
    const std::vector<std::string> parts = PathParts(path);
    // Only files exactly one folder deep count. Folder names are compared without case, and the
    // first normal folder's name, as listed, becomes pictures_from.
    if (parts.size() != 2) continue;
    const std::string kind = LowerAscii(parts[0]);
    const int number = SmallNumber(StemOf(path));
    if (kind == "normal" && number >= 1 && number <= kLastCard) {
      // emplace keeps the first path per number, so of normal/1.jpg and normal/1.png the one
      // listed first is used.
      normal.emplace(number, path);
      if (folder.empty()) folder = parts[0];
    } else if (kind == "reversed" && number >= 1 && number <= kLastCard) {
      reversed.emplace(number, path);
    } else if (kind == "blank" && number == 0 && scan.back.empty()) {
      scan.back = path;
    }
  }
  // Without an upright picture this is not the layout. A back found on the way is cleared so the
  // next recogniser starts with none.
  if (normal.empty()) {
    scan.back.clear();
    return false;
  }
  scan.layout = DeckLayout::kOwn;
  scan.pictures_from = folder;
  scan.program_numbers = true;
  // used collects every placed path, so the rest become unused: reversed pictures without an
  // upright, numbers out of range and extra blanks.
  std::set<std::string> used = {scan.back};
  for (const auto& [card, path] : normal) {
    const auto own_reversed = reversed.find(card);
    const std::string reversed_path = own_reversed == reversed.end() ? "" : own_reversed->second;
    scan.pictures.push_back({SourceCard{card, -1}, path, reversed_path});
    used.insert(path);
    used.insert(reversed_path);
  }
  for (const std::string& path : pictures) {
    if (!used.count(path)) scan.unused.push_back(path);
  }
  return true;
}

// One folder of pictures, named by card or numbered in the traditional order.
void RecogniseFlat(const std::vector<std::string>& pictures, DeckScan& scan) {
  std::vector<std::string> flat;
  for (const std::string& path : pictures) {
    if (PathParts(path).size() == 1) flat.push_back(path);
  }
  // With no picture at the top, the pictures one level down are used, but only when exactly one
  // sub-folder holds pictures.
  if (flat.empty()) {
    // A deck packed into a folder of its own: the one sub-folder that holds pictures.
    std::set<std::string> folders;
    for (const std::string& path : pictures) {
      const std::vector<std::string> parts = PathParts(path);
      if (parts.size() == 2) folders.insert(parts[0]);
    }
    if (folders.size() == 1) {
      scan.pictures_from = *folders.begin();
      for (const std::string& path : pictures) {
        const std::vector<std::string> parts = PathParts(path);
        if (parts.size() == 2) flat.push_back(path);
      }
    }
  }

  std::set<int> named;
  std::map<std::string, std::set<int>> numbered;  // prefix -> numbers
  for (const std::string& path : flat) {
    const SourceCard card = CardOfName(StemOf(path));
    // A card known by its card number counts under that number, any other under 100 plus its
    // trump, which keeps the two apart.
    if (card.Known()) named.insert(card.card > 0 ? card.card : 100 + card.trump);
    const NumberedName number = NumberOfName(StemOf(path));
    if (number.numbered) numbered[number.prefix].insert(number.number);
  }
  std::string prefix;
  int first = 0;
  std::size_t numbered_count = 0;
  for (const auto& [group_prefix, numbers] : numbered) {
    // A group that holds 0 is read as 0..77, otherwise as 1..78, and only numbers in that window
    // count: 0..77 gives count 78 and first 0.
    const int group_first = numbers.count(0) ? 0 : 1;
    const std::size_t count =
        static_cast<std::size_t>(std::count_if(numbers.begin(), numbers.end(), [&](int n) {
          return n >= group_first && n < group_first + kDeckSize;
        }));
    // The strict comparison keeps the earlier prefix in ascending order on a tie.
    if (count > numbered_count) {
      numbered_count = count;
      prefix = group_prefix;
      first = group_first;
    }
  }

  const std::set<std::string> in_folder_set(flat.begin(), flat.end());
  Finds finds(scan);
  // Naming wins a tie, so 78 named files against 78 numbered ones gives kNamed.
  const bool by_name = !named.empty() && named.size() >= numbered_count;
  if (by_name) {
    scan.layout = DeckLayout::kNamed;
  } else if (numbered_count > 0) {
    scan.layout = DeckLayout::kNumbered;
    scan.first_number = first;
  }
  for (const std::string& path : pictures) {
    const bool in_folder = in_folder_set.count(path) > 0;
    bool taken = false;
    if (in_folder && scan.layout == DeckLayout::kNamed) {
      taken = finds.Add(CardOfName(StemOf(path)), path);
    } else if (in_folder && scan.layout == DeckLayout::kNumbered) {
      const NumberedName number = NumberOfName(StemOf(path));
      if (number.numbered && number.prefix == prefix && number.number >= first &&
          number.number < first + kDeckSize) {
        // number - first is the position 0..77 in the traditional order.
        taken = finds.Add(CardOfPosition(number.number - first), path);
      }
    }
    // A back is looked for only among the flat folder's files, only once a layout is known, and
    // only the first name NamesCardBack accepts is taken.
    if (!taken && in_folder && scan.back.empty() && scan.layout != DeckLayout::kUnknown &&
        NamesCardBack(StemOf(path))) {
      scan.back = path;
      taken = true;
    }
    if (!taken) scan.unused.push_back(path);
  }
  // With no layout found, a sub-folder chosen earlier is forgotten.
  if (scan.layout == DeckLayout::kUnknown) scan.pictures_from.clear();
}

// A deck of this program's own layout may have been imported before: what it says about itself
// and its own card names come along.
void ReadOwnDescriptions(const std::vector<std::string>& files, const ReadDeckText& read,
                         const ScanOptions& options, DeckScan& scan) {
  const bool has_info = std::find(files.begin(), files.end(), kDeckInfoFile) != files.end();
  const bool has_names = std::find(files.begin(), files.end(), kCardNamesFile) != files.end();
  try {
    if (has_info) {
      const DeckInfo info = ParseDeckInfo(read(kDeckInfoFile));
      scan.info = info;
      scan.info.source.clear();
      // A deck of the program keeps its licence files in license/.
      std::vector<std::string> license_files;
      for (const std::string& name : info.license_files) {
        const std::string path = kLicenseFolder + name;
        // A licence name counts only if it stays inside the deck and exists under license/. Names
        // that fail are dropped from both info and license_paths, so the two lists stay in step.
        if (IsInsideDeckPath(name) && std::find(files.begin(), files.end(), path) != files.end()) {
          license_files.push_back(name);
          scan.license_paths.push_back(path);
        }
      }
      scan.info.license_files = std::move(license_files);
      const DeckNumbering numbering = NumberingOf(info);
      scan.program_numbers = numbering == DeckNumbering::kProgram;
      // Any numbering other than kJusticeEight reads as kStrengthEight.
      if (!scan.program_numbers) {
        scan.order = numbering == DeckNumbering::kJusticeEight ? TrumpOrder::kJusticeEight
                                                               : TrumpOrder::kStrengthEight;
      }
    }
    if (has_names) {
      const std::map<std::string, CardNames> names = ParseCardNames(read(kCardNamesFile));
      auto listed = [](const CardNames& cards) {
        CardNameList list;
        for (int card = 1; card < kCardCount; ++card) {
          const std::string& name = cards[static_cast<std::size_t>(card)];
          // Names in this file already sit on program numbers, so each becomes SourceCard{card,
          // -1}.
          if (!name.empty()) list.emplace_back(SourceCard{card, -1}, name);
        }
        return list;
      };
      for (const auto& [language, cards] : names) scan.names_by_language[language] = listed(cards);
      scan.card_names = listed(CardNamesFor(names, options.languages));
    }
  } catch (const AppError& error) {
    scan.problems.push_back(error.Message());
  }
}

}  // namespace

bool IsPictureFile(std::string_view name) {
  static const std::set<std::string, std::less<>> extensions = {"jpg",  "jpeg", "jpe", "png",
                                                                "webp", "avif", "svg"};
  // ExtensionOf lower-cases the extension, so "A.JPG" counts as a picture.
  return extensions.count(ExtensionOf(name)) > 0;
}

DeckScan RecogniseDeck(const std::vector<std::string>& files, const ReadDeckText& read,
                       const ScanOptions& options) {
  DeckScan scan;
  std::vector<std::string> pictures;
  for (const std::string& file : files) {
    if (IsPictureFile(file)) pictures.push_back(file);
  }
  // Only the own layout reads deck info and card-names.txt. RecogniseFlat runs last and may leave
  // the layout kUnknown.
  if (RecogniseOwn(pictures, scan)) {
    ReadOwnDescriptions(files, read, options, scan);
    return scan;
  }
  if (RecogniseOpenDeck(files, read, options, scan)) return scan;
  RecogniseFlat(pictures, scan);
  return scan;
}

DeckScan ScanDeckFolder(const std::string& folder, const ScanOptions& options,
                        const std::atomic<bool>* cancel) {
  // A trailing '/' is added so relative paths can be appended, and an empty folder stays empty.
  const std::string root = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  const DeckListing listing = ListDeckFiles(root, cancel, options.listing);
  // Part of a folder is no deck: the files read first are not those of any card in particular,
  // and a picture that is missing shifts the others of a numbered folder by one card.
  if (listing.cut) {
    DeckScan scan;
    scan.listing_cut = true;
    return scan;
  }
  DeckScan scan = RecogniseDeck(
      listing.files,
      [&root](const std::string& relative) {
        // Each deck text file read is capped at kMaxDeckTextBytes.
        return ReadFileBytesAtMost(root + relative, kMaxDeckTextBytes);
      },
      options);
  return scan;
}

}  // namespace sibylon
