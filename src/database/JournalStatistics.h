#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/JournalEntry.h"
#include "deck/CardCatalogue.h"

namespace sibylon {

// A card that returned, with how often chance alone would have dealt it in the same readings.
struct ReturningCard {
  int card = 0;
  int count = 0;
  double expected = 0;
  double more_p = 1;  // MoreThanChanceP of the card
};

// The cards of one group (the major cards or one suit), against what chance would give.
struct GroupShare {
  CardGroup group = CardGroup::kMajor;
  int count = 0;
  double expected = 0;
};

// How the readings of one group turned out: those whose outcome is known (not open), and of them
// those that came true and those that came partly true.
struct OutcomeShare {
  int decided = 0;
  int came_true = 0;
  int partly = 0;
  // The share that came true among the decided ones (0 where none is decided).
  double CameTrueShare() const {
    return decided > 0 ? static_cast<double>(came_true) / decided : 0;
  }
};

// A place where a card fell: a position of a spread, with the position's meaning.
struct FallenPlace {
  std::string spread;
  int position = 0;  // 1 for the first position
  std::string meaning;
  int count = 0;
};

// A card beside which another fell, and in how many readings.
struct CardCompanion {
  int card = 0;
  int count = 0;
};

// One card's part of the statistics: the readings it fell in and where, and with which cards.
struct CardDetail {
  std::vector<std::size_t> readings;        // entry indexes, in the entries' order, each once
  std::optional<std::int64_t> first, last;  // minute stamps of the earliest and latest of them
  std::vector<FallenPlace> places;          // most first
  std::vector<CardCompanion> companions;    // the ten that fell beside it most, most first
};

// What the readings let through by the filters show.
struct JournalStatistics {
  int readings = 0;                                   // readable readings counted
  int skipped = 0;                                    // files that are no readings, left out
  int blanks = 0;                                     // blank cards that fell
  std::array<int, kCardCount> upright{}, reversed{};  // by card number; blank cards in neither
  std::vector<ReturningCard> most_returned;           // the ten that fell most, most first
  std::array<GroupShare, 5> groups{};                 // major, wands, cups, swords, coins
  double reversed_share = 0;                          // reversed among the cards that are not blank
  // Every month from the first reading's to the last one's, "yyyy-mm", in time order, with the
  // months without a reading as 0.
  std::vector<std::pair<std::string, int>> readings_per_month;

  std::array<int, 4> outcomes{};  // readings by Outcome: open, came true, partly, did not
  // Whether the readings came true, by what they hold; each list has only groups with a decided
  // reading, the most decided first, then the most come true.
  std::vector<std::pair<int, OutcomeShare>> outcome_by_card;  // each card counted once a reading
  std::vector<std::pair<std::string, OutcomeShare>> outcome_by_spread, outcome_by_tag;
  std::array<OutcomeShare, 7> outcome_by_weekday{};  // Monday first
  // The tags and moods used, with the readings that carry them, the most used first (names as
  // first written; the same letters in another case count as one).
  std::vector<std::pair<std::string, int>> tags, moods;
  std::array<double, kCardCount> expected{};  // how often chance would have dealt each card
  std::array<double, kCardCount> more_p{};    // MoreThanChanceP of each card
  // Filled only when asked for (the card library); empty otherwise.
  std::vector<CardDetail> card_detail;  // by card number, kCardCount entries when filled
};

enum class CardDetailWanted { kNo, kYes };

// What the summary line tells of the entries let through, counted in one pass without the tables of
// JournalStatistics (and the same as those tell): for a keystroke while the statistics are hidden.
struct JournalSummary {
  int readings = 0, skipped = 0, blanks = 0;
  double reversed_share = 0;
  std::array<int, 4> outcomes{};
  std::string first_month, last_month;  // "yyyy-mm" of the earliest and latest reading, or empty
};
JournalSummary SummarizeJournal(JournalEntries entries, const std::vector<std::size_t>& shown);

// The tags and moods of all the entries, the most used first (as in JournalStatistics), for the
// fields that offer them again.
struct UsedTagsAndMoods {
  std::vector<std::pair<std::string, int>> tags, moods;
};
UsedTagsAndMoods UsedWords(JournalEntries entries);

// A value axis from 0 whose ticks stand at whole numbers, so that a bar reads true against them:
// the top (at least `highest`, at least 1) and the number of ticks (at most `most_ticks`), the
// step between two being 1, 2 or 5 times a power of ten.
struct WholeNumberAxis {
  long long top = 1;
  int ticks = 2;
};
WholeNumberAxis AxisForWholeNumbers(double highest, int most_ticks = 6);

// The day of the week of a minute stamp, Monday 0 to Sunday 6.
int WeekdayOf(std::int64_t minute);

// The cards that are not blank dealt by the readings of each deck part (by DeckPart), the sums
// chance is reckoned from: whole numbers, so that counting entries in and out in any order gives
// the same figures as a count over all of them.
using DealtByPart = std::array<std::int64_t, 3>;
// `entry`'s cards that are not blank, added to its part's (`sign` -1 takes them out again).
void CountDealt(DealtByPart& dealt, const JournalEntry& entry, int sign = 1);
// How often chance would have dealt each card (kCardCount, the blank card 0) from `dealt`.
std::array<double, kCardCount> ExpectedOf(const DealtByPart& dealt);

// The chance that a count which is the sum of Binomial(n1, p1) and Binomial(n2, p2) is at least
// `at_least` (one-sided, the upper tail), reckoned term by term (exact up to rounding). n2 may be
// 0.
double BinomialSumAtLeast(std::int64_t n1, double p1, std::int64_t n2, double p2,
                          std::int64_t at_least);

// Holm's step-down adjustment of p-values for testing them all at once: the i-th smallest is
// multiplied by (m - i) for m values and i from 0, none below the one before it, none above 1.
std::vector<double> HolmAdjusted(const std::vector<double>& p);

// A card returned more often than chance beyond doubt where its MoreThanChanceP is below this.
inline constexpr double kBeyondDoubt = 0.05;

// For each card (kCardCount, the blank card 1) the p-value of "it returned more often than chance
// would deal it", adjusted by Holm over every card chance can deal at all. `counts` are the times
// each card fell; under chance each card dealt from a part is any one of the part's cards alike,
// so a card's count is a binomial for each part that holds it (BinomialSumAtLeast). The cards of
// one reading are dealt without putting back, which makes a count vary a little less than that:
// the p-value errs on the side of chance.
std::array<double, kCardCount> MoreThanChanceP(const DealtByPart& dealt,
                                               const std::array<int, kCardCount>& counts);

// The statistics of `entries[i]` for every i of `shown`. Chance deals each card that is not blank
// from the deck part of its reading (JournalEntry::deck_part), every card of the part alike: a
// card of the part is expected (cards of the reading that are not blank) / (cards of the part)
// times per reading.
// With `detail`, the same pass also fills each card's CardDetail.
JournalStatistics ComputeJournalStatistics(JournalEntries entries,
                                           const std::vector<std::size_t>& shown,
                                           CardDetailWanted detail = CardDetailWanted::kNo);

}  // namespace sibylon
