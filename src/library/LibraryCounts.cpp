/*
 * Keeps the card library's counts in step with the journal by counting single entries in or out
 * instead of recounting. Add and Subtract change the orientation counts, the per-place tallies,
 * the companion pairs, each card's sorted list of entry indexes and each day's index list. Work
 * they cannot settle cheaply is left as marks: a place whose earliest entry left (lost), and a
 * card whose first or last minute may have left (bounds). Finish settles those marks by scanning
 * only that card's remaining readings. It then rebuilds the sorted detail of every touched card
 * and the daily flag of every touched day, so both Count and Follow end with no mark pending.
 */
#include "library/LibraryCounts.h"

#include <algorithm>

namespace sibylon {

void LibraryCounter::Count(JournalEntries entries, const std::set<std::string>& daily_spreads) {
  daily_spreads_ = daily_spreads;
  dealt_ = {};
  cards_.assign(kCardCount, CardCounts{});
  counts_ = LibraryCounts{};
  counts_.card_detail.resize(kCardCount);
  days_touched_.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) Add(entries[i], i);
  Finish(entries);
  cards_touched_.fill(true);
  counted_anew_ = true;
}

void LibraryCounter::Follow(JournalEntries entries, const JournalChanges& changes) {
  if (changes.everything) {
    // The names are moved out first because Count assigns daily_spreads_ from its argument; the
    // recount keeps the names of the last Count.
    const std::set<std::string> daily_spreads = std::move(daily_spreads_);
    Count(entries, daily_spreads);
    return;
  }
  counted_anew_ = false;
  days_touched_.clear();
  cards_touched_.fill(false);
  // Out as they were, by their places then; the others move to their places now; in as they are.
  for (std::size_t k = 0; k < changes.removed.size(); ++k) {
    // Removed entries come out under their old indexes, before Renumber, since those are the
    // indexes the tallies still hold.
    Subtract(*changes.removed_were[k], changes.removed[k]);
  }
  if (!changes.removed.empty() || !changes.added.empty()) {
    // The list's length before the changes: 11 entries now, after 1 removed and 2 added, means 10
    // before.
    const std::size_t before = entries.size() + changes.removed.size() - changes.added.size();
    const std::vector<std::size_t> now = PlacesNow(changes, before);
    std::size_t from = 0;
    while (from < now.size() && now[from] == from) ++from;
    Renumber(now, from);
  }
  // read_again indexes are those of the new list, so this step runs after Renumber; the old entry
  // comes out and the new one goes in at the same index.
  for (std::size_t k = 0; k < changes.read_again.size(); ++k) {
    Subtract(*changes.read_again_were[k], changes.read_again[k]);
    Add(entries[changes.read_again[k]], changes.read_again[k]);
  }
  for (const std::size_t index : changes.added) Add(entries[index], index);
  Finish(entries);
}

void LibraryCounter::Add(const JournalEntry& entry, std::size_t index) {
  if (!entry.readable) return;
  ++counts_.readings;
  CountDealt(dealt_, entry, 1);
  std::array<bool, kCardCount> fell{};
  std::vector<std::size_t> distinct;
  for (std::size_t position = 0; position < entry.cards.size(); ++position) {
    const FallenCard& fallen = entry.cards[position];
    if (fallen.card == 0) continue;
    const auto at = static_cast<std::size_t>(fallen.card);
    ++(fallen.orientation == "reversed" ? counts_.reversed : counts_.upright)[at];
    CardCounts& card = cards_[at];
    card.touched = true;
    // Places are keyed by spread name and 1-based position, so the same card in the first position
    // of two spreads makes two places.
    Place& place = card.places[{entry.spread, static_cast<int>(position) + 1}];
    ++place.count;
    // kUnknown is the largest index, so a new place always takes its first entry. A lost place
    // takes none here; Finish finds its earliest remaining entry.
    if (!place.lost && index < place.first) {
      place.first = index;
      place.meaning =
          position < entry.meanings.size() ? WithoutMarkup(entry.meanings[position]) : "";
    }
    // A card counts once per entry for readings, bounds and companions, even when it fell in
    // several positions.
    if (fell[at]) continue;
    fell[at] = true;
    distinct.push_back(at);
    CardDetail& detail = counts_.card_detail[at];
    detail.readings.insert(std::lower_bound(detail.readings.begin(), detail.readings.end(), index),
                           index);
    // While bounds is set, Finish recomputes the minutes, so they are not updated here.
    if (!card.bounds) {
      if (!detail.first || entry.minute < *detail.first) detail.first = entry.minute;
      if (!detail.last || entry.minute > *detail.last) detail.last = entry.minute;
    }
  }
  // Companions count both ways: an entry with cards 3 and 7 adds one to 3's count of 7 and one to
  // 7's count of 3.
  for (const std::size_t card : distinct) {
    for (const std::size_t other : distinct) {
      if (other != card) ++cards_[card].companions[other];
    }
  }
  const std::int64_t day_number = DayOf(entry);
  ReadingDay& day = counts_.days[day_number];
  day.readings.insert(std::lower_bound(day.readings.begin(), day.readings.end(), index), index);
  // A day becomes daily here at once; it loses the flag only when Finish rechecks it.
  if (daily_spreads_.contains(entry.spread)) day.daily = true;
  days_touched_.insert(day_number);
}

