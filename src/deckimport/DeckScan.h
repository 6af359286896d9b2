#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/AppError.h"
#include "deckimport/CardFileNames.h"
#include "deckimport/DeckInfo.h"
#include "deckimport/DeckListing.h"

namespace sibylon {

// The layouts of card picture folders that an import recognises by itself.
enum class DeckLayout {
  kUnknown,
  kOwn,       // this program's: normal/1.jpg .. normal/78.jpg, reversed/, blank/0.jpg
  kOpenDeck,  // deck.toml, [h<height>/|scalable/]major_arcana/00.png,
              // minor_arcana/<suit>/<rank>.png
  kNumbered,  // one folder numbered 0-77 or 1-78 in the traditional order
  kNamed,     // one folder named by card: the_fool.jpg, ace_of_cups.png, ar00.jpg, swQU.jpg
};

struct FoundPicture {
  SourceCard card;
  std::string path;      // relative to the chosen folder
  std::string reversed;  // the deck's own reversed picture, relative; empty when it has none
};

using CardNameList = std::vector<std::pair<SourceCard, std::string>>;

// What a chosen folder holds, read without decoding a picture.
struct DeckScan {
  DeckLayout layout = DeckLayout::kUnknown;
  // The folder inside the chosen one that the pictures come from ("h1200", "scalable", "normal",
  // a sub-folder holding the flat pictures); empty for the chosen folder itself.
  std::string pictures_from;
  int first_number = -1;               // a numbered folder's first card: 0 or 1
  std::vector<FoundPicture> pictures;  // one per card found, in the order of the files
  std::string back;  // the card back (open deck, flat folders) or blank card (own layout)
  std::vector<std::string> unused;  // picture files that name no card, or one found already
  DeckInfo info;                    // name, author and licensing of deck.toml
  // Where the licence files info.license_files names are, relative to the chosen folder.
  std::vector<std::string> license_paths;
  std::optional<TrumpOrder> order;  // the trump order the deck states (deck.toml or its names)
  bool program_numbers = false;     // the faces carry the program's numbers (the Fool XXI)
  std::string schema_version;       // of deck.toml
  std::string names_file;           // the name file whose names are shown, if any
  CardNameList card_names;          // the deck's own card names in the languages wanted
  // Every language's names ("deck": deck.toml's own words), kept with the deck.
  std::map<std::string, CardNameList> names_by_language;
  std::vector<SourceCard> excluded;    // cards the deck leaves out on purpose
  std::vector<ErrorMessage> problems;  // files that describe the deck but cannot be read
  bool listing_cut = false;  // the folder holds more than a listing reads: nothing was recognised
};

// How a scan reads a folder.
struct ScanOptions {
  std::vector<std::string> languages = {"en"};  // of the name files, best first
  int target_height = 600;  // the pictures' height wanted: it chooses among an open deck's sizes
  // The picture extensions that can be decoded (lower-case, without the dot); empty: all that an
  // import knows (jpg, jpeg, jpe, png, webp, avif, svg).
  std::vector<std::string> extensions;
  ListingLimits listing;  // how much of a folder of the disk is read
};

// The extensions of pictures an import knows (lower-case, without the dot).
bool IsPictureFile(std::string_view name);

// A file's text by its relative path; fails with the reason (AppError) when it cannot be read.
using ReadDeckText = std::function<std::string(const std::string& relative)>;

// The largest deck.toml or name file read.
inline constexpr std::uint64_t kMaxDeckTextBytes = 1024 * 1024;

// Recognises the layout of a listing (ListDeckFiles).
DeckScan RecogniseDeck(const std::vector<std::string>& files, const ReadDeckText& read,
                       const ScanOptions& options);

// ListDeckFiles + RecogniseDeck on a folder of the disk (with its trailing separator). A listing
// that was cut (a folder too large, or cancelled) recognises nothing: the scan is empty but for
// `listing_cut`.
DeckScan ScanDeckFolder(const std::string& folder, const ScanOptions& options,
                        const std::atomic<bool>* cancel = nullptr);

}  // namespace sibylon
