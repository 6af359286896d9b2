// A deck of the program as a deck file: the container's rules, the layout 2.0 it writes, and
// that it is read back with every picture on its card, whatever the deck's numbering.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/SafeArchive.h"
#include "base/AppError.h"
#include "base/FileBytes.h"
#include "deck/CardCatalogue.h"
#include "deckimport/DeckExport.h"
#include "deckimport/DeckMapping.h"
#include "deckimport/DeckScan.h"
#include "deckimport/OpenDeckToml.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

// A deck of the program's own layout whose every picture says which file it is.
void MakeDeck(const test::TempFolder& folder) {
  for (int card = 1; card < kCardCount; ++card) {
    folder.Write("Deck/normal/" + std::to_string(card) + ".jpg", "upright " + std::to_string(card));
    folder.Write("Deck/reversed/" + std::to_string(card) + ".jpg",
                 "reversed " + std::to_string(card));
  }
  folder.Write("Deck/blank/0.jpg", "blank");
}

TitleSet EnglishTitles() {
  TitleSet set = InitialTitleSet();
  set[0] = "Blank Card";
  set[8] = "Justice";
  set[11] = "Strength";
  set[21] = "The Fool";
  set[22] = "The World";
  set[23] = "Wands";
  set[24] = "Cups";
  set[25] = "Swords";
  set[26] = "Coins";
  set[37] = "Page";
  set[38] = "Knight";
  set[39] = "Queen";
  set[40] = "King";
  return set;
}

TEST(DeckExportTest, ADeckFileReadsBackWithEveryPictureOnItsCard) {
  for (const DeckNumbering numbering :
       {DeckNumbering::kProgram, DeckNumbering::kStrengthEight, DeckNumbering::kJusticeEight}) {
    test::TempFolder folder;
    MakeDeck(folder);
    DeckExport deck;
    deck.deck_folder = folder.Path("Deck/");
    deck.deck_name = "Deck";
    deck.info = DeckInfo{"Moon \"Garden\"", "A. Painter", "CC-BY-4.0", "/home/a/moon", ""};
    deck.numbering = numbering;
    deck.titles["en"] = EnglishTitles();
    deck.deck_names["en"][76] = "Warrior of Stones";
    deck.deck_names["deck"][21] = "Le Mat";
    deck.picture_height = 466;
    const std::vector<ZipEntry> entries = DeckFileEntries(deck);
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "mimetype");
    EXPECT_EQ(entries[0].bytes, kDeckFileMediaType);
    EXPECT_EQ(entries[1].name, "deck.toml");
    for (const ZipEntry& entry : entries) {
      EXPECT_EQ(EntryNameProblem(entry.name), "") << entry.name;
    }

    folder.Write("out.tarotdeck", DeckFileBytes(deck));
    folder.Write("unpacked/.keep", "");
    UnpackZip(folder.Path("out.tarotdeck"), folder.Path("unpacked/"), {});
    TomlProblem problem;
    const OpenDeckManifest manifest = ReadDeckManifest(folder.Read("unpacked/deck.toml"), problem);
    EXPECT_EQ(problem.message, "");
    EXPECT_EQ(manifest.schema_version, "2.0");
    EXPECT_EQ(manifest.info.name, "Moon \"Garden\"");
    EXPECT_EQ(manifest.info.author, "A. Painter");
    EXPECT_EQ(manifest.info.license, "CC-BY-4.0");
    EXPECT_EQ(manifest.default_back, "blank");
    EXPECT_EQ(manifest.program_numbers, numbering == DeckNumbering::kProgram);

    const DeckScan scan = ScanDeckFolder(folder.Path("unpacked/"), ScanOptions());
    EXPECT_TRUE(scan.problems.empty()) << scan.problems.front().Text();
    EXPECT_TRUE(scan.unused.empty()) << scan.unused.front();
    EXPECT_EQ(scan.pictures_from, "h466");
    EXPECT_EQ(scan.program_numbers, numbering == DeckNumbering::kProgram);
    ASSERT_TRUE(scan.order.has_value());
    const DeckMapping mapping = MapDeck(scan, *scan.order);
    EXPECT_EQ(mapping.MissingCount(), 0);
    for (int card = 1; card < kCardCount; ++card) {
      const CardSource& source = mapping.cards[static_cast<std::size_t>(card)];
      EXPECT_EQ(folder.Read("unpacked/" + source.picture), "upright " + std::to_string(card));
      EXPECT_EQ(folder.Read("unpacked/" + source.reversed), "reversed " + std::to_string(card));
    }
    EXPECT_EQ(folder.Read("unpacked/" + mapping.cards[0].picture), "blank");
    // The names: the program's titles, the deck's own over them.
    const std::map<std::string, CardNames> names = PlaceCardNames(scan, *scan.order);
    EXPECT_EQ(names.at("en")[8], "Justice");
    EXPECT_EQ(names.at("en")[11], "Strength");
    EXPECT_EQ(names.at("en")[37], "Ace of Cups");
    EXPECT_EQ(names.at("en")[76], "Warrior of Stones");
    EXPECT_EQ(names.at("deck")[21], "Le Mat");
  }
}

