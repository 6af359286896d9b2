/*
 * Tests how RecogniseDeck sorts a list of file paths into a layout (the program's own, numbered,
 * named, open deck or unknown) and how MapDeck then puts those files on card slots under either
 * trump order. Recognise feeds RecogniseDeck a fixed list and a reader that serves text from a
 * map, so every test but the last runs without touching the disk. Numbered and OpenDeckFiles build
 * complete 78-card lists, which tests then trim or extend to exercise fallbacks. Slot numbers in
 * the asserts follow the mapping's indexing: 0 is the back, 21 the Fool, 22 the World, 23 the ace
 * of wands, 37 the ace of cups and 78 the King of Pentacles.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/AppError.h"
#include "deckimport/DeckMapping.h"
#include "deckimport/DeckScan.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

// Short names for the two trump orders; only the cards at VIII and XI differ between them.
constexpr auto kStrength = TrumpOrder::kStrengthEight;
constexpr auto kJustice = TrumpOrder::kJusticeEight;

using Texts = std::map<std::string, std::string>;

// Builds ScanOptions from the arguments and scans the given list. The reader lambda captures texts
// by reference, which is only valid during this call. A path missing from texts throws AppError
// instead of giving an empty text, so a file the scan has no text for counts as unreadable.
DeckScan Recognise(const std::vector<std::string>& files, const Texts& texts = {},
                   const std::vector<std::string>& languages = {"en"}, int target_height = 600,
                   const std::vector<std::string>& extensions = {}) {
  ScanOptions options;
  options.languages = languages;
  options.target_height = target_height;
  options.extensions = extensions;
  return RecogniseDeck(
      files,
      [&texts](const std::string& path) -> std::string {
        const auto found = texts.find(path);
        if (found == texts.end()) throw AppError("cannot be read");
        return found->second;
      },
      options);
}

// Returns the path the mapping put on a card slot, indexed by the same card number the asserts
// use.
std::string Picture(const DeckMapping& mapping, int card) {
  return mapping.cards[static_cast<std::size_t>(card)].picture;
}

// Every file of a numbered folder, `first` .. `first` + 77, named by `name`.
std::vector<std::string> Numbered(int first, const std::function<std::string(int)>& name) {
  // Yields exactly 78 names, first through first + 77; for example, first = 1 gives the numbers 1
  // to 78.
  std::vector<std::string> files;
  for (int n = first; n < first + 78; ++n) files.push_back(name(n));
  return files;
}

// Returns 22 majors followed by 14 ranks for each of four suits, 78 paths in all. root is either
// empty or ends in "/", and is glued on unchanged.
std::vector<std::string> OpenDeckFiles(const std::string& root, const std::string& ext) {
  static const char* suits[] = {"wands", "cups", "swords", "pentacles"};
  std::vector<std::string> files;
  for (int trump = 0; trump < 22; ++trump) {
    // Pads a trump number to two digits, so 5 becomes "05" and 21 stays "21".
    files.push_back(root + "major_arcana/" + (trump < 10 ? "0" : "") + std::to_string(trump) + "." +
                    ext);
  }
  for (const char* suit : suits) {
    for (int rank = 1; rank <= 14; ++rank) {
      files.push_back(root + "minor_arcana/" + suit + "/" + OpenDeckRankName(rank) + "." + ext);
    }
  }
  return files;
}

// All 78 upright pictures, a back under blank/ and a single reversed picture. notes.txt is absent
// from unused while preview.png is in it. A card without a reversed picture maps to an empty
// string.
TEST(DeckScanTest, TheProgramsOwnLayout) {
  std::vector<std::string> files = {"blank/0.jpg", "notes.txt", "preview.png"};
  for (int card = 1; card <= 78; ++card) files.push_back("normal/" + std::to_string(card) + ".jpg");
  files.push_back("reversed/5.jpg");
  const DeckScan scan = Recognise(files);
  EXPECT_EQ(scan.layout, DeckLayout::kOwn);
  EXPECT_EQ(scan.back, "blank/0.jpg");
  EXPECT_EQ(scan.unused, std::vector<std::string>{"preview.png"});
  const DeckMapping mapping = MapDeck(scan, kStrength);
  EXPECT_EQ(mapping.MissingCount(), 0);
  EXPECT_FALSE(mapping.order_matters);  // the program's own numbers need no order
  EXPECT_EQ(Picture(mapping, 8), "normal/8.jpg");
  EXPECT_EQ(Picture(mapping, 0), "blank/0.jpg");
  EXPECT_EQ(mapping.cards[5].reversed, "reversed/5.jpg");
  EXPECT_EQ(mapping.cards[6].reversed, "");
}

// Three naming styles for numbered files, each with a back picture and a stray cover. Files are
// mapped by position: index 0 goes to slot 21, index 21 to 22, index 22 to 23 and index 77 to 78.
// order_matters is true because numbers alone cannot tell Strength from Justice.
TEST(DeckScanTest, NumberedFolders) {
  const struct {
    const char* what;
    std::vector<std::string> files;
    int first;
  } cases[] = {
      {"0-77 with zeros",
       Numbered(0, [](int n) { return (n < 10 ? "0" : "") + std::to_string(n) + ".jpg"; }), 0},
      {"1-78 plain", Numbered(1, [](int n) { return std::to_string(n) + ".webp"; }), 1},
      {"prefix",
       Numbered(0,
                [](int n) {
                  return "card_" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".png";
                }),
       0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> files = c.files;
    files.push_back("back.png");
    files.push_back("cover.jpg");
    const DeckScan scan = Recognise(files);
    ASSERT_EQ(scan.layout, DeckLayout::kNumbered) << c.what;
    EXPECT_EQ(scan.first_number, c.first) << c.what;
    EXPECT_EQ(scan.back, "back.png") << c.what;
    EXPECT_EQ(scan.unused, std::vector<std::string>{"cover.jpg"}) << c.what;
    const DeckMapping strength = MapDeck(scan, kStrength);
    const DeckMapping justice = MapDeck(scan, kJustice);
    EXPECT_EQ(strength.MissingCount(), 0) << c.what;
    EXPECT_TRUE(strength.order_matters) << c.what;
    // The Fool is the first file, the World the 22nd, the King of Pentacles the last.
    EXPECT_EQ(Picture(strength, 21), files[0]) << c.what;
    EXPECT_EQ(Picture(strength, 22), files[21]) << c.what;
    EXPECT_EQ(Picture(strength, 78), files[77]) << c.what;
    EXPECT_EQ(Picture(strength, 23), files[22]) << c.what;
    // The ninth file (VIII) is Force with Strength VIII, Justice the other way round.
    EXPECT_EQ(Picture(strength, 11), files[8]) << c.what;
    EXPECT_EQ(Picture(strength, 8), files[11]) << c.what;
    EXPECT_EQ(Picture(justice, 8), files[8]) << c.what;
    EXPECT_EQ(Picture(justice, 11), files[11]) << c.what;
  }
}

// Five cards recognised by name despite differences in case, "_" and "-" separators, and
// extension. That leaves 78 - 5 = 73 slots missing, and readme.jpg is left unused.
TEST(DeckScanTest, AFolderNamedByCard) {
  std::vector<std::string> files = {"The_Fool.jpg",    "strength.png",        "Justice.jpg",
                                    "ace_of_cups.png", "queen-of-swords.jpg", "card-back.jpg",
                                    "readme.jpg"};
  const DeckScan scan = Recognise(files);
  EXPECT_EQ(scan.layout, DeckLayout::kNamed);
  EXPECT_EQ(scan.back, "card-back.jpg");
  EXPECT_EQ(scan.unused, std::vector<std::string>{"readme.jpg"});
  const DeckMapping mapping = MapDeck(scan, kJustice);
  EXPECT_FALSE(mapping.order_matters);  // names fix Strength and Justice
  EXPECT_EQ(Picture(mapping, 21), "The_Fool.jpg");
  EXPECT_EQ(Picture(mapping, 11), "strength.png");
  EXPECT_EQ(Picture(mapping, 8), "Justice.jpg");
  EXPECT_EQ(Picture(mapping, 37), "ace_of_cups.png");
  EXPECT_EQ(Picture(mapping, 63), "queen-of-swords.jpg");
  EXPECT_EQ(mapping.MissingCount(), 73);
}

// The scans' names, with the aces numbered (wa01) or lettered as the most copied scans do (waac,
// beside wa02 .. wa10, wapa .. waki).
TEST(DeckScanTest, ScanNamesAreNamedAndTheirTrumpsNumbered) {
  // Each pass builds 22 trumps "ar00".."ar21" and, for each suit, an ace, 2..10 and four courts:
  // 14 per suit, 78 files in all. The courts' mixed case exercises case-insensitive matching. The
  // trumps are numbered, not named, so order_matters is true and ar08 moves between slots 11 and 8
  // depending on the order.
  for (const std::string ace : {"01", "ac"}) {
    std::vector<std::string> files;
    for (int trump = 0; trump < 22; ++trump) {
      files.push_back("ar" + std::string(trump < 10 ? "0" : "") + std::to_string(trump) + ".jpg");
    }
    for (const char* suit : {"wa", "cu", "sw", "pe"}) {
      files.push_back(suit + ace + ".jpg");
      for (int rank = 2; rank <= 10; ++rank) {
        files.push_back(suit + std::string(rank < 10 ? "0" : "") + std::to_string(rank) + ".jpg");
      }
      for (const char* court : {"PA", "kn", "QU", "ki"})
        files.push_back(suit + std::string(court) + ".jpg");
    }
    const DeckScan scan = Recognise(files);
    EXPECT_EQ(scan.layout, DeckLayout::kNamed) << ace;
    EXPECT_TRUE(scan.unused.empty()) << ace << ": " << scan.unused.front();
    const DeckMapping mapping = MapDeck(scan, kStrength);
    EXPECT_EQ(mapping.MissingCount(), 0) << ace;
    EXPECT_TRUE(mapping.order_matters);
    EXPECT_EQ(Picture(mapping, 11), "ar08.jpg");
    EXPECT_EQ(Picture(mapping, 63), "swQU.jpg");
    EXPECT_EQ(Picture(mapping, 23), "wa" + ace + ".jpg");
    EXPECT_EQ(Picture(mapping, 65), "pe" + ace + ".jpg");
    EXPECT_EQ(Picture(MapDeck(scan, kJustice), 8), "ar08.jpg");
  }
}

// Two numbered files inside one subfolder are enough to count as a numbered deck. pictures_from
// names that subfolder, and 00.jpg is the Fool.
TEST(DeckScanTest, AFlatDeckPackedInASubfolder) {
  const DeckScan scan = Recognise({"MyDeck/00.jpg", "MyDeck/01.jpg", "license.txt"});
  EXPECT_EQ(scan.layout, DeckLayout::kNumbered);
  EXPECT_EQ(scan.pictures_from, "MyDeck");
  EXPECT_EQ(Picture(MapDeck(scan, kStrength), 21), "MyDeck/00.jpg");
}

// Of the raster folders, the smallest at least as high as the pictures wanted is taken first, a
// card it lacks coming from the next best; vector pictures come last.
TEST(DeckScanTest, OpenDeckTakesTheRasterFolderNearestAboveTheHeightWanted) {
  // Complete h750, h1200 and scalable sets, plus a lone h2400 card. The erased files make the ace
  // of cups exist only in h2400 and trump V exist only in h1200 among the raster folders. The
  // remap table in deck.toml is what sets scan.order to the Justice order.
  std::vector<std::string> files = {"deck.toml", "card_backs/alternative.png",
                                    "card_backs/classic.png", "names/en.toml", "names/ru.toml"};
  for (const auto& root : {"h750/", "h1200/"}) {
    const auto more = OpenDeckFiles(root, "png");
    files.insert(files.end(), more.begin(), more.end());
  }
  const auto svg = OpenDeckFiles("scalable/", "svg");
  files.insert(files.end(), svg.begin(), svg.end());
  // h2400 holds one card only, numbered by rank, that the others lack.
  files.push_back("h2400/minor_arcana/cups/01.webp");
  std::erase(files, "h750/minor_arcana/cups/ace.png");
  std::erase(files, "h1200/minor_arcana/cups/ace.png");
  std::erase(files, "h750/major_arcana/05.png");
  const Texts texts = {
      {"deck.toml",
       "[deck]\nid = \"x\"\nname = \"Moon \\\"Garden\\\"\"\nauthor = \"A. Painter\"\n"
       "license = \"CC-BY-SA-4.0\"\n\n[remap_major_arcana]\n08 = \"justice\"\n11 = \"strength\"\n"},
      {"names/en.toml",
       "[major_arcana]\n00 = \"The Fool\"\n08 = \"Justice\"\n\n[major_arcana.alt_text]\n"
       "00 = \"A figure\"\n\n[minor_arcana.cups]\nace = \"Ace of Cups\"\n"},
      {"names/ru.toml", "[major_arcana]\n00 = \"Шут\"\n"},
  };
  // The default target height is 600, so h750 is the smallest raster folder at least that high.
  const DeckScan scan = Recognise(files, texts);
  EXPECT_EQ(scan.layout, DeckLayout::kOpenDeck);
  EXPECT_EQ(scan.pictures_from, "h750");  // where most cards come from
  EXPECT_EQ(scan.back, "card_backs/classic.png");
  EXPECT_EQ(scan.info.name, "Moon \"Garden\"");
  EXPECT_EQ(scan.info.author, "A. Painter");
  EXPECT_EQ(scan.info.license, "CC-BY-SA-4.0");
  EXPECT_EQ(scan.order, kJustice);
  EXPECT_EQ(scan.names_file, "names/en.toml");
  EXPECT_TRUE(scan.problems.empty()) << scan.problems.front().Text();
  EXPECT_TRUE(scan.unused.empty()) << scan.unused.front();

  // Cards that h750 lacks come from other folders: slot 37 from h2400 and slot 5 from h1200. Slot
  // 22, the World, is file 21.
  const DeckMapping mapping = MapDeck(scan, kJustice);
  EXPECT_EQ(mapping.MissingCount(), 0);
  EXPECT_EQ(Picture(mapping, 37), "h2400/minor_arcana/cups/01.webp");
  EXPECT_EQ(Picture(mapping, 38), "h750/minor_arcana/cups/two.png");
  EXPECT_EQ(Picture(mapping, 5), "h1200/major_arcana/05.png");
  EXPECT_EQ(Picture(mapping, 8), "h750/major_arcana/08.png");
  EXPECT_EQ(Picture(mapping, 22), "h750/major_arcana/21.png");
  EXPECT_EQ(mapping.cards[21].deck_name, "The Fool");
  EXPECT_EQ(mapping.cards[8].deck_name, "Justice");
  EXPECT_EQ(mapping.cards[37].deck_name, "Ace of Cups");
  // The name table in the interface's language where the deck has one.
  const DeckScan russian = Recognise(files, texts, {"ru", "en"});
  EXPECT_EQ(russian.names_file, "names/ru.toml");
  EXPECT_EQ(MapDeck(russian, kJustice).cards[21].deck_name, "Шут");
  // Larger pictures wanted: the nearest raster folder at least as high, else the nearest below.
  EXPECT_EQ(Recognise(files, texts, {"en"}, 1000).pictures_from, "h1200");
  // At 3000 no raster folder is high enough and pictures_from is h1200, yet the ace of cups still
  // comes from h2400, its only source.
  EXPECT_EQ(Recognise(files, texts, {"en"}, 3000).pictures_from, "h1200");
  EXPECT_EQ(Picture(MapDeck(Recognise(files, texts, {"en"}, 3000), kJustice), 37),
            "h2400/minor_arcana/cups/01.webp");
}

// Vector pictures only, with the back under scalable/. There is no deck.toml and so no order, and
// under the Strength order 08.svg lands on slot 11.
TEST(DeckScanTest, OpenDeckOfVectorPicturesOnly) {
  std::vector<std::string> files = OpenDeckFiles("scalable/", "svg");
  files.push_back("scalable/card_backs/classic.svg");
  const DeckScan scan = Recognise(files);
  EXPECT_EQ(scan.layout, DeckLayout::kOpenDeck);
  EXPECT_EQ(scan.pictures_from, "scalable");
  EXPECT_EQ(scan.back, "scalable/card_backs/classic.svg");
  EXPECT_FALSE(scan.order.has_value());
  const DeckMapping mapping = MapDeck(scan, kStrength);
  EXPECT_EQ(mapping.MissingCount(), 0);
  EXPECT_EQ(Picture(mapping, 11), "scalable/major_arcana/08.svg");
}

// Both description files fail to parse. Each problem names its file and line, and rfind(..., 0) ==
// 0 checks that prefix. info stays empty, yet all 78 pictures, which sit at the root, are still
// mapped.
TEST(DeckScanTest, BrokenDescriptionsAreNamedAndTheDeckStillRead) {
  std::vector<std::string> files = OpenDeckFiles("", "jpg");
  files.push_back("deck.toml");
  files.push_back("names/en.toml");
  const DeckScan scan =
      Recognise(files, {{"deck.toml", "[deck]\nname = \"unclosed\n"}, {"names/en.toml", "x = "}});
  EXPECT_EQ(scan.layout, DeckLayout::kOpenDeck);
  EXPECT_EQ(scan.pictures_from, "");
  ASSERT_EQ(scan.problems.size(), 2u);
  EXPECT_EQ(scan.problems[0].Text().rfind("deck.toml: line 2", 0), 0u) << scan.problems[0].Text();
  EXPECT_EQ(scan.problems[1].Text().rfind("names/en.toml: line 1", 0), 0u)
      << scan.problems[1].Text();
  EXPECT_TRUE(scan.info.Empty());
  EXPECT_EQ(MapDeck(scan, kStrength).MissingCount(), 0);
}

// No files, only text, unrelated photos, or pictures split across two folders: each is unknown
// with all 78 cards missing.
TEST(DeckScanTest, AFolderWithoutCards) {
  for (const auto& files : std::vector<std::vector<std::string>>{
           {}, {"notes.txt"}, {"photo.jpg", "holiday.png"}, {"a/x.jpg", "b/y.jpg"}}) {
    const DeckScan scan = Recognise(files);
    EXPECT_EQ(scan.layout, DeckLayout::kUnknown);
    EXPECT_TRUE(scan.pictures.empty());
    EXPECT_EQ(MapDeck(scan, kStrength).MissingCount(), 78);
  }
}

// The listing of a real folder: hidden files (".DS_Store", "._the_fool.jpg" of a Mac archive)
// are passed over, and so is what lies deeper than a deck does.
TEST(DeckScanTest, ListingAFolder) {
  // A real folder on disk. Names starting with "." are skipped, and a.../e.jpg lies too deep while
  // the four-level h750 path is kept. A missing folder throws AppError. The kept h750 path is what
  // makes the folder scan as an open deck.
  test::TempFolder folder;
  folder.Write("the_fool.jpg", "x");
  folder.Write("._the_fool.jpg", "x");
  folder.Write(".DS_Store", "x");
  folder.Write("h750/minor_arcana/cups/ace.png", "x");
  folder.Write("a/b/c/d/e.jpg", "x");
  const DeckListing listing = ListDeckFiles(folder.Root());
  EXPECT_EQ(listing.files,
            (std::vector<std::string>{"h750/minor_arcana/cups/ace.png", "the_fool.jpg"}));
  EXPECT_FALSE(listing.cut);
  EXPECT_THROW(ListDeckFiles(folder.Path("missing/")), AppError);
  EXPECT_EQ(ScanDeckFolder(folder.Root(), ScanOptions()).layout, DeckLayout::kOpenDeck);
}

}  // namespace
}  // namespace sibylon
