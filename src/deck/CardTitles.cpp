/*
 * Keeps the editable card titles as a flat set of fields indexed as in TitleFieldName: major
 * titles, suit names, rank words and a divider. LoadTitleSet and SaveTitleSet move a set to and
 * from a file one line per field in index order, with ApplyTitleLines mapping the lines onto
 * fields. ComposeCardTitleList turns a set into one title per card. TitleAlternativesTable lists,
 * per field index, further titles the card search also matches.
 */
#include "deck/CardTitles.h"

#include "base/AppError.h"
#include "base/UserText.h"
#include "deck/CardCatalogue.h"

namespace sibylon {

// Only the rank words Ace to Ten and the divider get values; major titles, suit names and rank
// words above Ten keep what a fresh TitleSet holds.
TitleSet InitialTitleSet() {
  TitleSet set;
  static constexpr const char* kRankWords[] = {"Ace", "Two",   "Three", "Four", "Five",
                                               "Six", "Seven", "Eight", "Nine", "Ten"};
  for (int rank = 1; rank <= 10; ++rank) set[kFirstRankWord + rank - 1] = kRankWords[rank - 1];
  set[kDivider] = "of";
  return set;
}

// Each name's position is its field index; an index outside 0..kTitleFieldCount-1 throws
// ListIndexOutOfBounds instead of reading past the array.
const char* TitleFieldName(int index) {
  static constexpr std::array<const char*, kTitleFieldCount> kNames = {
      "t0",  "t1",  "t2",  "t3",  "t4",  "t5",        "t6",       "t7",         "t8",
      "t9",  "t10", "t11", "t12", "t13", "t14",       "t15",      "t16",        "t17",
      "t18", "t19", "t20", "t21", "t22", "EditWands", "EditCups", "EditSwords", "EditCoins",
      "m1",  "m2",  "m3",  "m4",  "m5",  "m6",        "m7",       "m8",         "m9",
      "m10", "m11", "m12", "m13", "m14", "m0"};
  if (index < 0 || index >= kTitleFieldCount) throw ListIndexOutOfBounds(index);
  return kNames[static_cast<std::size_t>(index)];
}

// Assigns field by field and throws ListIndexOutOfBounds at the first field with no line. A short
// list therefore leaves the earlier fields already changed and the rest untouched, and lines
// beyond the field count are ignored.
void ApplyTitleLines(const Lines& lines, TitleSet& set) {
  for (int index = 0; index < kTitleFieldCount; ++index) {
    if (static_cast<std::size_t>(index) >= lines.size()) throw ListIndexOutOfBounds(index);
    set[static_cast<std::size_t>(index)] = lines[static_cast<std::size_t>(index)];
  }
}

void LoadTitleSet(const std::string& path, TitleSet& set) {
  const Lines lines = ReadLinesFile(path);  // nothing is assigned when the file cannot be read
  // A file with fewer lines than fields fails inside ApplyTitleLines; with no lines at all that
  // happens before any field is assigned.
  ApplyTitleLines(lines, set);
}

void SaveTitleSet(const std::string& path, const TitleSet& set) {
  // One line per field in index order, the layout ApplyTitleLines reads back.
  WriteLinesFile(path, Lines(set.begin(), set.end()));
}

CardTitleList ComposeCardTitleList(const TitleSet& set) {
  // Field i becomes the title of card i for every card before kFirstSuitCard, so these fields and
  // card indexes share one numbering.
  CardTitleList titles(set.begin(), set.begin() + kFirstSuitCard);
  titles.reserve(kCardCount);
  const std::string& divider = set[kDivider];
  // A rank word "Two" and suit name "Cups" give "Two of Cups" with the divider "of". An empty
  // divider joins them with a single space, "Two Cups", not two spaces.
  const std::string joint = divider.empty() ? std::string(" ") : " " + divider + " ";
  for (int card = kFirstSuitCard; card < kCardCount; ++card) {
    const int suit = (card - kFirstSuitCard) / kSuitSize;
    const int rank = (card - kFirstSuitCard) % kSuitSize + 1;
    // Example: card kFirstSuitCard + kSuitSize + 1 has suit 1 and rank 2, so it joins field
    // kFirstRankWord + 1 with field kFirstSuitName + 1.
    titles.push_back(set[kFirstRankWord + rank - 1] + joint + set[kFirstSuitName + suit]);
  }
  return titles;
}

// Built once, on the first call, and kept in a static local. Field numbers are title set indexes:
// CardSearch gives a major field's items to the card with the same index, and a suit or rank
// field's items to every matching suit card. The table's order, which lists the court ranks before
// the suits, therefore does not change what is found. "Earth" stands under two suit fields, so
// typing it finds the cards of both suits.
const std::vector<TitleAlternatives>& TitleAlternativesTable() {
  // Field indexes: t1..t22 are 1..22, the suit names 23..26, m11..m14 37..40. The interface
  // offers them in its language (context "TitleAlternatives").
  static const std::vector<TitleAlternatives> kTable = {
      {1,
       {USER_TEXT("TitleAlternatives", "The Magician"),
        USER_TEXT("TitleAlternatives", "The Mage")}},
      {2,
       {USER_TEXT("TitleAlternatives", "The High Priestess"),
        USER_TEXT("TitleAlternatives", "The Popess")}},
      {3,
       {USER_TEXT("TitleAlternatives", "The Empress"),
        USER_TEXT("TitleAlternatives", "The Nature")}},
      {4,
       {USER_TEXT("TitleAlternatives", "The Emperor"),
        USER_TEXT("TitleAlternatives", "The Master")}},
      {5,
       {USER_TEXT("TitleAlternatives", "The High Priest"),
        USER_TEXT("TitleAlternatives", "The Hierophant"),
        USER_TEXT("TitleAlternatives", "The Pope")}},
      {6,
       {USER_TEXT("TitleAlternatives", "The Lover"), USER_TEXT("TitleAlternatives", "The Lovers"),
        USER_TEXT("TitleAlternatives", "The Two Ways"),
        USER_TEXT("TitleAlternatives", "The Two Roads")}},
      {7,
       {USER_TEXT("TitleAlternatives", "The Chariot"), USER_TEXT("TitleAlternatives", "The Cart"),
        USER_TEXT("TitleAlternatives", "The Victory"),
        USER_TEXT("TitleAlternatives", "The Triumph")}},
      {8,
       {USER_TEXT("TitleAlternatives", "Justice"), USER_TEXT("TitleAlternatives", "Adjustment"),
        USER_TEXT("TitleAlternatives", "Karma")}},
      {9,
       {USER_TEXT("TitleAlternatives", "The Hermit"),
        USER_TEXT("TitleAlternatives", "The Inner Light")}},
      {10,
       {USER_TEXT("TitleAlternatives", "The Wheel of Fortune"),
        USER_TEXT("TitleAlternatives", "The Wheel"),
        USER_TEXT("TitleAlternatives", "The Fortune")}},
      {11,
       {USER_TEXT("TitleAlternatives", "The Force"), USER_TEXT("TitleAlternatives", "Strength"),
        USER_TEXT("TitleAlternatives", "Lust")}},
      {12, {USER_TEXT("TitleAlternatives", "The Hanged Man")}},
      {13, {USER_TEXT("TitleAlternatives", "Death")}},
      {14,
       {USER_TEXT("TitleAlternatives", "Temperance"), USER_TEXT("TitleAlternatives", "The Harmony"),
        USER_TEXT("TitleAlternatives", "Art")}},
      {15, {USER_TEXT("TitleAlternatives", "The Devil")}},
      {16,
       {USER_TEXT("TitleAlternatives", "The Tower"),
        USER_TEXT("TitleAlternatives", "The House of God")}},
      {17,
       {USER_TEXT("TitleAlternatives", "The Star"), USER_TEXT("TitleAlternatives", "The Stars"),
        USER_TEXT("TitleAlternatives", "The Hope")}},
      {18, {USER_TEXT("TitleAlternatives", "The Moon")}},
      {19, {USER_TEXT("TitleAlternatives", "The Sun"), USER_TEXT("TitleAlternatives", "Ra")}},
      {20,
       {USER_TEXT("TitleAlternatives", "Judgement"),
        USER_TEXT("TitleAlternatives", "The Judgement Day"),
        USER_TEXT("TitleAlternatives", "The Last Judgement"),
        USER_TEXT("TitleAlternatives", "The Aeon"), USER_TEXT("TitleAlternatives", "Resurrection"),
        USER_TEXT("TitleAlternatives", "Rejuvenation")}},
      {21,
       {USER_TEXT("TitleAlternatives", "The Fool"),
        USER_TEXT("TitleAlternatives", "The Foolish Man"),
        USER_TEXT("TitleAlternatives", "The Madman")}},
      {22,
       {USER_TEXT("TitleAlternatives", "The World"),
        USER_TEXT("TitleAlternatives", "The Universe")}},
      {37,
       {USER_TEXT("TitleAlternatives", "Princess"), USER_TEXT("TitleAlternatives", "Page"),
        USER_TEXT("TitleAlternatives", "Knave"), USER_TEXT("TitleAlternatives", "Daughter"),
        USER_TEXT("TitleAlternatives", "Sister")}},
      {38,
       {USER_TEXT("TitleAlternatives", "Prince"), USER_TEXT("TitleAlternatives", "Knight"),
        USER_TEXT("TitleAlternatives", "Son"), USER_TEXT("TitleAlternatives", "Brother")}},
      {39, {USER_TEXT("TitleAlternatives", "Queen"), USER_TEXT("TitleAlternatives", "Mother")}},
      {40, {USER_TEXT("TitleAlternatives", "King"), USER_TEXT("TitleAlternatives", "Father")}},
      {23,
       {USER_TEXT("TitleAlternatives", "Wands"), USER_TEXT("TitleAlternatives", "Rods"),
        USER_TEXT("TitleAlternatives", "Staffs"), USER_TEXT("TitleAlternatives", "Earth")}},
      {24,
       {USER_TEXT("TitleAlternatives", "Cups"), USER_TEXT("TitleAlternatives", "Chalices"),
        USER_TEXT("TitleAlternatives", "Water")}},
      {25,
       {USER_TEXT("TitleAlternatives", "Swords"), USER_TEXT("TitleAlternatives", "Spades"),
        USER_TEXT("TitleAlternatives", "Knifes"), USER_TEXT("TitleAlternatives", "Wind"),
        USER_TEXT("TitleAlternatives", "Air")}},
      {26,
       {USER_TEXT("TitleAlternatives", "Coins"), USER_TEXT("TitleAlternatives", "Disks"),
        USER_TEXT("TitleAlternatives", "Pentacles"), USER_TEXT("TitleAlternatives", "Spheres"),
        USER_TEXT("TitleAlternatives", "Diamonds"), USER_TEXT("TitleAlternatives", "Earth")}},
  };
  return kTable;
}

}  // namespace sibylon