void LibraryCounter::Subtract(const JournalEntry& entry, std::size_t index) {
  if (!entry.readable) return;
  --counts_.readings;
  CountDealt(dealt_, entry, -1);
  std::array<bool, kCardCount> fell{};
  std::vector<std::size_t> distinct;
  for (std::size_t position = 0; position < entry.cards.size(); ++position) {
    const FallenCard& fallen = entry.cards[position];
    if (fallen.card == 0) continue;
    const auto at = static_cast<std::size_t>(fallen.card);
    --(fallen.orientation == "reversed" ? counts_.reversed : counts_.upright)[at];
    CardCounts& card = cards_[at];
    card.touched = true;
    const auto place = card.places.find({entry.spread, static_cast<int>(position) + 1});
    if (place != card.places.end()) {
      // A place left empty is dropped. One still held, whose earliest entry was this one, is
      // marked lost so that Finish gives it the next entry.
      if (--place->second.count == 0) {
        card.places.erase(place);
      } else if (!place->second.lost && place->second.first == index) {
        place->second.lost = true;
      }
    }
    if (fell[at]) continue;
    fell[at] = true;
    distinct.push_back(at);
    CardDetail& detail = counts_.card_detail[at];
    const auto found = std::lower_bound(detail.readings.begin(), detail.readings.end(), index);
    if (found != detail.readings.end() && *found == index) detail.readings.erase(found);
    // Removing an entry whose minute equals the card's first or last may move that bound, so it is
    // marked for recomputation rather than searched now.
    if (detail.first == entry.minute || detail.last == entry.minute) card.bounds = true;
  }
  for (const std::size_t card : distinct) {
    for (const std::size_t other : distinct) {
      if (other != card) --cards_[card].companions[other];
    }
  }
  const std::int64_t day_number = DayOf(entry);
  const auto day = counts_.days.find(day_number);
  if (day == counts_.days.end()) return;
  std::vector<std::size_t>& readings = day->second.readings;
  const auto found = std::lower_bound(readings.begin(), readings.end(), index);
  if (found != readings.end() && *found == index) readings.erase(found);
  // An emptied day is removed, but its number still goes into days_touched_ so the caller learns
  // it changed.
  if (readings.empty()) {
    counts_.days.erase(day);
  }
  days_touched_.insert(day_number);
}

void LibraryCounter::Renumber(const std::vector<std::size_t>& now, std::size_t from) {
  // Each index list is sorted, so lower_bound finds the first index at or past `from`, and only
  // those are looked up in `now`.
  const auto renumber = [&now, from](std::vector<std::size_t>& indexes) {
    for (auto at = std::lower_bound(indexes.begin(), indexes.end(), from); at != indexes.end();
         ++at) {
      *at = now[*at];
    }
  };
  // Add never counts card 0, so its detail is left alone.
  for (std::size_t card = 1; card < kCardCount; ++card) {
    renumber(counts_.card_detail[card].readings);
    for (auto& [key, place] : cards_[card].places) {
      // Lost places and places with no entry keep their marks; Finish looks them up afresh in the
      // new list.
      if (!place.lost && place.first != kUnknown && place.first >= from) {
        place.first = now[place.first];
      }
    }
  }
  for (auto& [day, marks] : counts_.days) renumber(marks.readings);
}

