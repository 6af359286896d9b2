#include <gtest/gtest.h>

#include "deckimport/DeckNames.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

// A minor arcanum's name is the deck's own, else composed from one layer's template and words;
// a minor the deck says nothing about has no name, a major only its own.
TEST(DeckNamesTest, NamesAreComposedFromOneLayer) {
  NameLayer file;
  file.ranks[12] = "Warrior";
  file.suits[0] = "Torches";
  file.minors[{1, 1}] = "The Ace of Cups";
  NameLayer manifest;
  manifest.name_template = "{rank} de {suit}";
  manifest.suits[2] = "Epee";
  manifest.suit_templates[2] = "{rank} d'{suit}";
  manifest.majors[0] = "Le Mat";
  const SlotNames names = ResolveSlotNames({&file, &manifest});
  EXPECT_EQ(names.majors[0], "Le Mat");
  EXPECT_EQ(names.majors[1], "");
  EXPECT_EQ(names.minors[1][1], "The Ace of Cups");
  // The first layer with a template is deck.toml's: its words, not the file's, join.
  EXPECT_EQ(names.minors[0][12], "Knight de Wands");
  EXPECT_EQ(names.minors[2][1], "Ace d'Epee");
  // Without a template anywhere, the built-in one joins the first words there are.
  const SlotNames plain = ResolveSlotNames({&file});
  EXPECT_EQ(plain.minors[0][12], "Warrior of Torches");
  EXPECT_EQ(plain.minors[0][1], "Ace of Torches");
  EXPECT_EQ(plain.minors[3][12], "Warrior of Pentacles");
  EXPECT_EQ(plain.minors[3][1], "");  // nothing said of this card's suit or rank
  // Braces the template does not know stay as they are.
  NameLayer odd;
  odd.name_template = "{rank}/{suit}/{other}";
  EXPECT_EQ(ResolveSlotNames({&odd}).minors[1][13], "Queen/Cups/{other}");
}

TEST(DeckNamesTest, TheCardNamesFileAndWhoReadsIt) {
  std::map<std::string, CardNames> names;
  names["en"][8] = "Justice";
  names["en"][11] = "Strength";
  names["pt-BR"][8] = "A Justiça";
  names["pt"][11] = "A Força";
  names["deck"][21] = "Le Mat\nthe fool";
  names["../x"][1] = "no section";
  const std::string text = CardNamesText(names);
  EXPECT_EQ(text,
            "[deck]\r\n21=Le Mat the fool\r\n[en]\r\n8=Justice\r\n11=Strength\r\n[pt]\r\n"
            "11=A Força\r\n[pt-BR]\r\n8=A Justiça\r\n");
  const std::map<std::string, CardNames> read =
      ParseCardNames(text + "[bad tag]\r\n1=x\r\n99=y\r\n");
  EXPECT_EQ(read.size(), 4u);
  EXPECT_EQ(read.at("deck")[21], "Le Mat the fool");

  // Per card: the language wanted, its shorter tag, the deck's own words, English, any other.
  const CardNames brazil = CardNamesFor(read, {"PT-br"});
  EXPECT_EQ(brazil[8], "A Justiça");
  EXPECT_EQ(brazil[11], "A Força");
  EXPECT_EQ(brazil[21], "Le Mat the fool");
  const CardNames english = CardNamesFor(read, {"ru"});
  EXPECT_EQ(english[8], "Justice");
  EXPECT_EQ(english[1], "");

  test::TempFolder deck;
  EXPECT_TRUE(ReadDeckCardNames(deck.Root()).empty());
  deck.Write(kCardNamesFile, text);
  EXPECT_EQ(ReadDeckCardNames(deck.Root()).at("en")[11], "Strength");
}

}  // namespace
}  // namespace sibylon
