#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>

#include "base/AppError.h"
#include "base/FolderListing.h"
#include "base/TempFileName.h"
#include "deckimport/DeckFolders.h"
#include "deckimport/DeckInfo.h"
#include "reading/DeckList.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(DeckFoldersTest, DeckNamesAreCleanedAsFileNames) {
  const struct {
    std::string typed;
    std::string clean;
  } cases[] = {
      {"Moon Garden", "Moon Garden"},
      {"  Moon: Garden?  ", "Moon Garden"},
      {"a/b\\c|d^e*f<g>h\"i", "abcdefghi"},
      {"[Bracketed]", "Bracketed"},  // the deck list would show it without them
      {"..", ""},
      {".hidden", "hidden"},
      {". . x", "x"},
      {"tab\there", "tabhere"},
      {"Колода Луны", "Колода Луны"},
      {"///", ""},
      {std::string(120, 'x'), std::string(100, 'x')},
      // Never cut inside a character: 99 bytes, then a two-byte letter that would end at 101.
      {std::string(99, 'x') + "Ж", std::string(99, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanDeckName(c.typed), c.clean) << c.typed;
}

TEST(DeckFoldersTest, TheImportFolderIsListedNowhereAndInstalledWhole) {
  test::TempFolder app;
  const std::string cards = app.Path("cards/");
  app.Write("cards/Celestine/normal/1.jpg", "old");
  const std::string folder = MakeImportFolder(cards, "Moon.Garden");
  WriteNewFile(folder + "normal/1.jpg", "new");
  EXPECT_TRUE(IsTempFileName(std::filesystem::path(folder).parent_path().filename().string()));
  EXPECT_EQ(DeckListFromFolders(ListSubfolders(cards)), std::vector<std::string>{"Celestine"});

  InstallDeck(folder, cards, "Moon.Garden", std::nullopt);
  EXPECT_EQ(Entries(cards), (std::set<std::string>{"Celestine", "Moon.Garden"}));
  EXPECT_EQ(app.Read("cards/Moon.Garden/normal/1.jpg"), "new");
  EXPECT_TRUE(std::filesystem::is_directory(cards + "Moon.Garden/reversed"));
  EXPECT_TRUE(std::filesystem::is_directory(cards + "Moon.Garden/blank"));

  // A second import of the same name without the question's answer never replaces it.
  const std::string again = MakeImportFolder(cards, "Moon.Garden");
  EXPECT_THROW(InstallDeck(again, cards, "Moon.Garden", std::nullopt), AppError);
  EXPECT_EQ(app.Read("cards/Moon.Garden/normal/1.jpg"), "new");
}

TEST(DeckFoldersTest, AReplacedDeckGivesWayWhole) {
  test::TempFolder app;
  const std::string cards = app.Path("cards/");
  app.Write("cards/Celestine/normal/1.jpg", "old");
  app.Write("cards/Celestine/normal/2.jpg", "old");
  const std::string folder = MakeImportFolder(cards, "celestine");
  WriteNewFile(folder + "normal/1.jpg", "new");
  EXPECT_EQ(ExistingDeck(cards, "celestine"), "Celestine");  // as the deck list selects it
  EXPECT_EQ(ExistingDeck(cards, "Other"), std::nullopt);

  InstallDeck(folder, cards, "celestine", "Celestine");
  // The new deck under the new spelling, nothing of the old one, no temporary folder.
  EXPECT_EQ(Entries(cards), std::set<std::string>{"celestine"});
  EXPECT_EQ(app.Read("cards/celestine/normal/1.jpg"), "new");
  EXPECT_FALSE(std::filesystem::exists(cards + "celestine/normal/2.jpg"));
}

TEST(DeckFoldersTest, RemovingADeck) {
  test::TempFolder app;
  const std::string cards = app.Path("cards/");
  app.Write("cards/Celestine/normal/1.jpg", "x");
  app.Write("cards/Other/normal/1.jpg", "x");
  std::filesystem::create_directory_symlink(cards + "Other", cards + "Celestine/link");
  EXPECT_EQ(RemoveDeckFolder(cards, "Celestine"), 0);
  EXPECT_EQ(Entries(cards), std::set<std::string>{"Other"});
  EXPECT_EQ(app.Read("cards/Other/normal/1.jpg"), "x");  // a link inside is not followed
  EXPECT_EQ(RemoveDeckFolder(cards, "Missing"), ENOENT);
  EXPECT_EQ(Entries(cards), std::set<std::string>{"Other"});
}

// An import that an earlier run did not finish is removed at the next start, with its files; an
// import of this run is not, nor a user's hidden folder.
TEST(DeckFoldersTest, UnfinishedImportsOfEarlierRunsAreRemoved) {
  test::TempFolder app;
  const std::string cards = app.Path("cards/");
  app.Write("cards/.hidden/x.jpg", "x");
  const std::string earlier = MakeImportFolder(cards, "Earlier");
  WriteNewFile(earlier + "normal/1.jpg", "x");
  const auto started = std::chrono::system_clock::now() + std::chrono::seconds(1);
  const std::string later = cards + ".Later.sibylon-tmp-Ab12Cd";
  ::mkdir(later.c_str(), 0777);
  const timespec future[2] = {{std::time(nullptr) + 60, 0}, {std::time(nullptr) + 60, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, later.c_str(), future, 0), 0);

  RemoveTempFolderLeftovers(cards, started);
  EXPECT_EQ(Entries(cards), (std::set<std::string>{".hidden", ".Later.sibylon-tmp-Ab12Cd"}));
}

TEST(DeckFoldersTest, TheDeckInfoFile) {
  DeckInfo info{"Moon Garden", "A. Painter\nand friends", "CC-BY-SA-4.0", "/home/me/decks/moon",
                ""};
  const std::string text = DeckInfoText(info);
  EXPECT_EQ(text,
            "name=Moon Garden\r\nauthor=A. Painter and friends\r\nlicense=CC-BY-SA-4.0\r\n"
            "source=/home/me/decks/moon\r\n");
  info.author = "A. Painter and friends";
  EXPECT_EQ(ParseDeckInfo(text), info);
  // How the deck's faces are numbered, when it is known.
  info.numbering = NumberingText(DeckNumbering::kJusticeEight);
  EXPECT_EQ(DeckInfoText(info).substr(text.size()), "numbering=justice-eight\r\n");
  EXPECT_EQ(NumberingOf(ParseDeckInfo(DeckInfoText(info))), DeckNumbering::kJusticeEight);
  EXPECT_EQ(NumberingOf(ParseDeckInfo(text)), DeckNumbering::kProgram);
  EXPECT_EQ(NumberingOf(std::nullopt), DeckNumbering::kProgram);
  // Values may hold "="; unknown keys and lines without "=" are passed over.
  const DeckInfo read = ParseDeckInfo("version=2\nauthor = A=B \njunk\nlicense=\n");
  EXPECT_EQ(read.author, "A=B");
  EXPECT_TRUE(read.license.empty());
  EXPECT_TRUE(read.name.empty());

  test::TempFolder deck;
  EXPECT_EQ(ReadDeckInfo(deck.Root()), std::nullopt);
  deck.Write(kDeckInfoFile, "name=X\r\n");
  EXPECT_EQ(ReadDeckInfo(deck.Root())->name, "X");
}

// A deck's licensing: its identifier, copyright notice, credit line and licence files, each on a
// line of its own after what older versions wrote; an older version's file reads as it did.
TEST(DeckFoldersTest, TheDeckInfoKeepsTheDecksLicensing) {
  DeckInfo info{"Aquatic Tarot", "Andreas Schröter", "CC-BY-NC-SA-3.0", "", "strength-eight"};
  info.identifier = "org.example/deck/aquatic";
  info.copyright = "© 1995-2010 Andreas Schröter";
  info.attribution = "\"Aquatic Tarot\" by Andreas Schröter";
  info.license_files = {"LICENSE", "names/LICENSE.de"};
  const std::string text = DeckInfoText(info);
  EXPECT_EQ(
      text,
      "name=Aquatic Tarot\r\nauthor=Andreas Schröter\r\nlicense=CC-BY-NC-SA-3.0\r\nsource=\r\n"
      "numbering=strength-eight\r\nidentifier=org.example/deck/aquatic\r\n"
      "copyright=© 1995-2010 Andreas Schröter\r\n"
      "attribution=\"Aquatic Tarot\" by Andreas Schröter\r\n"
      "license_file=LICENSE\r\nlicense_file=names/LICENSE.de\r\n");
  EXPECT_EQ(ParseDeckInfo(text), info);
  // Only so many licence files are kept.
  info.license_files.assign(kMaxLicenseFiles + 5, "LICENSE");
  EXPECT_EQ(ParseDeckInfo(DeckInfoText(info)).license_files.size(), kMaxLicenseFiles);
}

// Where a deck was imported from is kept beside the settings, one line per deck; an empty source
// removes the deck's line.
TEST(DeckFoldersTest, TheDecksSourcesAreKeptApart) {
  test::TempFolder xfiles;
  const std::string file = xfiles.Path(kDeckSourcesFile);
  EXPECT_EQ(DeckSourceOf(file, "Moon"), "");  // no file yet
  RecordDeckSource(file, "Moon", "/home/me/decks/moon");
  RecordDeckSource(file, "Moon Garden", "/home/me/moon garden.tarotdeck");
  RecordDeckSource(file, "Moon", "/media/usb/moon\nagain");
  EXPECT_EQ(xfiles.Read(kDeckSourcesFile),
            "Moon Garden\t/home/me/moon garden.tarotdeck\r\nMoon\t/media/usb/moon again\r\n");
  EXPECT_EQ(DeckSourceOf(file, "Moon"), "/media/usb/moon again");
  EXPECT_EQ(DeckSourceOf(file, "Moo"), "");
  RecordDeckSource(file, "Moon", "");
  EXPECT_EQ(DeckSourceOf(file, "Moon"), "");
  EXPECT_EQ(DeckSourceOf(file, "Moon Garden"), "/home/me/moon garden.tarotdeck");
}

// A deck's description may claim anything: every value is cut to a few hundred bytes (never
// inside a UTF-8 character) when it is written and when it is read, and a huge file written by
// an older version is read only as far as its start.
TEST(DeckFoldersTest, DeckInfoValuesStaySmall) {
  const std::string huge(2 * 1024 * 1024, 'x');
  DeckInfo info{huge, "Ж" + huge, "CC0", "/somewhere", ""};
  const std::string text = DeckInfoText(info);
  EXPECT_LT(text.size(), 4 * kMaxDeckInfoValue);
  const DeckInfo read = ParseDeckInfo(text);
  EXPECT_EQ(read.name, std::string(kMaxDeckInfoValue, 'x'));
  EXPECT_EQ(read.author, "Ж" + std::string(kMaxDeckInfoValue - 2, 'x'));
  EXPECT_EQ(CutUtf8("ЖЖ", 3), "Ж");  // the second letter does not fit whole

  test::TempFolder deck;
  deck.Write(kDeckInfoFile, "name=" + huge + "\r\nauthor=Late\r\n");
  const std::optional<DeckInfo> old = ReadDeckInfo(deck.Root());
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(old->name.size(), kMaxDeckInfoValue);
  EXPECT_TRUE(old->author.empty());  // beyond the part read
}

}  // namespace
}  // namespace sibylon
