/*
 * Writes one of the program's decks as the ordered entries of a deck file and reads deck-folder
 * files without following symbolic links. DeckFileEntries lists the media type, a generated
 * deck.toml, the upright pictures, the blank back, the reversed pictures, one name file per
 * language and the licence files; DeckFileBytes packs them with StoredZip. The slot folders, the
 * deck.toml card IDs and the name files all take their trump order from SlotOrderOf, so a card has
 * the same slot in each. Every picture and licence read goes through ReadDeckFolderFile.
 * CopyLicenseFiles uses that same reader on the import side.
 */
#include "deckimport/DeckExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "deck/CardCatalogue.h"
#include "deckimport/CardFileNames.h"
#include "deckimport/OpenDeckToml.h"

namespace sibylon {
namespace {

// Upper limit on a single picture: 64 MiB.
constexpr std::uint64_t kMaxPictureBytes = 64 * 1024 * 1024;
// This name appears in the back picture's path, in deck.toml's default back and in the name files'
// card_back table, so all three stay in step.
constexpr char kBackDesign[] = "blank";
// Used both as the reversed pictures' folder and as deck.toml's "reversed" value.
constexpr char kReversedFolder[] = "reversed";

}  // namespace

// A file of a deck folder: `relative` ("normal/5.jpg") is read only when every part of it is what
// it says, no symbolic link (a link could reach any file of the user's, and the deck file goes to
// others), and the file a regular one of at most `max_bytes`. Fails with "Cannot open file".
std::string ReadDeckFolderFile(const std::string& deck_folder, const std::string& relative,
                               std::uint64_t max_bytes) {
  // The joined path serves only the error messages; the opening itself goes part by part.
  const std::string path = deck_folder + relative;
  // The deck folder itself is opened as given; only the parts of `relative` are opened with
  // O_NOFOLLOW.
  int fd = ::open(deck_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw CannotOpenFile(path, errno);
  std::size_t start = 0;
  for (std::size_t slash = relative.find('/');; slash = relative.find('/', start)) {
    const bool last = slash == std::string::npos;
    const std::string part = relative.substr(start, last ? std::string::npos : slash - start);
    // Inner parts must be directories. The last part gets O_NONBLOCK so that opening a FIFO
    // returns at once, and the fstat check below then rejects it as not a regular file.
    const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY);
    const int next = ::openat(fd, part.c_str(), flags);
    // errno is saved before close, which may change it.
    const int error = errno;
    ::close(fd);
    if (next < 0) throw CannotOpenFile(path, error);
    fd = next;
    if (last) break;
    start = slash + 1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw CannotOpenFile(path, EINVAL);
  }
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (static_cast<std::uint64_t>(info.st_size) > max_bytes) {
    ::close(fd);
    throw TooLargeToRead(path, static_cast<std::uint64_t>(info.st_size), max_bytes);
  }
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t got = 0;
  // Short reads are continued and EINTR retried; end of file or an error stops the loop early.
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);  // a file that shrank meanwhile is taken as it is now
  return bytes;
}

std::vector<std::string> CopyLicenseFiles(
    const std::string& source, const std::vector<std::pair<std::string, std::string>>& files,
    const std::string& deck_folder) {
  std::vector<std::string> copied;
  for (const auto& [name, path] : files) {
    // The limit counts files actually copied, so a skipped name does not use up a place; names or
    // paths that fail IsInsideDeckPath are passed over.
    if (copied.size() >= kMaxLicenseFiles || !IsInsideDeckPath(name) || !IsInsideDeckPath(path)) {
      continue;
    }
    std::string bytes;
    try {
      bytes = ReadDeckFolderFile(source, path, kMaxLicenseFileBytes);
    } catch (const AppError&) {
      continue;  // a link, no regular file, too large: the deck is no worse for lacking it
    }
    const std::string target = kLicenseFolder + name;
    // Each parent folder of the target is created in turn: for "a/b/c" that is deck_folder + "a",
    // then deck_folder + "a/b". An existing folder is accepted, and any other mkdir failure
    // throws, stopping the copy of the remaining files.
    for (std::size_t slash = target.find('/'); slash != std::string::npos;
         slash = target.find('/', slash + 1)) {
      const std::string part = deck_folder + target.substr(0, slash);
      if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) throw CannotCreateFile(part, errno);
    }
    SaveToFile(deck_folder + target, bytes);
    copied.push_back(name);
  }
  return copied;
}

