#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/FolderListing.h"

namespace sibylon {
namespace {

using Names = std::vector<std::string>;

Names SortedByName(Names names) {
  SortByName(names);
  return names;
}

Names SortedWithoutCase(Names names) {
  SortWithoutCase(names);
  return names;
}

// The settings file keeps an index into the spread list, so a list of ASCII names must keep the
// byte order in which every earlier settings file was written.
TEST(NameOrderTest, AsciiNamesKeepTheirByteOrder) {
  const Names names = {"celtic",   "Celtic Cross", "Zodiac",        "Year Ahead",
                       "10 cards", "a-b",          "a b",           "A",
                       "",         "~tilde",       "Past, Present", "_x"};
  Names bytes = names;
  std::sort(bytes.begin(), bytes.end());
  EXPECT_EQ(SortedByName(names), bytes);
  for (const std::string& a : names) {
    for (const std::string& b : names) EXPECT_EQ(LessByName(a, b), a < b) << a << " | " << b;
  }
}

TEST(NameOrderTest, LettersWithDiacriticsSortBesideTheirBaseLetter) {
  struct Case {
    const char* what;
    Names names;
    Names sorted;
  };
  const Case cases[] = {
      {"Spanish",
       {"Tirada semanal", "Árbol de la vida", "Carta del día", "Encrucijada"},
       {"Árbol de la vida", "Carta del día", "Encrucijada", "Tirada semanal"}},
      {"French",
       {"Croix celtique", "Croix à cinq cartes", "Arbre de vie", "Écart", "Fer à cheval"},
       {"Arbre de vie", "Croix à cinq cartes", "Croix celtique", "Écart", "Fer à cheval"}},
      {"German",
       {"Übersicht", "Vier", "Tag", "Maß", "Masse"},
       {"Maß", "Masse", "Tag", "Übersicht", "Vier"}},
      // Ё and ё with Е and е, not before А and after я as their bytes would have them; capitals
      // before small letters as in ASCII.
      {"Russian",
       {"Жезл", "Ёлка", "Арка", "Ель", "ёж", "ель"},
       {"Арка", "Ёлка", "Ель", "Жезл", "ёж", "ель"}},
      // A capital with a diacritic stays a capital: before every small letter, as "E" is.
      {"case", {"apple", "Éclair", "Zebra", "éclair"}, {"Éclair", "Zebra", "apple", "éclair"}},
      // Equal but for the diacritic: the plain letter first, then by the bytes.
      {"ties", {"Resume", "Résumé", "Résume", "Resumé"}, {"Resume", "Resumé", "Résume", "Résumé"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SortedByName(c.names), c.sorted);
    for (std::size_t i = 0; i + 1 < c.sorted.size(); ++i) {
      EXPECT_TRUE(LessByName(c.sorted[i], c.sorted[i + 1])) << c.sorted[i];
      EXPECT_FALSE(LessByName(c.sorted[i + 1], c.sorted[i])) << c.sorted[i];
    }
  }
}

// The lists of description sets, decks and saved readings: ASCII order without case as before
// (names equal but for case keep their order), and diacritics and Cyrillic case folded.
TEST(NameOrderTest, ListsWithoutCaseFoldDiacriticsAndCyrillicCase) {
  EXPECT_EQ(SortedWithoutCase({"b", "B", "a", "C", "A"}), (Names{"a", "A", "b", "B", "C"}));
  EXPECT_EQ(SortedWithoutCase({"Fable", "Élan", "eclair", "Zoo"}),
            (Names{"eclair", "Élan", "Fable", "Zoo"}));
  EXPECT_EQ(SortedWithoutCase({"русский", "Ёлка", "Русский полный", "Custom"}),
            (Names{"Custom", "Ёлка", "русский", "Русский полный"}));
  EXPECT_TRUE(LessWithoutCase("Élan", "Fable"));
  EXPECT_FALSE(LessWithoutCase("Fable", "Élan"));
  EXPECT_TRUE(LessWithoutCase("apple", "Banana"));
}

}  // namespace
}  // namespace sibylon