void LibraryCounter::Finish(JournalEntries entries) {
  for (int number = 1; number < kCardCount; ++number) {
    const auto at = static_cast<std::size_t>(number);
    CardCounts& card = cards_[at];
    // Only cards that Add or Subtract changed, or whose bounds are pending, are rebuilt;
    // cards_touched_ reports them to the caller.
    if (!card.touched && !card.bounds) continue;
    cards_touched_[at] = true;
    CardDetail& detail = counts_.card_detail[at];
    // A place whose earliest entry left is named as the next one in the list's order names it.
    for (auto& [key, place] : card.places) {
      if (!place.lost) continue;
      place.lost = false;
      place.first = kUnknown;
      place.meaning.clear();
      const auto position = static_cast<std::size_t>(key.second - 1);
      // detail.readings is sorted by index, so the first match is the earliest remaining entry in
      // list order; with no match, first stays kUnknown.
      for (const std::size_t index : detail.readings) {
        const JournalEntry& entry = entries[index];
        if (entry.spread == key.first && position < entry.cards.size() &&
            entry.cards[position].card == number) {
          place.first = index;
          if (position < entry.meanings.size()) {
            place.meaning = WithoutMarkup(entry.meanings[position]);
          }
          break;
        }
      }
    }
    if (card.bounds) {
      card.bounds = false;
      detail.first.reset();
      detail.last.reset();
      // The bounds are rebuilt from the minutes of the card's remaining readings; with none left,
      // they stay empty.
      for (const std::size_t index : detail.readings) {
        const std::int64_t minute = entries[index].minute;
        if (!detail.first || minute < *detail.first) detail.first = minute;
        if (!detail.last || minute > *detail.last) detail.last = minute;
      }
    }
    card.touched = false;
    // As ComputeJournalStatistics orders them: by count, ties by spread and position; the
    // companions by count, ties by card, the ten first.
    detail.places.clear();
    for (const auto& [key, place] : card.places) {
      detail.places.push_back({key.first, key.second, place.meaning, place.count});
    }
    // stable_sort keeps the map's order among equal counts. Companions are pushed by rising card
    // number, so their ties keep that order.
    std::stable_sort(detail.places.begin(), detail.places.end(),
                     [](const FallenPlace& a, const FallenPlace& b) { return a.count > b.count; });
    detail.companions.clear();
    for (int other = 1; other < kCardCount; ++other) {
      const int count = card.companions[static_cast<std::size_t>(other)];
      if (count > 0) detail.companions.push_back({other, count});
    }
    std::stable_sort(
        detail.companions.begin(), detail.companions.end(),
        [](const CardCompanion& a, const CardCompanion& b) { return a.count > b.count; });
    if (detail.companions.size() > 10) detail.companions.resize(10);
  }
  // Subtract cannot tell whether another daily reading is left on a day, so the flag is recomputed
  // here from the day's remaining readings; erased days are skipped.
  for (const std::int64_t day_number : days_touched_) {
    const auto day = counts_.days.find(day_number);
    if (day == counts_.days.end()) continue;
    day->second.daily = std::any_of(
        day->second.readings.begin(), day->second.readings.end(),
        [&](std::size_t index) { return daily_spreads_.contains(entries[index].spread); });
  }
  // Expected counts and their p-values depend on all the dealt totals, so they are recomputed on
  // every call; fell adds both orientations of each card.
  counts_.expected = ExpectedOf(dealt_);
  std::array<int, kCardCount> fell{};
  for (std::size_t at = 0; at < fell.size(); ++at) {
    fell[at] = counts_.upright[at] + counts_.reversed[at];
  }
  counts_.more_p = MoreThanChanceP(dealt_, fell);
}

}  // namespace sibylon
