#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "archive/StoredZip.h"
#include "deck/CardTitles.h"
#include "deckimport/DeckInfo.h"
#include "deckimport/DeckNames.h"

namespace sibylon {

// "Export Deck": one of the program's decks as a deck file (`.tarotdeck`) of the open deck
// layout 2.0, for other tarot programs and for importing here again:
//   mimetype                              the deck file's media type, first and stored
//   deck.toml                             identifier, name, author, licensing; the card back;
//                                         the numbering
//   h<height>/major_arcana/00 .. 21.jpg   the upright pictures, in the deck's trump order
//   h<height>/minor_arcana/<suit>/<rank>.jpg
//   card_backs/blank.jpg                  the blank card
//   reversed/...                          the reversed pictures, laid out as the upright ones
//                                         (the program's own, named in deck.toml's [app] table)
//   names/<language>.toml                 the program's titles of every language it ships, the
//                                         deck's own names over them
//   LICENSE, ...                          the deck's licence files, where its deck.toml had them
// The pictures are the deck's JPEG files byte for byte, so an exported deck imports back
// unchanged.

inline constexpr char kDeckFileMediaType[] = "application/vnd.arcana-land.tarotdeck+zip";
inline constexpr char kDeckFileExtension[] = ".tarotdeck";

struct DeckExport {
  std::string deck_folder;  // the deck's folder, with its trailing separator
  std::string deck_name;    // its name in the deck list
  std::optional<DeckInfo> info;
  DeckNumbering numbering = DeckNumbering::kProgram;
  std::map<std::string, TitleSet> titles;       // the program's titles by language tag
  std::map<std::string, CardNames> deck_names;  // the deck's own (card-names.txt)
  int picture_height = 0;  // the height of the deck's pictures (the most common one)
};

// The entries of the deck file, in order. Fails with "Cannot open file" for a picture of the deck
// that cannot be read.
std::vector<ZipEntry> DeckFileEntries(const DeckExport& deck);

// The deck file's bytes (StoredZip of DeckFileEntries).
std::string DeckFileBytes(const DeckExport& deck);

// A file of a deck folder: `relative` is read only when no part of it is a symbolic link and the
// file is a regular one of at most `max_bytes`. Fails with "Cannot open file" or as too large.
std::string ReadDeckFolderFile(const std::string& deck_folder, const std::string& relative,
                               std::uint64_t max_bytes);

// Keeps the licence files of a deck being imported: each (name in the deck, path in `source`)
// read as ReadDeckFolderFile reads (at most kMaxLicenseFileBytes; one that cannot be read so is
// passed over) and written to `deck_folder` + kLicenseFolder + name. The names kept, in order.
// Fails with "Cannot create file" where one cannot be written.
std::vector<std::string> CopyLicenseFiles(
    const std::string& source, const std::vector<std::pair<std::string, std::string>>& files,
    const std::string& deck_folder);

// The order in which a deck's slots 00 .. 21 hold the program's trumps.
TrumpOrder SlotOrderOf(DeckNumbering numbering);

}  // namespace sibylon
