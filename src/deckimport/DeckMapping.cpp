/*
 * Places a scanned deck's pictures, card names, exclusions and licence files onto the program's
 * card slots for a given trump order, using PlaceCard for each source card.
 */
#include "deckimport/DeckMapping.h"

namespace sibylon {

int DeckMapping::MissingCount() const {
  int missing = 0;
  // Slot 0 holds the back and is not counted.
  for (int card = 1; card < kCardCount; ++card) {
    if (cards[static_cast<std::size_t>(card)].picture.empty()) ++missing;
  }
  return missing;
}

DeckMapping MapDeck(const DeckScan& scan, TrumpOrder order) {
  DeckMapping mapping;
  mapping.cards[0].picture = scan.back;
  // Licence names and paths are paired by index, as many as the shorter list holds.
  for (std::size_t i = 0; i < scan.license_paths.size() && i < scan.info.license_files.size();
       ++i) {
    mapping.license_files.emplace_back(scan.info.license_files[i], scan.license_paths[i]);
  }
  for (const FoundPicture& found : scan.pictures) {
    const int card = PlaceCard(found.card, order);
    // Cards that PlaceCard puts outside 1 to kCardCount-1 are dropped; the first picture found for
    // a slot wins.
    if (card < 1 || card >= kCardCount) continue;
    CardSource& source = mapping.cards[static_cast<std::size_t>(card)];
    if (!source.picture.empty()) continue;
    source.picture = found.path;
    source.reversed = found.reversed;
    if (found.card.trump == 8 || found.card.trump == 11) mapping.order_matters = true;
  }
  for (const auto& [source_card, name] : scan.card_names) {
    const int card = PlaceCard(source_card, order);
    if (card >= 1 && card < kCardCount)
      mapping.cards[static_cast<std::size_t>(card)].deck_name = name;
  }
  for (const SourceCard& left_out : scan.excluded) {
    const int card = PlaceCard(left_out, order);
    if (card >= 1 && card < kCardCount)
      mapping.cards[static_cast<std::size_t>(card)].excluded = true;
  }
  return mapping;
}

std::map<std::string, CardNames> PlaceCardNames(const DeckScan& scan, TrumpOrder order) {
  std::map<std::string, CardNames> placed;
  for (const auto& [language, names] : scan.names_by_language) {
    // A language gets an entry even when all its names fall outside the card range.
    CardNames& cards = placed[language];
    for (const auto& [source_card, name] : names) {
      const int card = PlaceCard(source_card, order);
      if (card >= 1 && card < kCardCount) cards[static_cast<std::size_t>(card)] = name;
    }
  }
  return placed;
}

}  // namespace sibylon
