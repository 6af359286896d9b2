#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "deck/CardCatalogue.h"
#include "deck/CardTitles.h"
#include "deck/TrumpOrder.h"

namespace sibylon {

// Finding a card by what a reader of a printed deck types: part of its title in the title list in
// use, of another title it goes by (the title editor's alternatives: "Adjustment", "Disks"; the
// usual names of the suits and ranks, in English and Russian: "pentacles", "coins", "monety";
// the titles of the other languages the program has), of the deck's own name for it, or the
// number printed on its face. Numbers mean what the deck prints: in a deck numbered the
// traditional way 0 is the Fool and 21 the World, and VIII is Justice or Strength as the deck has
// it; in a deck carrying the program's numbers (its own deck) a number is the card's own. A number
// also finds the suit cards of that rank ("2 cups"), and a Roman numeral counts as its number.
class CardSearch {
 public:
  using PerCard = std::array<std::vector<std::string>, kCardCount>;

  // `titles`: the title list in use; `numbering`: how the deck's faces are numbered;
  // `more`: further texts per card (other languages' titles, the deck's own names, a group's
  // name), as they come.
  CardSearch(const CardTitleList& titles, DeckNumbering numbering, const PerCard& more = {});

  // The cards of `offered` that every word of `typed` finds, in the order of `offered`; a number
  // typed alone puts the card that carries it first.
  std::vector<int> Find(std::string_view typed, const std::vector<int>& offered) const;

  // Whether `word` (folded) finds `card`.
  bool Finds(int card, const std::string& word) const;

 private:
  bool NumberFinds(int card, int number, bool trumps_only) const;

  DeckNumbering numbering_;
  PerCard texts_;  // folded
};

// The value of a Roman numeral from I to XXII (any case); -1 for any other word.
int RomanNumeral(std::string_view word);

}  // namespace sibylon
