#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "deck/CardCatalogue.h"
#include "deckimport/DeckNames.h"
#include "deckimport/DeckScan.h"

namespace sibylon {

// Where the picture of one of the program's cards comes from.
struct CardSource {
  std::string picture;    // relative to the chosen folder; empty when the deck has none
  std::string reversed;   // the deck's own reversed picture; empty: the upright one turned
  std::string deck_name;  // the deck's own name of the card (its name table), if any
  bool excluded = false;  // the deck leaves the card out on purpose
};

// The deck's pictures placed on the program's card numbers.
struct DeckMapping {
  std::array<CardSource, kCardCount> cards;  // entry 0: the blank card, from the card back
  // Whether any card is placed by its traditional trump number VIII or XI, so that the trump
  // order changes the result.
  bool order_matters = false;
  // The deck's licence files: each one's path in the deck (as DeckInfo names it) and where it is,
  // relative to the chosen folder.
  std::vector<std::pair<std::string, std::string>> license_files;

  // The cards 1..78 without a picture.
  int MissingCount() const;
};

// Places every picture found by the trump order; of two pictures for one card the first is
// taken.
DeckMapping MapDeck(const DeckScan& scan, TrumpOrder order);

// The deck's names of every language, placed on the program's cards by the trump order.
std::map<std::string, CardNames> PlaceCardNames(const DeckScan& scan, TrumpOrder order);

}  // namespace sibylon
