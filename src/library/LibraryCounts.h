#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "database/Journal.h"
#include "database/JournalStatistics.h"
#include "library/ReadingDays.h"

namespace sibylon {

// What the card library shows of the journal: each card's falls and history, and the days with
// readings. Always what a count over all the entries gives (ComputeJournalStatistics with the
// card detail, ReadingDays), however it was reached.
struct LibraryCounts {
  int readings = 0;  // readable readings
  std::array<int, kCardCount> upright{}, reversed{};
  std::array<double, kCardCount> expected{};
  std::array<double, kCardCount> more_p{};  // MoreThanChanceP of each card
  std::vector<CardDetail> card_detail;      // by card number, kCardCount entries
  std::map<std::int64_t, ReadingDay> days;
};

// Keeps LibraryCounts up to a journal by what changed in it (Journal::ChangesSince): an entry
// added is counted in, one removed counted out, one read again counted out as it was and in as it
// is, so that one changed reading costs about that reading, not the whole journal.
class LibraryCounter {
 public:
  // Counts every entry of `entries`; the days' daily cards by the names `daily_spreads`.
  void Count(JournalEntries entries, const std::set<std::string>& daily_spreads);
  // Follows the entries from those counted last to `entries` by `changes` (told against the
  // entries counted last); counts them all again where the changes tell everything.
  void Follow(JournalEntries entries, const JournalChanges& changes);
  const LibraryCounts& Counts() const { return counts_; }
  // The days whose marks the last Count or Follow may have changed (every day after a Count).
  const std::set<std::int64_t>& DaysTouched() const { return days_touched_; }
  // Whether the last Count or Follow may have changed card `card`'s counts or detail.
  bool CardTouched(int card) const { return cards_touched_[static_cast<std::size_t>(card)]; }
  bool CountedAnew() const { return counted_anew_; }

 private:
  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
  struct Place {
    int count = 0;
    std::size_t first = kUnknown;  // the earliest entry in the list's order that put it here
    std::string meaning;           // the position's meaning in that entry
    bool lost = false;             // that entry left: the next one is to be found
  };
  struct CardCounts {
    std::map<std::pair<std::string, int>, Place> places;  // by spread and position
    std::array<int, kCardCount> companions{};
    bool touched = false;  // its detail is to be made again
    bool bounds = false;   // its first and last are to be found again
  };
  void Add(const JournalEntry& entry, std::size_t index);
  void Subtract(const JournalEntry& entry, std::size_t index);
  // Every entry index kept, moved to where `now` (PlacesNow) says, from `from` on.
  void Renumber(const std::vector<std::size_t>& now, std::size_t from);
  void Finish(JournalEntries entries);

  std::set<std::string> daily_spreads_;
  DealtByPart dealt_{};
  std::vector<CardCounts> cards_ = std::vector<CardCounts>(kCardCount);
  std::set<std::int64_t> days_touched_;
  std::array<bool, kCardCount> cards_touched_{};
  bool counted_anew_ = false;
  LibraryCounts counts_;
};

}  // namespace sibylon
