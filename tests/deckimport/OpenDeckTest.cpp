// The open deck layout, versions 1.0 and 2.0: manifests of the conformance corpus
// (tests/fixtures/open-decks) and small decks made here, the layout's rules for choosing each
// card's picture and the card back, the deck's own names in both shapes of name files, and the
// bounds on what a TOML file may be.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "deckimport/DeckMapping.h"
#include "deckimport/DeckScan.h"
#include "deckimport/OpenDeckToml.h"

namespace sibylon {
namespace {

constexpr auto kStrength = TrumpOrder::kStrengthEight;
constexpr auto kJustice = TrumpOrder::kJusticeEight;

using Texts = std::map<std::string, std::string>;

std::string Fixture(const std::string& deck) {
  return ReadFileBytes(std::string(SIBYLON_FIXTURES) + "/open-decks/" + deck + "/deck.toml");
}

DeckScan Recognise(const std::vector<std::string>& files, const Texts& texts,
                   const std::vector<std::string>& languages = {"en"},
                   const std::vector<std::string>& extensions = {}) {
  ScanOptions options;
  options.languages = languages;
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

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The 78 pictures of a deck under `root`, as the layout names them.
std::vector<std::string> CardFiles(const std::string& root, const std::string& extension) {
  std::vector<std::string> files;
  for (int slot = 0; slot < 22; ++slot) {
    files.push_back(root + "major_arcana/" + Two(slot) + "." + extension);
  }
  for (const char* suit : {"wands", "cups", "swords", "pentacles"}) {
    for (int rank = 1; rank <= 14; ++rank) {
      files.push_back(root + "minor_arcana/" + suit + "/" + OpenDeckRankName(rank) + "." +
                      extension);
    }
  }
  return files;
}

std::vector<std::string> Plus(std::vector<std::string> files,
                              const std::vector<std::string>& more) {
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

std::string Picture(const DeckMapping& mapping, int card) {
  return mapping.cards[static_cast<std::size_t>(card)].picture;
}

// The corpus's manifests: each is read, its cards found, and nothing in it that this program does
// not use stops the import.
TEST(OpenDeckTest, TheCorpusManifests) {
  // Layout 1.0 remapping its trumps: Justice is its VIII, the card back is named by its variant.
  {
    const std::vector<std::string> files =
        Plus(CardFiles("h1200/", "png"), {"deck.toml", "card_backs/classic.png"});
    const DeckScan scan = Recognise(files, {{"deck.toml", Fixture("aliased-deck")}});
    EXPECT_EQ(scan.layout, DeckLayout::kOpenDeck);
    EXPECT_EQ(scan.info.name, "Aliased Deck");
    EXPECT_EQ(scan.schema_version, "1.0");
    EXPECT_EQ(scan.order, kJustice);
    EXPECT_EQ(scan.back, "card_backs/classic.png");
    EXPECT_TRUE(scan.problems.empty());
    // Its aliases are the deck's own words for its suits and courts.
    const DeckMapping mapping = MapDeck(scan, kJustice);
    EXPECT_EQ(mapping.MissingCount(), 0);
    EXPECT_EQ(mapping.cards[23].deck_name, "Ace of Staves");
    EXPECT_EQ(mapping.cards[33].deck_name, "Princess of Staves");
    EXPECT_EQ(mapping.cards[76].deck_name, "Prince of Disks");
    EXPECT_EQ(mapping.cards[37].deck_name, "");  // the deck says nothing of its cups
  }
  // Layout 1.0 leaving two court cards out.
  {
    std::vector<std::string> files = Plus(CardFiles("h750/", "jpg"), {"deck.toml"});
    std::erase(files, "h750/minor_arcana/pentacles/page.jpg");
    std::erase(files, "h750/minor_arcana/pentacles/knight.jpg");
    const DeckScan scan = Recognise(files, {{"deck.toml", Fixture("excluded-deck")}});
    const DeckMapping mapping = MapDeck(scan, kStrength);
    EXPECT_EQ(mapping.MissingCount(), 2);
    EXPECT_TRUE(mapping.cards[75].excluded);
    EXPECT_TRUE(mapping.cards[76].excluded);
    EXPECT_FALSE(mapping.cards[74].excluded);
  }
  // Keys and tables of a later version are passed over.
  {
    const DeckScan scan = Recognise(Plus(CardFiles("h1200/", "webp"), {"deck.toml"}),
                                    {{"deck.toml", Fixture("unknown-keys-deck")}});
    EXPECT_TRUE(scan.problems.empty());
    EXPECT_EQ(scan.info.name, "Unknown Keys Deck");
    EXPECT_EQ(MapDeck(scan, kStrength).MissingCount(), 0);
  }
  // Layout 2.0: the default design names a back the deck has no picture for, so the first design
  // there is takes its place; the deck's icon is no card.
  {
    const DeckScan scan = Recognise(
        Plus(CardFiles("h1200/", "png"), {"deck.toml", "card_backs/modern.webp", "icon.png"}),
        {{"deck.toml", Fixture("backs-valid")}});
    EXPECT_EQ(scan.schema_version, "2.0");
    EXPECT_EQ(scan.back, "card_backs/modern.webp");
    EXPECT_EQ(scan.unused, std::vector<std::string>{"icon.png"});
    const DeckScan minimal = Recognise(Plus(CardFiles("h1200/", "png"), {"deck.toml"}),
                                       {{"deck.toml", Fixture("images-valid")}});
    EXPECT_EQ(minimal.info.name, "Good Images");
    EXPECT_EQ(MapDeck(minimal, kStrength).MissingCount(), 0);
  }
}

// A 2.0 deck says which trump is its VIII only in its names: a deck in the Marseille order files
// Justice's picture at 08 and names it so, and the order is taken from there.
TEST(OpenDeckTest, TheNamesOfA20DeckStateItsTrumpOrder) {
  const std::string manifest = "[deck]\nschema_version = \"2.0\"\nname = \"M\"\nversion = \"1\"\n";
  const std::vector<std::string> files =
      Plus(CardFiles("h1200/", "png"), {"deck.toml", "names/fr.toml", "names/en.toml"});
  const struct {
    const char* names;
    std::optional<TrumpOrder> order;
  } cases[] = {
      {"[name.card.major_arcana]\n08 = \"Justice\"\n11 = \"Strength\"\n", kJustice},
      {"[name.card.major_arcana]\n08 = \"Strength\"\n", kStrength},
      {"[name.card.major_arcana]\n11 = \"Justice\"\n", kStrength},
      {"[name.card.major_arcana]\n08 = \"Adjustment\"\n11 = \"Lust\"\n", kJustice},
      {"[name.card.major_arcana]\n00 = \"The Fool\"\n", std::nullopt},
      // 1.0's shape has no meaning in a 2.0 deck.
      {"[major_arcana]\n08 = \"Justice\"\n", std::nullopt},
  };
  for (const auto& c : cases) {
    const DeckScan scan = Recognise(
        files, {{"deck.toml", manifest}, {"names/en.toml", c.names}, {"names/fr.toml", ""}});
    EXPECT_EQ(scan.order, c.order) << c.names;
  }
  // Another language's names say it as well: French names the cards of a Marseille deck.
  const DeckScan french = Recognise(
      files,
      {{"deck.toml", manifest},
       {"names/en.toml", ""},
       {"names/fr.toml", "[name.card.major_arcana]\n08 = \"La Justice\"\n11 = \"La Force\"\n"}});
  EXPECT_EQ(french.order, kJustice);
  const DeckMapping mapping = MapDeck(french, *french.order);
  EXPECT_EQ(Picture(mapping, 8), "h1200/major_arcana/08.png");
  EXPECT_EQ(mapping.cards[8].deck_name, "La Justice");  // no English name: another is shown
}

// The names of a 2.0 deck: its own for a card, else composed from its suits' and ranks' names by
// its template; a language's file first, then its shorter tag, then deck.toml.
TEST(OpenDeckTest, TheDecksOwnNames) {
  const Texts texts = {
      {"deck.toml",
       "[deck]\nschema_version = \"2.0\"\nname = \"T\"\nversion = \"1\"\n"
       "[cards.\"major_arcana.00\"]\nname = \"Le Mat\"\n"
       "[suits.swords]\nname = \"Epee\"\nname_template = \"{rank} d'{suit}\"\n"
       "[minor_arcana]\nname_template = \"{rank} de {suit}\"\n"},
      {"names/en.toml",
       "[name.card.major_arcana]\n01 = \"The Juggler\"\n"
       "[name.card.minor_arcana]\nname_template = \"{rank} of the {suit}\"\n"
       "[name.card.minor_arcana.cups]\nace = \"The Ace of Cups\"\n"
       "[name.suit]\nwands = \"Torches\"\n[name.rank]\nknight = \"Warrior\"\n"},
      {"names/en-GB.toml", "[name.card.major_arcana]\n01 = \"The Mountebank\"\n"},
  };
  const std::vector<std::string> files =
      Plus(CardFiles("h750/", "png"), {"deck.toml", "names/en.toml", "names/en-GB.toml"});
  const DeckMapping mapping = MapDeck(Recognise(files, texts, {"en-GB"}), kStrength);
  auto name = [&](int card) { return mapping.cards[static_cast<std::size_t>(card)].deck_name; };
  EXPECT_EQ(name(1), "The Mountebank");       // en-GB
  EXPECT_EQ(name(21), "Le Mat");              // deck.toml, the last layer
  EXPECT_EQ(name(37), "The Ace of Cups");     // the card's own
  EXPECT_EQ(name(23), "Ace of the Torches");  // composed in en's own words
  EXPECT_EQ(name(34), "Warrior of the Torches");
  EXPECT_EQ(name(51), "Ace of the Swords");  // en's template with the canonical suit name
  // Without a language the deck has, deck.toml's own grammar and words.
  const DeckMapping deck_words = MapDeck(Recognise(files, texts, {"zz"}), kStrength);
  // (English is the last resort of the names shown; the deck's own words are kept apart.)
  const DeckScan scan = Recognise(files, texts, {"zz"});
  const auto own = scan.names_by_language.find("deck");
  ASSERT_NE(own, scan.names_by_language.end());
  std::map<int, std::string> by_card;
  for (const auto& [card, text] : own->second) by_card[PlaceCard(card, kStrength)] = text;
  EXPECT_EQ(by_card[21], "Le Mat");
  EXPECT_EQ(by_card[51], "Ace d'Epee");
  EXPECT_EQ(by_card[23], "Ace de Wands");
  EXPECT_EQ(deck_words.cards[1].deck_name, "The Juggler");
  EXPECT_EQ(scan.names_by_language.count("en-GB"), 1u);
  EXPECT_EQ(scan.names_by_language.count("en"), 1u);
}

// Each card's picture: an explicit path first, else by the extension chain (png, webp, avif,
// jpeg) in the best folder, stems compared without case; a format that cannot be decoded is
// passed over, a variant is no default, and an unknown extension is no picture.
TEST(OpenDeckTest, EachCardsPictureIsChosenByTheLayoutsRules) {
  const std::vector<std::string> files = {
      "deck.toml",
      "h1200/major_arcana/00.jpg",
      "h1200/major_arcana/00.webp",
      "h1200/major_arcana/00.png",
      "h1200/major_arcana/01.avif",
      "h1200/major_arcana/01.JPEG",
      "h1200/major_arcana/02.TIFF",
      "h1200/major_arcana/06.two_women.png",
      "h1200/major_arcana/06.png",
      "h1200/major_arcana/07.two.png",
      "h1200/minor_arcana/CUPS/ACE.PNG",
      "art/the-star.png",
      "h1200/card_backs/night.png",
      "card_backs/night.png",
      "card_backs/day.png",
  };
  const Texts texts = {
      {"deck.toml",
       "[deck]\nschema_version = \"2.0\"\nname = \"R\"\nversion = \"1\"\n"
       "[cards.\"major_arcana.17\"]\nimage = \"art/the-star.png\"\n"
       "[cards.\"major_arcana.07\"]\ndefault_variant = \"two\"\n"
       "[cards.\"major_arcana.18\"]\nimage = \"../../etc/passwd\"\n"
       "[card_backs]\ndefault = \"night\"\n"},
  };
  const DeckScan scan = Recognise(files, texts, {"en"}, {"png", "webp", "jpg", "jpeg"});
  const DeckMapping mapping = MapDeck(scan, kStrength);
  EXPECT_EQ(Picture(mapping, 21), "h1200/major_arcana/00.png");
  EXPECT_EQ(Picture(mapping, 1), "h1200/major_arcana/01.JPEG");  // no AVIF decoder here
  EXPECT_EQ(Picture(mapping, 2), "");
  EXPECT_EQ(Picture(mapping, 6), "h1200/major_arcana/06.png");
  EXPECT_EQ(Picture(mapping, 7), "h1200/major_arcana/07.two.png");
  EXPECT_EQ(Picture(mapping, 37), "h1200/minor_arcana/CUPS/ACE.PNG");
  EXPECT_EQ(Picture(mapping, 17), "art/the-star.png");
  EXPECT_EQ(Picture(mapping, 18), "");                 // a path out of the deck is never followed
  EXPECT_EQ(scan.back, "h1200/card_backs/night.png");  // a sized back before the top-level one
  EXPECT_EQ(Picture(MapDeck(Recognise(files, texts), kStrength), 1),
            "h1200/major_arcana/01.avif");  // where AVIF can be decoded
}

// A deck file that is no TOML a deck has (huge, nested without end, a key of thousands of
// parts, which once ended the program) is named as a problem and the deck still read.
TEST(OpenDeckTest, OversizedOrDeepTomlIsRefusedWithItsReason) {
  std::string dotted = "a";
  for (int part = 1; part < 40000; ++part) dotted += ".a";
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {dotted + " = 1\n", "a key of more than 64 parts"},
      {"[" + dotted + "]\n", "a key of more than 64 parts"},
      {"x = " + std::string(40, '[') + std::string(40, ']') + "\n", "nested more than 32 deep"},
      {"x = " + std::string(40, '{') + "\n", "nested more than 32 deep"},
      {"x = \"" + std::string(kMaxTomlBytes, 'x') + "\"\n", "larger than 1 MB; no deck file is"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TomlShapeProblem(c.text), c.reason);
    const DeckScan scan = Recognise(Plus(CardFiles("", "png"), {"deck.toml", "names/en.toml"}),
                                    {{"deck.toml", c.text}, {"names/en.toml", c.text}});
    ASSERT_EQ(scan.problems.size(), 2u);
    EXPECT_EQ(scan.problems[0].Text(), "deck.toml: " + std::string(c.reason));
    EXPECT_EQ(MapDeck(scan, kStrength).MissingCount(), 0);
  }
  // What a deck file holds passes: dots, brackets and braces in strings and comments, floats and
  // dates, long arrays, multi-line strings.
  std::string legal =
      "# a.b.c.d [[[[ {{{{\n[deck]\nname = \"A.B.C [x] {y}\"\nd = 'x.y.z'\n"
      "m = \"\"\"\n. . . [[[[\n\"\"\"\nratio = 0.5789\ndate = 1909-12-01\n"
      "[cards.\"minor_arcana.wands.ace\"]\nname = \"x\"\n";
  legal += "list = [";
  for (int i = 0; i < 200; ++i) legal += "1.5, ";
  legal += "]\n";
  EXPECT_EQ(TomlShapeProblem(legal), "");
  TomlProblem problem;
  EXPECT_EQ(ReadDeckManifest(legal, problem).info.name, "A.B.C [x] {y}");
  EXPECT_EQ(problem.message, "");
  // Values are cut as deck-info values are.
  const OpenDeckManifest manifest =
      ReadDeckManifest("[deck]\nname = \"" + std::string(100000, 'n') + "\"\n", problem);
  EXPECT_EQ(manifest.info.name.size(), kMaxDeckInfoValue);
}

TEST(OpenDeckTest, PathsAndIds) {
  for (const char* inside : {"a.png", "card_backs/x.png", "h1200/major_arcana/00.png"}) {
    EXPECT_TRUE(IsInsideDeckPath(inside)) << inside;
  }
  for (const char* outside :
       {"", "/etc/passwd", "../x.png", "a/../../x", "a//b", "./a", "C:/x", "a\\b", "a/"}) {
    EXPECT_FALSE(IsInsideDeckPath(outside)) << outside;
  }
  EXPECT_EQ(ParseCanonicalId("major_arcana.08").slot, 8);
  EXPECT_EQ(ParseCanonicalId("minor_arcana.cups.queen").suit, 1);
  EXPECT_EQ(ParseCanonicalId("minor_arcana.cups.queen").rank, 13);
  for (const char* no_card : {"major_arcana.8", "major_arcana.22", "minor_arcana.stars.ace",
                              "minor_arcana.cups", "major_arcana.happy_squirrel"}) {
    EXPECT_FALSE(ParseCanonicalId(no_card).Valid()) << no_card;
  }
  EXPECT_EQ(CanonicalMajorId(8), "major_arcana.08");
  EXPECT_EQ(CanonicalMinorId(3, 11), "minor_arcana.pentacles.page");
  EXPECT_EQ(TomlString("a\"b\\c\nd\x01\xff"), "\"a\\\"b\\\\c\\u000Ad\\u0001\\uFFFD\"");
}

}  // namespace
}  // namespace sibylon
