#include <gtest/gtest.h>

#include "deck/CardSearch.h"

namespace sibylon {
namespace {

std::vector<int> Range(int first, int last) {
  std::vector<int> cards;
  for (int card = first; card <= last; ++card) cards.push_back(card);
  return cards;
}

CardTitleList Titles() {
  TitleSet set = InitialTitleSet();
  const char* majors[] = {"",
                          "The Magician",
                          "The High Priestess",
                          "The Empress",
                          "The Emperor",
                          "The Hierophant",
                          "The Lovers",
                          "The Chariot",
                          "Justice",
                          "The Hermit",
                          "The Wheel of Fortune",
                          "Strength",
                          "The Hanged Man",
                          "Death",
                          "Temperance",
                          "The Devil",
                          "The Tower",
                          "The Star",
                          "The Moon",
                          "The Sun",
                          "Judgement",
                          "The Fool",
                          "The World"};
  for (int card = 1; card <= 22; ++card) set[static_cast<std::size_t>(card)] = majors[card];
  set[0] = "Blank Card";
  set[23] = "Wands";
  set[24] = "Cups";
  set[25] = "Swords";
  set[26] = "Coins";
  set[37] = "Page";
  set[38] = "Knight";
  set[39] = "Queen";
  set[40] = "King";
  return ComposeCardTitleList(set);
}

// A number means what the deck prints: the traditional order (the Fool 0, the World 21, VIII as
// the deck has it) or the program's own numbers; a number also finds the suit cards of its rank,
// and the card that carries it comes first.
TEST(CardSearchTest, NumbersMeanWhatTheDeckPrints) {
  const std::vector<int> all = Range(0, 78);
  const CardSearch strength(Titles(), DeckNumbering::kStrengthEight);
  const CardSearch justice(Titles(), DeckNumbering::kJusticeEight);
  const CardSearch program(Titles(), DeckNumbering::kProgram);
  const struct {
    const CardSearch* search;
    const char* typed;
    std::vector<int> found;
  } cases[] = {
      {&strength, "0", {21}},
      {&strength, "21", {22}},
      {&strength, "8", {11, 30, 44, 58, 72}},
      {&strength, "VIII", {11, 30, 44, 58, 72}},
      {&strength, "xi", {8, 33, 47, 61, 75}},
      {&justice, "8", {8, 30, 44, 58, 72}},
      {&justice, "11", {11, 33, 47, 61, 75}},
      {&strength, "30", {}},
      {&program, "0", {0}},
      {&program, "21", {21}},
      {&program, "30", {30}},
      {&program, "12", {12, 34, 48, 62, 76}},
      {&strength, "2 cups", {38}},
      {&strength, "ii cups", {38}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.search->Find(c.typed, all), c.found) << c.typed;
}

// A suit is found by every name it goes by, in English and Russian; a trump by its alternatives;
// the deck's own names and other texts given are found too; only offered cards are found.
TEST(CardSearchTest, NamesTheCardsGoBy) {
  CardSearch::PerCard more;
  more[11].push_back("Lust");
  more[76].push_back("Warrior of Stones");
  more[21].push_back("Шут");
  const CardSearch search(Titles(), DeckNumbering::kStrengthEight, more);
  const std::vector<int> all = Range(0, 78);
  for (const char* coins : {"pentacles", "coins", "disks", "Пентакли", "монеты"}) {
    EXPECT_EQ(search.Find(coins, all), Range(65, 78)) << coins;
  }
  EXPECT_EQ(search.Find("rods", all), Range(23, 36));
  EXPECT_EQ(search.Find("chalices", all), Range(37, 50));
  EXPECT_EQ(search.Find("adjustment", all), std::vector<int>{8});
  EXPECT_EQ(search.Find("LUST", all), std::vector<int>{11});
  EXPECT_EQ(search.Find("warrior stones", all), std::vector<int>{76});
  EXPECT_EQ(search.Find("knave cups", all), std::vector<int>{47});
  EXPECT_EQ(search.Find("шут", all), std::vector<int>{21});
  EXPECT_EQ(search.Find("ace cups", all), std::vector<int>{37});
  EXPECT_EQ(search.Find("no such card", all), std::vector<int>{});
  EXPECT_EQ(search.Find("coins", {1, 65, 70}), (std::vector<int>{65, 70}));
  EXPECT_EQ(RomanNumeral("XXI"), 21);
  EXPECT_EQ(RomanNumeral("iiii"), -1);
  EXPECT_EQ(RomanNumeral("xxiii"), -1);
}

}  // namespace
}  // namespace sibylon