// A deck under a licence that asks for its notices to travel with it: deck.toml's licensing and its
// licence files come in with the import and go out with the export.
TEST(DeckExportTest, ALicensedDeckKeepsItsLicensingThroughImportAndExport) {
  test::TempFolder folder;
  folder.Write("Aquatic/deck.toml",
               "[deck]\nschema_version = \"2.0\"\nidentifier = \"org.example/deck/aquatic\"\n"
               "name = \"Aquatic Tarot\"\nversion = \"1.0\"\nauthor = \"Andreas Schröter\"\n"
               "license = \"CC-BY-NC-SA-3.0\"\n"
               "license_files = [\"LICENSE\", \"names/LICENSE.de\", \"../outside\", \"LINKED\", "
               "\"MISSING\"]\ncopyright = \"© 1995-2010 Andreas Schröter\"\n"
               "attribution = \"\\\"Aquatic Tarot\\\" by Andreas Schröter, CC BY-NC-SA 3.0.\"\n");
  folder.Write("Aquatic/LICENSE", "Watercolor artwork © Andreas Schröter.\n");
  folder.Write("Aquatic/names/LICENSE.de", "Deutsche Namen: CC0.\n");
  folder.Write("secret.txt", "the user's own");
  ASSERT_EQ(::symlink(folder.Path("secret.txt").c_str(), folder.Path("Aquatic/LINKED").c_str()), 0);
  const DeckScan scan = ScanDeckFolder(folder.Path("Aquatic/"), ScanOptions());
  EXPECT_EQ(scan.info.identifier, "org.example/deck/aquatic");
  EXPECT_EQ(scan.info.copyright, "© 1995-2010 Andreas Schröter");
  EXPECT_EQ(scan.info.attribution, "\"Aquatic Tarot\" by Andreas Schröter, CC BY-NC-SA 3.0.");
  // Paths outside the deck and files it does not have are no licence files of it.
  EXPECT_EQ(scan.info.license_files,
            (std::vector<std::string>{"LICENSE", "names/LICENSE.de", "LINKED"}));
  const DeckMapping mapping = MapDeck(scan, TrumpOrder::kStrengthEight);
  ASSERT_EQ(mapping.license_files.size(), 3u);

  // The import keeps them in the deck's license/; a link is not followed out of the deck.
  MakeDeck(folder);
  DeckInfo info = scan.info;
  info.license_files =
      CopyLicenseFiles(folder.Path("Aquatic/"), mapping.license_files, folder.Path("Deck/"));
  EXPECT_EQ(info.license_files, (std::vector<std::string>{"LICENSE", "names/LICENSE.de"}));
  EXPECT_EQ(folder.Read("Deck/license/LICENSE"), "Watercolor artwork © Andreas Schröter.\n");
  EXPECT_EQ(folder.Read("Deck/license/names/LICENSE.de"), "Deutsche Namen: CC0.\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("Deck/license/LINKED")));

  DeckExport deck;
  deck.deck_folder = folder.Path("Deck/");
  deck.deck_name = "Deck";
  deck.info = ParseDeckInfo(DeckInfoText(info));
  deck.numbering = DeckNumbering::kStrengthEight;
  deck.picture_height = 600;
  folder.Write("out.tarotdeck", DeckFileBytes(deck));
  folder.Write("unpacked/.keep", "");
  UnpackZip(folder.Path("out.tarotdeck"), folder.Path("unpacked/"), {});
  const std::string toml = folder.Read("unpacked/deck.toml");
  EXPECT_NE(toml.find("author = \"Andreas Schröter\"\n"), std::string::npos) << toml;
  EXPECT_NE(toml.find("license_files = [\"LICENSE\", \"names/LICENSE.de\"]\n"), std::string::npos);
  EXPECT_EQ(folder.Read("unpacked/LICENSE"), "Watercolor artwork © Andreas Schröter.\n");
  EXPECT_EQ(folder.Read("unpacked/names/LICENSE.de"), "Deutsche Namen: CC0.\n");
  // Read back, the deck says the same of itself.
  const DeckScan again = ScanDeckFolder(folder.Path("unpacked/"), ScanOptions());
  DeckInfo expected = info;
  expected.numbering.clear();
  DeckInfo read = again.info;
  read.numbering.clear();
  EXPECT_EQ(read, expected);

  // A deck without license_files has its LICENSE; a licence file gone from the deck folder stops
  // the export, as a missing picture does.
  folder.Write("Plain/deck.toml", "[deck]\nschema_version = \"2.0\"\nname = \"Plain\"\n");
  folder.Write("Plain/LICENSE", "CC0");
  EXPECT_EQ(ScanDeckFolder(folder.Path("Plain/"), ScanOptions()).info.license_files,
            std::vector<std::string>{"LICENSE"});
  std::filesystem::remove(folder.Path("Deck/license/LICENSE"));
  EXPECT_THROW(DeckFileEntries(deck), AppError);
}

TEST(DeckExportTest, TheSlotsFollowTheDecksNumbering) {
  EXPECT_EQ(SlotOrderOf(DeckNumbering::kStrengthEight), TrumpOrder::kStrengthEight);
  EXPECT_EQ(SlotOrderOf(DeckNumbering::kJusticeEight), TrumpOrder::kJusticeEight);
  // The program's own numbers put Justice at VIII as well.
  EXPECT_EQ(SlotOrderOf(DeckNumbering::kProgram), TrumpOrder::kJusticeEight);
  test::TempFolder folder;
  MakeDeck(folder);
  DeckExport deck;
  deck.deck_folder = folder.Path("Deck/");
  deck.deck_name = "Deck";
  deck.numbering = DeckNumbering::kStrengthEight;
  deck.picture_height = 600;
  std::map<std::string, std::string> by_name;
  for (const ZipEntry& entry : DeckFileEntries(deck)) by_name[entry.name] = entry.bytes;
  EXPECT_EQ(by_name.at("h600/major_arcana/08.jpg"), "upright 11");  // Strength is VIII
  EXPECT_EQ(by_name.at("h600/major_arcana/00.jpg"), "upright 21");  // the Fool
  EXPECT_EQ(by_name.at("h600/minor_arcana/pentacles/king.jpg"), "upright 78");
  EXPECT_EQ(by_name.at("card_backs/blank.jpg"), "blank");
  EXPECT_EQ(by_name.count("names/en.toml"), 0u);  // no titles given, no names
  // A picture that cannot be read stops the export.
  std::filesystem::remove(folder.Path("Deck/normal/5.jpg"));
  EXPECT_THROW(DeckFileEntries(deck), AppError);
}

// The deck file holds the deck and nothing of the machine it was made on: not the folder the deck
// was imported from, not a file that a link in the deck folder points to.
TEST(DeckExportTest, NothingOfTheMachineGoesIntoTheDeckFile) {
  test::TempFolder folder;
  MakeDeck(folder);
  DeckExport deck;
  deck.deck_folder = folder.Path("Deck/");
  deck.deck_name = "Deck";
  deck.info = DeckInfo{"Moon", "A. Painter", "", "/home/a/private-decks/moon", ""};
  for (const ZipEntry& entry : DeckFileEntries(deck)) {
    EXPECT_EQ(entry.bytes.find("private-decks"), std::string::npos) << entry.name;
  }
  folder.Write("secret/5.jpg", "private");
  const struct {
    std::string link, target;
  } links[] = {
      {"Deck/normal/5.jpg", "secret/5.jpg"},  // a picture
      {"Deck/reversed", "secret"},            // a folder of them
  };
  for (const auto& row : links) {
    test::TempFolder copy;
    MakeDeck(copy);
    copy.Write("secret/5.jpg", "private");
    std::filesystem::remove_all(copy.Path(row.link));
    std::filesystem::create_symlink(copy.Path(row.target), copy.Path(row.link));
    deck.deck_folder = copy.Path("Deck/");
    EXPECT_THROW(DeckFileEntries(deck), AppError) << row.link;
  }
  // A FIFO in place of a picture is refused, not waited on.
  test::TempFolder fifo;
  MakeDeck(fifo);
  std::filesystem::remove(fifo.Path("Deck/normal/7.jpg"));
  ASSERT_EQ(::mkfifo(fifo.Path("Deck/normal/7.jpg").c_str(), 0600), 0);
  deck.deck_folder = fifo.Path("Deck/");
  EXPECT_THROW(DeckFileEntries(deck), AppError);
}

}  // namespace
}  // namespace sibylon
