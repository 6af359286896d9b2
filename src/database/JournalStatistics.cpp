#include "database/JournalStatistics.h"

#include <algorithm>
#include <map>

namespace sibylon {
namespace {

bool InPart(int card, DeckPart part) {
  if (card == 0) return false;
  switch (part) {
    case DeckPart::kMajor:
      return card < kFirstSuitCard;
    case DeckPart::kMinor:
      return card >= kFirstSuitCard;
    case DeckPart::kAll:
      return true;
  }
  return false;
}

int PartSize(DeckPart part) {
  return part == DeckPart::kMajor   ? kFirstSuitCard - 1
         : part == DeckPart::kMinor ? kCardCount - kFirstSuitCard
                                    : kCardCount - 1;
}

std::size_t GroupIndex(CardGroup group) { return static_cast<std::size_t>(group) - 1; }

// Counts kept while the pass goes: places by spread and position, companions by card.
struct DetailCounts {
  std::map<std::pair<std::string, int>, std::pair<int, std::string>> places;
  std::array<int, kCardCount> companions{};
};

void CountDetail(const JournalEntry& entry, std::size_t index, std::vector<CardDetail>& detail,
                 std::vector<DetailCounts>& counts) {
  std::array<bool, kCardCount> fell{};
  std::vector<int> distinct;  // the cards that fell, each once: pairs of them, not of all 78
  for (std::size_t position = 0; position < entry.cards.size(); ++position) {
    const int card = entry.cards[position].card;
    if (card == 0) continue;
    const auto at = static_cast<std::size_t>(card);
    auto& place = counts[at].places[{entry.spread, static_cast<int>(position) + 1}];
    if (place.first++ == 0 && position < entry.meanings.size()) {
      place.second = WithoutMarkup(entry.meanings[position]);
    }
    if (fell[at]) continue;
    fell[at] = true;
    distinct.push_back(card);
    CardDetail& card_detail = detail[at];
    card_detail.readings.push_back(index);
    if (!card_detail.first || entry.minute < *card_detail.first) card_detail.first = entry.minute;
    if (!card_detail.last || entry.minute > *card_detail.last) card_detail.last = entry.minute;
  }
  for (const int card : distinct) {
    for (const int other : distinct) {
      if (other != card) {
        ++counts[static_cast<std::size_t>(card)].companions[static_cast<std::size_t>(other)];
      }
    }
  }
}

void FinishDetail(std::vector<CardDetail>& detail, std::vector<DetailCounts>& counts) {
  for (std::size_t card = 1; card < detail.size(); ++card) {
    for (auto& [key, value] : counts[card].places) {
      detail[card].places.push_back({key.first, key.second, std::move(value.second), value.first});
    }
    std::stable_sort(detail[card].places.begin(), detail[card].places.end(),
                     [](const FallenPlace& a, const FallenPlace& b) { return a.count > b.count; });
    std::vector<CardCompanion>& companions = detail[card].companions;
    for (int other = 1; other < kCardCount; ++other) {
      const int count = counts[card].companions[static_cast<std::size_t>(other)];
      if (count > 0) companions.push_back({other, count});
    }
    std::stable_sort(
        companions.begin(), companions.end(),
        [](const CardCompanion& a, const CardCompanion& b) { return a.count > b.count; });
    if (companions.size() > 10) companions.resize(10);
  }
}

}  // namespace

JournalStatistics ComputeJournalStatistics(const std::vector<JournalEntry>& entries,
                                           const std::vector<std::size_t>& shown,
                                           CardDetailWanted detail) {
  JournalStatistics stats;
  std::vector<DetailCounts> counts;
  if (detail == CardDetailWanted::kYes) {
    stats.card_detail.resize(kCardCount);
    counts.resize(kCardCount);
  }
  for (std::size_t i = 0; i < stats.groups.size(); ++i) {
    stats.groups[i].group = static_cast<CardGroup>(i + 1);
  }
  std::array<double, kCardCount>& expected = stats.expected;
  std::map<std::string, int> months;
  int oriented = 0, reversed = 0;
  for (const std::size_t index : shown) {
    const JournalEntry& entry = entries[index];
    if (!entry.readable) {
      ++stats.skipped;
      continue;
    }
    ++stats.readings;
    ++months[MonthOf(entry.minute)];
    if (!counts.empty()) CountDetail(entry, index, stats.card_detail, counts);
    int dealt = 0;
    for (const FallenCard& fallen : entry.cards) {
      if (fallen.card == 0) {
        ++stats.blanks;
        continue;
      }
      ++dealt;
      ++oriented;
      const auto card = static_cast<std::size_t>(fallen.card);
      if (fallen.orientation == "reversed") {
        ++stats.reversed[card];
        ++reversed;
      } else {
        ++stats.upright[card];
      }
      ++stats.groups[GroupIndex(GroupOf(fallen.card))].count;
    }
    const double per_card = static_cast<double>(dealt) / PartSize(entry.deck_part);
    for (int card = 1; card < kCardCount; ++card) {
      if (!InPart(card, entry.deck_part)) continue;
      expected[static_cast<std::size_t>(card)] += per_card;
      stats.groups[GroupIndex(GroupOf(card))].expected += per_card;
    }
  }
  std::vector<ReturningCard> cards;
  for (int card = 1; card < kCardCount; ++card) {
    const auto at = static_cast<std::size_t>(card);
    const int count = stats.upright[at] + stats.reversed[at];
    if (count > 0) cards.push_back({card, count, expected[at]});
  }
  std::stable_sort(cards.begin(), cards.end(), [](const ReturningCard& a, const ReturningCard& b) {
    return a.count > b.count;
  });
  if (cards.size() > 10) cards.resize(10);
  stats.most_returned = std::move(cards);
  stats.reversed_share = oriented > 0 ? static_cast<double>(reversed) / oriented : 0;
  stats.readings_per_month.assign(months.begin(), months.end());
  if (!counts.empty()) FinishDetail(stats.card_detail, counts);
  return stats;
}

}  // namespace sibylon
