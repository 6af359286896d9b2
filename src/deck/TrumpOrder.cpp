/*
 * Maps the traditional trump numbers 0..21 to the program's cards 1..22 and back. CardOfTrump is
 * the single table: the Fool and World move to 21 and 22, and under kStrengthEight, 8 and 11 swap.
 * TrumpOfCard inverts it by search, and TrumpCardOfNumber picks a mapping by numbering.
 */
#include "deck/TrumpOrder.h"

namespace sibylon {

namespace {
constexpr int kTrumpCount = 22;
}

int CardOfTrump(int trump, TrumpOrder order) {
  if (trump < 0 || trump >= kTrumpCount) return -1;
  if (trump == 0) return 21;   // the Fool
  if (trump == 21) return 22;  // the World
  if (order == TrumpOrder::kStrengthEight) {
    if (trump == 8) return 11;
    if (trump == 11) return 8;
  }
  return trump;
}

int TrumpOfCard(int card, TrumpOrder order) {
  // CardOfTrump only yields 1..22, so any other card falls through to -1.
  for (int trump = 0; trump < kTrumpCount; ++trump) {
    if (CardOfTrump(trump, order) == card) return trump;
  }
  return -1;
}

int TrumpCardOfNumber(int number, DeckNumbering numbering) {
  switch (numbering) {
    case DeckNumbering::kProgram:
      return number >= 1 && number <= kTrumpCount ? number : -1;
    case DeckNumbering::kStrengthEight:
      return CardOfTrump(number, TrumpOrder::kStrengthEight);
    case DeckNumbering::kJusticeEight:
      return CardOfTrump(number, TrumpOrder::kJusticeEight);
  }
  return -1;
}

}  // namespace sibylon