namespace {

std::string ReadDeckPicture(const std::string& deck_folder, const std::string& relative) {
  return ReadDeckFolderFile(deck_folder, relative, kMaxPictureBytes);
}

// Pads to two digits: 8 gives "08", 21 gives "21".
std::string Slot(int slot) { return (slot < 10 ? "0" : "") + std::to_string(slot); }

// The place of card `card` (1..78) in a picture folder: "major_arcana/08", "minor_arcana/cups/ace".
std::string CardPlace(int card, TrumpOrder order) {
  if (card <= 22) return "major_arcana/" + Slot(TrumpOfCard(card, order));
  const int suit = (card - kFirstSuitCard) / kSuitSize;
  const int rank = (card - kFirstSuitCard) % kSuitSize + 1;
  return std::string("minor_arcana/") + OpenDeckSuitName(suit) + "/" + OpenDeckRankName(rank);
}

// The licence files a deck keeps that a deck file can carry: paths inside the deck, none of them
// a place the deck file's own entries take.
std::vector<std::string> LicenseFilesOf(const DeckInfo& info) {
  std::vector<std::string> files;
  for (const std::string& name : info.license_files) {
    const auto ends_with = [&name](std::string_view end) {
      return name.size() >= end.size() &&
             name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    const bool own = name == "mimetype" || name == "deck.toml" ||
                     (name.rfind("names/", 0) == 0 && ends_with(".toml")) ||
                     name.rfind("card_backs/", 0) == 0 || name.rfind("reversed/", 0) == 0 ||
                     (name.size() > 1 && name[0] == 'h' && name[1] >= '0' && name[1] <= '9');
    // Duplicates are dropped and the list is capped at kMaxLicenseFiles. DeckToml and
    // DeckFileEntries both use this list, so the names listed and the files carried agree.
    if (!own && IsInsideDeckPath(name) && files.size() < kMaxLicenseFiles &&
        std::find(files.begin(), files.end(), name) == files.end()) {
      files.push_back(name);
    }
  }
  return files;
}

std::string DeckToml(const DeckExport& deck, TrumpOrder order) {
  // A deck without info gets empty fields, and its name falls back to its name in the deck list.
  const DeckInfo info = deck.info.value_or(DeckInfo());
  std::string text = "[deck]\nschema_version = \"2.0\"\n";
  if (!info.identifier.empty()) text += "identifier = " + TomlString(info.identifier) + "\n";
  text += "name = " + TomlString(info.name.empty() ? deck.deck_name : info.name) + "\n";
  text += "version = \"1\"\n";
  if (!info.author.empty()) text += "author = " + TomlString(info.author) + "\n";
  if (!info.license.empty()) text += "license = " + TomlString(info.license) + "\n";
  const std::vector<std::string> files = LicenseFilesOf(info);
  if (!files.empty()) {
    text += "license_files = [";
    for (std::size_t i = 0; i < files.size(); ++i) text += (i ? ", " : "") + TomlString(files[i]);
    text += "]\n";
  }
  if (!info.copyright.empty()) text += "copyright = " + TomlString(info.copyright) + "\n";
  if (!info.attribution.empty()) text += "attribution = " + TomlString(info.attribution) + "\n";
  // A default language is given only when the program has English titles.
  if (deck.titles.count("en") > 0) text += "default_language = \"en\"\n";
  text += "\n[card_backs]\ndefault = \"" + std::string(kBackDesign) + "\"\n";
  // The cards' own lines: the program's numbers printed on such a deck's Fool and World, and the
  // deck's own words (its deck.toml when it was imported).
  std::map<std::string, std::string> cards;  // canonical ID -> lines
  // A card's ID is its place with dots: the Fool gives "major_arcana.00".
  auto id_of = [&](int card) {
    std::string id = CardPlace(card, order);
    for (char& c : id) {
      if (c == '/') c = '.';
    }
    return id;
  };
  if (deck.numbering == DeckNumbering::kProgram) {
    cards[id_of(21)] += "number = \"XXI\"\n";
    cards[id_of(22)] += "number = \"XXII\"\n";
  }
  const auto own = deck.deck_names.find(kDeckWordsSection);
  if (own != deck.deck_names.end()) {
    // The loop starts at 1, so the blank card's entry 0 is never written.
    for (int card = 1; card < kCardCount; ++card) {
      const std::string& name = own->second[static_cast<std::size_t>(card)];
      if (!name.empty()) cards[id_of(card)] += "name = " + TomlString(name) + "\n";
    }
  }
  // The map keeps one table per card, so a card with both a number and a name gets a single table,
  // and the tables come out sorted by ID.
  for (const auto& [id, lines] : cards) text += "\n[cards." + TomlString(id) + "]\n" + lines;
  text += "\n[app." + TomlString(kAppRealm) + "]\n";
  text += "reversed = \"" + std::string(kReversedFolder) + "\"\n";
  text += "numbering = \"" + std::string(NumberingText(deck.numbering)) + "\"\n";
  return text;
}

// The deck's own name overrules the program's composed title. With no titles only the deck's own
// names are written, and the template, suit, rank and card-back tables are left out.
std::string NameFile(const TitleSet* titles, const CardNames* own, TrumpOrder order) {
  const CardTitleList composed = titles ? ComposeCardTitleList(*titles) : CardTitleList();
  auto name_of = [&](int card) -> std::string {
    if (own != nullptr && !(*own)[static_cast<std::size_t>(card)].empty()) {
      return (*own)[static_cast<std::size_t>(card)];
    }
    return titles != nullptr ? composed[static_cast<std::size_t>(card)] : std::string();
  };
  std::string text = "[name.card.major_arcana]\n";
  for (int slot = 0; slot < 22; ++slot) {
    // Slots are written in the deck's order, so slot "08" names whichever card sits there:
    // Strength under kStrengthEight.
    const std::string name = name_of(CardOfTrump(slot, order));
    if (!name.empty()) text += Slot(slot) + " = " + TomlString(name) + "\n";
  }
  if (titles != nullptr) {
    const std::string& divider = (*titles)[kDivider];
    text += "\n[name.card.minor_arcana]\nname_template = " +
            TomlString(divider.empty() ? "{rank} {suit}" : "{rank} " + divider + " {suit}") + "\n";
  }
  for (int suit = 0; suit < 4; ++suit) {
    // A name of the deck's own, or a title the template would not give, is written out.
    std::string lines;
    for (int rank = 1; rank <= kSuitSize; ++rank) {
      const int card = kFirstSuitCard + suit * kSuitSize + rank - 1;
      const std::string name = name_of(card);
      // With titles, a minor card's name is written only when it differs from the composed title,
      // so a language without any names of the deck's own writes no per-suit tables.
      if (name.empty() || (titles != nullptr && name == composed[static_cast<std::size_t>(card)])) {
        continue;
      }
      lines += std::string(OpenDeckRankName(rank)) + " = " + TomlString(name) + "\n";
    }
    if (!lines.empty()) {
      text += "\n[name.card.minor_arcana." + std::string(OpenDeckSuitName(suit)) + "]\n" + lines;
    }
  }
  if (titles != nullptr) {
    text += "\n[name.suit]\n";
    for (int suit = 0; suit < 4; ++suit) {
      text += std::string(OpenDeckSuitName(suit)) + " = " +
              TomlString((*titles)[static_cast<std::size_t>(kFirstSuitName + suit)]) + "\n";
    }
    text += "\n[name.rank]\n";
    for (int rank = 1; rank <= kSuitSize; ++rank) {
      text += std::string(OpenDeckRankName(rank)) + " = " +
              TomlString((*titles)[static_cast<std::size_t>(kFirstRankWord + rank - 1)]) + "\n";
    }
    if (!(*titles)[0].empty()) {
      text += "\n[name.card_back]\n" + std::string(kBackDesign) + " = " + TomlString((*titles)[0]) +
              "\n";
    }
  }
  return text;
}

}  // namespace

// kProgram shares kJusticeEight's slots: card 8, Justice, goes in slot 08.
TrumpOrder SlotOrderOf(DeckNumbering numbering) {
  return numbering == DeckNumbering::kStrengthEight ? TrumpOrder::kStrengthEight
                                                    : TrumpOrder::kJusticeEight;
}

std::vector<ZipEntry> DeckFileEntries(const DeckExport& deck) {
  const TrumpOrder order = SlotOrderOf(deck.numbering);
  std::vector<ZipEntry> entries;
  entries.push_back({"mimetype", kDeckFileMediaType});
  entries.push_back({"deck.toml", DeckToml(deck, order)});
  const std::string raster =
      "h" + std::to_string(deck.picture_height > 0 ? deck.picture_height : 600);
  auto picture = [&](const std::string& orientation, int card) {
    const std::string path = CardPicturePath(deck.deck_folder, orientation, CardNumberText(card));
    // The deck folder's prefix is cut from the path, so the link-free walk starts inside the deck
    // folder.
    return ReadDeckPicture(deck.deck_folder, path.substr(deck.deck_folder.size()));
  };
  // Cards in the layout's order: the majors by slot, then the suits.
  std::vector<int> cards;
  // One list serves both upright and reversed pictures, so both follow the same order: the 22
  // slots, then the suit cards.
  for (int slot = 0; slot < 22; ++slot) cards.push_back(CardOfTrump(slot, order));
  for (int card = kFirstSuitCard; card < kCardCount; ++card) cards.push_back(card);
  for (const int card : cards) {
    entries.push_back({raster + "/" + CardPlace(card, order) + ".jpg", picture("normal", card)});
  }
  // The blank card, number 0, is the deck file's single back.
  entries.push_back({"card_backs/" + std::string(kBackDesign) + ".jpg", picture("blank", 0)});
  for (const int card : cards) {
    entries.push_back({std::string(kReversedFolder) + "/" + CardPlace(card, order) + ".jpg",
                       picture("reversed", card)});
  }
  // A name file for every language the program has titles in, and for every language the deck
  // has names in.
  std::map<std::string, std::pair<const TitleSet*, const CardNames*>> languages;
  // A language gets a name file when it has program titles, deck names or both; the deck's own
  // section goes to deck.toml instead, and tags that fail IsLanguageTag are skipped.
  for (const auto& [tag, titles] : deck.titles) languages[tag].first = &titles;
  for (const auto& [tag, names] : deck.deck_names) {
    if (tag != kDeckWordsSection && IsLanguageTag(tag)) languages[tag].second = &names;
  }
  for (const auto& [tag, sources] : languages) {
    entries.push_back({"names/" + tag + ".toml", NameFile(sources.first, sources.second, order)});
  }
  // The deck's licence files, where its deck.toml says they are.
  for (const std::string& name : LicenseFilesOf(deck.info.value_or(DeckInfo()))) {
    // Unlike CopyLicenseFiles, a licence file that cannot be read here throws and ends the export.
    entries.push_back(
        {name, ReadDeckFolderFile(deck.deck_folder, kLicenseFolder + name, kMaxLicenseFileBytes)});
  }
  return entries;
}

std::string DeckFileBytes(const DeckExport& deck) { return StoredZip(DeckFileEntries(deck)); }

}  // namespace sibylon
