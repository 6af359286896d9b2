#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "deck/CardCatalogue.h"
#include "deckimport/OpenDeckToml.h"

namespace sibylon {

// The names a deck gives its own cards. An open deck has them in its name files (one per
// language) and in deck.toml; the import keeps them with the deck in `card-names.txt`, placed on
// the program's card numbers, for the preview, the card chooser of Enter Cards and whatever shows
// a deck's cards by their own names.

// A deck's names of the 78 by their open deck slots: majors 0..21, minors by suit 0..3 and rank
// 1..14; empty where the deck gives none.
struct SlotNames {
  std::array<std::string, 22> majors;
  std::array<std::array<std::string, 15>, 4> minors;
};

// The names the layers give, best layer first (the name files of the language wanted, then
// deck.toml): a major's or a minor's own name from the first layer that has one; a minor without
// one is composed from a template and the suit's and rank's names ("{rank} of {suit}"), the
// template and the names it joins taken from one layer (the first that has a template; the
// built-in "{rank} of {suit}" with the first name of each part where none has). A minor is named
// only where the deck says something about it: its own name, a suit's or a rank's name or a
// template. A suit or rank the deck does not name takes its key's English name ("Wands", "Ace").
SlotNames ResolveSlotNames(const std::vector<const NameLayer*>& layers);

// The names of the program's cards 0..78 (entry 0, the blank card, is never named by a deck).
using CardNames = std::array<std::string, kCardCount>;

inline constexpr char kCardNamesFile[] = "card-names.txt";
// The section of card-names.txt that holds the deck's own words (deck.toml), whatever language
// they are in; the others are named by a language tag ("en", "pt-BR").
inline constexpr char kDeckWordsSection[] = "deck";

// card-names.txt: a section "[<tag>]" per language, then "<card number>=<name>" lines for the
// cards that have a name; CR LF after every line. Names lose line breaks and are cut to
// kMaxDeckInfoValue.
std::string CardNamesText(const std::map<std::string, CardNames>& names);
std::map<std::string, CardNames> ParseCardNames(std::string_view text);

// The card-names file of a deck folder (with its trailing separator); nothing when the deck has
// none or it cannot be read.
std::map<std::string, CardNames> ReadDeckCardNames(const std::string& deck_folder);

// One name per card for a reader of `languages` (best first): per card, the first of the sections
// of those languages (each also without its last subtags: "pt-BR", then "pt"), then the deck's
// own words, then English, then any other that names it. Tags are compared without regard to
// case.
CardNames CardNamesFor(const std::map<std::string, CardNames>& names,
                       const std::vector<std::string>& languages);

// Whether a language tag can name a section (letters, digits and "-", as BCP 47 tags are).
bool IsLanguageTag(std::string_view tag);

}  // namespace sibylon
