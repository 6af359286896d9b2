#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FolderListing.h"

namespace sibylon {
namespace {

using Names = std::vector<std::string>;

Names SortedWithoutCase(Names names) {
  SortWithoutCase(names);
  return names;
}

// The settings file keeps an index into the spread list, so a list of ASCII names keeps the order
// in which every earlier settings file was written: ASCII without case, names equal but for case
// in the order given (the folder listing's byte order).
TEST(NameOrderTest, AsciiNamesKeepTheirOrderWithoutCase) {
  EXPECT_EQ(SortedWithoutCase({"b", "B", "a", "C", "A"}), (Names{"a", "A", "b", "B", "C"}));
  EXPECT_EQ(SortedWithoutCase({"Zodiac", "celtic", "Celtic Cross", "10 cards", "_x", "~tilde"}),
            (Names{"10 cards", "_x", "celtic", "Celtic Cross", "Zodiac", "~tilde"}));
  EXPECT_TRUE(LessWithoutCase("apple", "Banana"));
  EXPECT_FALSE(LessWithoutCase("Banana", "apple"));
}

// Letters with diacritics beside their base letters, and Cyrillic case folded, in each shipped
// language: not after every ASCII name as their bytes would put them.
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
      {"Russian",
       {"русский", "Ёлка", "Жезл", "Арка", "Русский полный", "Custom"},
       {"Custom", "Арка", "Ёлка", "Жезл", "русский", "Русский полный"}},
      {"mixed case", {"Fable", "Élan", "eclair", "Zoo"}, {"eclair", "Élan", "Fable", "Zoo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SortedWithoutCase(c.names), c.sorted);
    for (std::size_t i = 0; i + 1 < c.sorted.size(); ++i) {
      EXPECT_FALSE(LessWithoutCase(c.sorted[i + 1], c.sorted[i])) << c.sorted[i];
    }
  }
  EXPECT_TRUE(LessWithoutCase("Élan", "Fable"));
  EXPECT_FALSE(LessWithoutCase("Fable", "Élan"));
}

}  // namespace
}  // namespace sibylon
