#pragma once

#include <string>
#include <vector>

#include "base/TextLines.h"

namespace sibylon {

// What the tradition says of a card, in one language: keywords upright and reversed, and the
// correspondences (each empty where the tradition gives none for the card).
struct CardLore {
  std::string keywords, reversed_keywords;
  std::string element, astrology, number, hebrew;
};

// The lore file of a language: `descriptions/cards-lore.txt` (English, beside the description
// sets, which list only *.srml files) or `languages/<code>/cards-lore.txt`, an SRML document with a
// section CARD ID="n" per card whose lines are KEY=value (KEYWORDS, REVERSED, ELEMENT, ASTROLOGY,
// NUMBER, HEBREW). Unknown keys and lines without "=" are passed over, so later keys do not trouble
// an older reader.
inline constexpr char kCardLoreFile[] = "cards-lore.txt";

// The lore of cards 0..78 (kCardCount entries; 0, the blank card, has none) from the lines of a
// lore file. A card without a section has empty lore.
std::vector<CardLore> ParseCardLore(const Lines& lines);

// The lore file `path` read ("Cannot open file" when it cannot be).
std::vector<CardLore> ReadCardLore(const std::string& path);

}  // namespace sibylon
