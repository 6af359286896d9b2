/*
 * Matches typed text against cards. The constructor folds every text a card goes by into one list
 * per card in texts_: its title, the given extra texts, the title editor's alternatives, and
 * built-in suit and rank words. Find splits the folded query into words and keeps each offered
 * card that every word finds through Finds. A word of digits or a Roman numeral is first tried as
 * the printed number under numbering_, and a lone number then moves its card to the front.
 */
#include "deck/CardSearch.h"

#include <algorithm>

#include "base/FoldText.h"

namespace sibylon {
namespace {

constexpr int kMajors = 22;

// The names the suits and ranks go by, beside the title editor's alternatives.
const std::array<std::vector<std::string>, 4>& SuitWords() {
  static const std::array<std::vector<std::string>, 4> kWords = {{
      {"wands", "wand", "rods", "rod", "staves", "staffs", "staff", "batons", "clubs", "жезлы",
       "жезл", "посохи", "посох", "скипетры", "палицы"},
      {"cups", "cup", "chalices", "chalice", "goblets", "hearts", "кубки", "кубок", "чаши", "чаша"},
      {"swords", "sword", "blades", "spades", "мечи", "меч", "клинки"},
      {"pentacles", "pentacle", "coins", "coin", "disks", "disk", "discs", "disc", "diamonds",
       "пентакли", "пентакль", "монеты", "монета", "диски", "денарии"},
  }};
  return kWords;
}

// Indexed by rank counting from 1, as the constructor computes it; entry 0 is empty so no shift is
// needed.
const std::vector<std::string>& RankWords(int rank) {
  static const std::array<std::vector<std::string>, 15> kWords = {{
      {},
      {"ace", "one", "туз"},
      {"two", "двойка"},
      {"three", "тройка"},
      {"four", "четвёрка"},
      {"five", "пятёрка"},
      {"six", "шестёрка"},
      {"seven", "семёрка"},
      {"eight", "восьмёрка"},
      {"nine", "девятка"},
      {"ten", "десятка"},
      {"page", "knave", "princess", "jack", "паж", "валет", "принцесса"},
      {"knight", "prince", "horseman", "рыцарь", "всадник", "принц"},
      {"queen", "королева", "дама"},
      {"king", "король"},
  }};
  return kWords[static_cast<std::size_t>(rank)];
}

// At most three digits, so std::stoi cannot overflow; a longer run of digits is searched as text
// instead.
bool IsDigits(const std::string& word) {
  return !word.empty() && word.size() <= 3 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits on spaces and tabs only, so runs of blanks yield no empty words. Blank text yields no
// words at all, and Find then keeps every offered card.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

int RomanNumeral(std::string_view word) {
  static constexpr const char* kNumerals[] = {
      "i",   "ii",   "iii", "iv", "v",   "vi",   "vii",   "viii", "ix", "x",   "xi",
      "xii", "xiii", "xiv", "xv", "xvi", "xvii", "xviii", "xix",  "xx", "xxi", "xxii"};
  // Lowers ASCII letters itself, so the result does not depend on the caller folding first; "iiii"
  // or "0" give -1.
  std::string lower(word);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (int value = 1; value <= 22; ++value) {
    if (lower == kNumerals[value - 1]) return value;
  }
  return -1;
}

CardSearch::CardSearch(const CardTitleList& titles, DeckNumbering numbering, const PerCard& more)
    : numbering_(numbering) {
  auto add = [this](int card, const std::string& text) {
    // Out-of-range cards and empty texts are dropped, so a title list shorter than the card count
    // adds nothing for the missing cards.
    if (card < 0 || card >= kCardCount || text.empty()) return;
    texts_[static_cast<std::size_t>(card)].push_back(FoldForSearch(text));
  };
  for (int card = 0; card < kCardCount; ++card) {
    if (static_cast<std::size_t>(card) < titles.size())
      add(card, titles[static_cast<std::size_t>(card)]);
    for (const std::string& text : more[static_cast<std::size_t>(card)]) add(card, text);
  }
  // The title editor's alternatives: the majors' own, the suits' and the court ranks'.
  for (const TitleAlternatives& alternatives : TitleAlternativesTable()) {
    for (const std::string& item : alternatives.items) {
      const int field = alternatives.field;
      if (field >= 1 && field <= kMajors) add(field, item);
      // A major field's items went to the card with the field's own number; suit name and rank
      // word fields go to every suit card of that suit or rank. For example, card kFirstSuitCard +
      // kSuitSize + 2 (suit 1, rank 3) takes the items of fields kFirstSuitName + 1 and
      // kFirstRankWord + 2.
      for (int card = kFirstSuitCard; card < kCardCount; ++card) {
        const int suit = (card - kFirstSuitCard) / kSuitSize;
        const int rank = (card - kFirstSuitCard) % kSuitSize + 1;
        if (field == kFirstSuitName + suit || field == kFirstRankWord + rank - 1) add(card, item);
      }
    }
  }
  for (int card = kFirstSuitCard; card < kCardCount; ++card) {
    const int suit = (card - kFirstSuitCard) / kSuitSize;
    const int rank = (card - kFirstSuitCard) % kSuitSize + 1;
    for (const std::string& word : SuitWords()[static_cast<std::size_t>(suit)]) add(card, word);
    for (const std::string& word : RankWords(rank)) add(card, word);
  }
}

bool CardSearch::NumberFinds(int card, int number, bool trumps_only) const {
  // In the program's numbering the number is the card index itself, limited to cards 1..22 when
  // trumps_only; otherwise TrumpCardOfNumber maps it and trumps_only plays no part. Either way
  // every suit card of that rank also matches, so 3 finds the threes of all suits too.
  if (numbering_ == DeckNumbering::kProgram) {
    if (card == number && (!trumps_only || (card >= 1 && card <= kMajors))) return true;
  } else if (TrumpCardOfNumber(number, numbering_) == card) {
    return true;
  }
  return card >= kFirstSuitCard && (card - kFirstSuitCard) % kSuitSize + 1 == number;
}

bool CardSearch::Finds(int card, const std::string& word) const {
  if (card < 0 || card >= kCardCount) return false;
  // Digits are only a number: "10" never matches a text containing 10.
  if (IsDigits(word)) return NumberFinds(card, std::stoi(word), false);
  const int roman = RomanNumeral(word);
  // A numeral that finds no card by number falls through to the text search, so "i" still finds
  // any text containing that letter.
  if (roman > 0 && NumberFinds(card, roman, true)) return true;
  const auto& texts = texts_[static_cast<std::size_t>(card)];
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& text) { return text.find(word) != std::string::npos; });
}

std::vector<int> CardSearch::Find(std::string_view typed, const std::vector<int>& offered) const {
  const std::vector<std::string> words = Words(FoldForSearch(typed));
  std::vector<int> found;
  for (const int card : offered) {
    if (std::all_of(words.begin(), words.end(),
                    [&](const std::string& word) { return Finds(card, word); })) {
      found.push_back(card);
    }
  }
  // A number typed alone finds the card that carries it first.
  if (words.size() == 1) {
    const int number = IsDigits(words[0]) ? std::stoi(words[0]) : RomanNumeral(words[0]);
    const auto own = std::find_if(found.begin(), found.end(), [&](int card) {
      if (number < 0) return false;
      if (numbering_ == DeckNumbering::kProgram) return card == number;
      return TrumpCardOfNumber(number, numbering_) == card;
    });
    // Rotating one element moves it to the front and keeps the others in order: {a, b, c} with own
    // at c becomes {c, a, b}.
    if (own != found.end()) std::rotate(found.begin(), own, own + 1);
  }
  return found;
}

}  // namespace sibylon
