#pragma once

namespace sibylon {

// Decks number their trumps in the traditional order: the Fool 0 up to the World 21, with
// Strength VIII and Justice XI in most decks of today and the other way round in older ones. This
// program's card 8 is always Justice and card 11 always Force (Strength), the Fool is its card 21
// and the World card 22.
enum class TrumpOrder { kStrengthEight, kJusticeEight };

// The program's card of a traditional trump number 0..21 (-1 outside).
int CardOfTrump(int trump, TrumpOrder order);

// The traditional trump number 0..21 of one of the program's cards 1..22 (-1 for any other card).
int TrumpOfCard(int card, TrumpOrder order);

// How the faces of a deck are numbered: with the program's own card numbers (the Fool XXI, the
// World XXII), or in the traditional order with Strength or Justice as VIII.
enum class DeckNumbering { kProgram, kStrengthEight, kJusticeEight };

// The program's card whose face carries `number` in a deck numbered `numbering`: a trump (0..21 in
// the traditional order, 1..22 with the program's numbers), or -1 when no trump carries it.
int TrumpCardOfNumber(int number, DeckNumbering numbering);

}  // namespace sibylon
