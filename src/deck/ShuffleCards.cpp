/*
 * Builds a pool of card numbers from the deck options and draws it in a seeded order. Blank cards
 * go in first as zeros, then each selected range is appended: majors 1..22, minors 23..78, or all
 * 1..78, so overlapping options put the same cards in twice. The loop makes as many draws as the
 * pool starts with. Without repeat each drawn entry is removed, so every entry is drawn once; with
 * repeat the pool stays whole and draws may pick the same entry again.
 */
#include "deck/ShuffleCards.h"

#include <array>

#include "base/AppError.h"
#include "base/StrToInt.h"
#include "deck/CardCatalogue.h"
#include "deck/Lcg.h"

namespace sibylon {
namespace {

// The message carries the count asked for and the limit kMaxBlankCards.
AppError TooManyBlankCards(int count) {
  return AppError(USER_TEXT("AppError", "Too many blank cards (%1); at most %2 can be added"),
                  {std::to_string(count), std::to_string(kMaxBlankCards)});
}

// Built once on first call and indexed by card number, so entry 0 is the blank card's text and
// entries 1..78 are the cards'.
const std::array<std::string, kCardCount>& CardTexts() {
  static const auto kTexts = [] {
    std::array<std::string, kCardCount> texts;
    for (int card = 0; card < kCardCount; ++card) texts[card] = CardNumberText(card);
    return texts;
  }();
  return kTexts;
}

std::vector<std::string> PoolTexts(const std::vector<unsigned char>& pool) {
  std::vector<std::string> texts;
  texts.reserve(pool.size());
  for (unsigned char card : pool) texts.push_back(CardTexts()[card]);
  return texts;
}

}  // namespace

// Counts above kMaxBlankCards throw, while zero or negative counts give 0, so the result is always
// 0..kMaxBlankCards.
int BlankCardCount(const DeckOptions& options) {
  if (!options.blanks) return 0;
  const int count = StrToInt(options.blank_count);
  if (count > kMaxBlankCards) throw TooManyBlankCards(count);
  return count > 0 ? count : 0;
}

ShuffleResult ShuffleCards(const DeckOptions& options, std::uint32_t seed) {
  // The pool is kept as card numbers: removing from the middle of it then moves bytes, not
  // strings, which keeps a shuffle of a thousand entries fast.
  std::vector<unsigned char> pool;
  pool.assign(static_cast<std::size_t>(BlankCardCount(options)), 0);
  auto append = [&pool](int first, int last) {
    for (int card = first; card <= last; ++card) pool.push_back(static_cast<unsigned char>(card));
  };
  if (options.major_only) append(1, 22);
  if (options.minor_only) append(23, 78);
  if (options.all_cards) append(1, 78);

  ShuffleResult result;
  const std::size_t draws = pool.size();
  result.fortune.reserve(draws);
  result.mirrors.reserve(draws);
  Lcg random(seed);
  for (std::size_t i = 0; i < draws; ++i) {
    // The index range is the pool's current size, which shrinks by one per draw when entries are
    // removed.
    const std::uint32_t index = random.Index(static_cast<std::uint32_t>(pool.size()));
    const unsigned char card = pool[index];
    const char* orientation = "normal";
    if (card == 0) {
      orientation = "blank";
    } else if (options.reversed && random.Draw() % 2 == 1) {
      orientation = "reversed";
    }
    result.fortune.push_back(CardTexts()[card]);
    result.mirrors.emplace_back(orientation);
    if (!options.repeat) pool.erase(pool.begin() + index);
  }
  // Without repeat every entry has been erased by now, so card_pool is empty; with repeat it is
  // the whole pool.
  result.card_pool = PoolTexts(pool);
  return result;
}

}  // namespace sibylon
