#include "database/JournalStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "base/FoldText.h"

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

void Count(OutcomeShare& share, Outcome outcome) {
  if (outcome == Outcome::kOpen) return;
  ++share.decided;
  if (outcome == Outcome::kCameTrue) ++share.came_true;
  if (outcome == Outcome::kPartly) ++share.partly;
}

// Counts by name, the same letters in any case as one, named as first written.
class NameCounts {
 public:
  int& operator[](const std::string& name) {
    const auto [at, added] = index_.emplace(FoldForSearch(name), counts_.size());
    if (added) counts_.emplace_back(name, 0);
    return counts_[at->second].second;
  }
  std::vector<std::pair<std::string, int>> MostFirst() {
    std::stable_sort(counts_.begin(), counts_.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return std::move(counts_);
  }

 private:
  std::unordered_map<std::string, std::size_t> index_;
  std::vector<std::pair<std::string, int>> counts_;
};

template <typename Key>
std::vector<std::pair<Key, OutcomeShare>> MostDecidedFirst(
    std::vector<std::pair<Key, OutcomeShare>> shares) {
  shares.erase(std::remove_if(shares.begin(), shares.end(),
                              [](const auto& share) { return share.second.decided == 0; }),
               shares.end());
  std::stable_sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) {
    if (a.second.decided != b.second.decided) return a.second.decided > b.second.decided;
    return a.second.came_true > b.second.came_true;
  });
  return shares;
}

// Shares by name, the same letters in any case as one.
class NameShares {
 public:
  OutcomeShare& operator[](const std::string& name) {
    const auto [at, added] = index_.emplace(FoldForSearch(name), shares_.size());
    if (added) shares_.emplace_back(name, OutcomeShare{});
    return shares_[at->second].second;
  }
  std::vector<std::pair<std::string, OutcomeShare>> MostDecidedFirst() {
    return sibylon::MostDecidedFirst(std::move(shares_));
  }

 private:
  std::unordered_map<std::string, std::size_t> index_;
  std::vector<std::pair<std::string, OutcomeShare>> shares_;
};

constexpr std::int64_t kMostMonths = 12 * 200;

// "yyyy-mm" as months since year 0, and back.
std::int64_t MonthIndex(const std::string& name) {
  int year = 0, month = 1;
  std::sscanf(name.c_str(), "%d-%d", &year, &month);
  return static_cast<std::int64_t>(year) * 12 + (month - 1);
}

std::string MonthName(std::int64_t index) {
  char name[32];
  std::snprintf(name, sizeof name, "%04lld-%02lld", static_cast<long long>(index / 12),
                static_cast<long long>(index % 12 + 1));
  return name;
}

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

// Of a Binomial(n, p): the chance of each count below `k` and of each count from m on, m from 0
// to k, each summed from its own terms, so that a small tail keeps its digits.
struct BinomialTerms {
  std::vector<double> chance;    // [j]: exactly j, j < k
  std::vector<double> at_least;  // [m]: m or more, m <= k
};

// The terms of a Binomial(n, p) from 0 on, made once for every count asked of it: the cards of a
// part all ask the same n and p, each for its own k, and the first k terms of each are the same.
// Terms(k) gives what a making of the terms for k alone gives, bit for bit (the same steps, in
// the same order).
class BinomialPrefix {
 public:
  BinomialPrefix(std::int64_t n, double p) : n_(n), p_(std::min(p, 1.0)), empty_(n <= 0 || p <= 0) {
    if (empty_) return;
    log_p_ = std::log(p_);
    log_q_ = std::log1p(-p_);
    log_terms_.push_back(static_cast<double>(n_) * log_q_);
  }

  BinomialTerms Terms(std::int64_t k) {
    BinomialTerms terms;
    const auto size = static_cast<std::size_t>(k);
    terms.chance.assign(size, 0);
    terms.at_least.assign(size + 1, 0);
    if (empty_) {
      terms.at_least[0] = 1;
      if (k > 0) terms.chance[0] = 1;
      return terms;
    }
    // log of the chance of exactly j; from j to j + 1 by the ratio of the terms. The chances of
    // j < k (and j <= n), the log of k's after them.
    const auto made = static_cast<std::size_t>(std::min(k, n_ + 1));
    while (chances_.size() < made) {
      const auto j = static_cast<std::int64_t>(chances_.size());
      const double log_term = log_terms_.back();
      chances_.push_back(std::exp(log_term));
      log_terms_.push_back(
          log_term +
          (std::log(static_cast<double>(n_ - j) / static_cast<double>(j + 1)) + log_p_ - log_q_));
    }
    std::copy(chances_.begin(), chances_.begin() + static_cast<std::ptrdiff_t>(made),
              terms.chance.begin());
    if (k <= n_) {
      const double p = p_;
      double tail = 0;
      if (static_cast<double>(k) >= static_cast<double>(n_) * p) {
        // Above the mean the terms fall: summed until they no longer count.
        double term = std::exp(log_terms_[size]);
        for (std::int64_t j = k; j <= n_ && term > 0; ++j) {
          tail += term;
          if (term < tail * 1e-17) break;
          term *= static_cast<double>(n_ - j) / static_cast<double>(j + 1) * p / (1 - p);
        }
      } else {
        double below = 0;
        for (const double chance : terms.chance) below += chance;
        tail = std::max(0.0, 1 - below);
      }
      terms.at_least[size] = std::min(tail, 1.0);
    }
    for (std::size_t m = size; m-- > 0;) {
      terms.at_least[m] = std::min(1.0, terms.at_least[m + 1] + terms.chance[m]);
    }
    return terms;
  }

 private:
  std::int64_t n_;
  double p_;
  bool empty_;
  double log_p_ = 0, log_q_ = 0;
  std::vector<double> log_terms_;  // [j]: the log of the chance of exactly j
  std::vector<double> chances_;    // [j]: its exp
};

BinomialTerms TermsOf(std::int64_t n, double p, std::int64_t k) {
  return BinomialPrefix(n, p).Terms(k);
}

// The chance that the first gives `at_least` or more together with the second.
double SumAtLeast(const BinomialTerms& first, const BinomialTerms& second, std::int64_t at_least) {
  const auto k = static_cast<std::size_t>(at_least);
  // The first gives a below k, the second the rest; or the first alone gives k or more.
  double sum = first.at_least[k];
  for (std::size_t a = 0; a < k; ++a) sum += first.chance[a] * second.at_least[k - a];
  return std::min(sum, 1.0);
}

}  // namespace

UsedTagsAndMoods UsedWords(JournalEntries entries) {
  NameCounts tags, moods;
  for (const JournalEntry& entry : entries) {
    for (const std::string& tag : entry.tags) ++tags[tag];
    if (!entry.mood.empty()) ++moods[entry.mood];
  }
  return {tags.MostFirst(), moods.MostFirst()};
}

WholeNumberAxis AxisForWholeNumbers(double highest, int most_ticks) {
  const long long needed = std::max(1LL, static_cast<long long>(std::ceil(highest)));
  most_ticks = std::max(most_ticks, 2);
  for (long long power = 1;; power *= 10) {
    for (const long long factor : {1LL, 2LL, 5LL}) {
      const long long step = factor * power;
      const long long intervals = (needed + step - 1) / step;
      if (intervals + 1 <= most_ticks) return {intervals * step, static_cast<int>(intervals + 1)};
    }
  }
}

int WeekdayOf(std::int64_t minute) {
  // 1970-01-01, day 0 of the stamps, was a Thursday.
  std::int64_t day = minute >= 0 ? minute / 1440 : -((-minute + 1439) / 1440);
  return static_cast<int>(((day + 3) % 7 + 7) % 7);
}

JournalSummary SummarizeJournal(JournalEntries entries, const std::vector<std::size_t>& shown) {
  JournalSummary summary;
  int oriented = 0, reversed = 0;
  std::int64_t first = 0, last = 0;
  for (const std::size_t index : shown) {
    const JournalEntry& entry = entries[index];
    if (!entry.readable) {
      ++summary.skipped;
      continue;
    }
    if (summary.readings == 0 || entry.minute < first) first = entry.minute;
    if (summary.readings == 0 || entry.minute > last) last = entry.minute;
    ++summary.readings;
    ++summary.outcomes[static_cast<std::size_t>(entry.outcome)];
    for (const FallenCard& fallen : entry.cards) {
      if (fallen.card == 0) {
        ++summary.blanks;
        continue;
      }
      ++oriented;
      if (fallen.orientation == "reversed") ++reversed;
    }
  }
  summary.reversed_share = oriented > 0 ? static_cast<double>(reversed) / oriented : 0;
  if (summary.readings > 0) {
    summary.first_month = MonthOf(first);
    summary.last_month = MonthOf(last);
  }
  return summary;
}

void CountDealt(DealtByPart& dealt, const JournalEntry& entry, int sign) {
  std::int64_t cards = 0;
  for (const FallenCard& fallen : entry.cards) cards += fallen.card != 0 ? 1 : 0;
  dealt[static_cast<std::size_t>(entry.deck_part)] += sign * cards;
}

std::array<double, kCardCount> ExpectedOf(const DealtByPart& dealt) {
  // A card of a part is expected (cards dealt from the part) / (cards of the part) times.
  std::array<double, kCardCount> expected{};
  for (int card = 1; card < kCardCount; ++card) {
    double sum = 0;
    for (const DeckPart part : {DeckPart::kMajor, DeckPart::kMinor, DeckPart::kAll}) {
      if (InPart(card, part)) {
        sum += static_cast<double>(dealt[static_cast<std::size_t>(part)]) / PartSize(part);
      }
    }
    expected[static_cast<std::size_t>(card)] = sum;
  }
  return expected;
}

double BinomialSumAtLeast(std::int64_t n1, double p1, std::int64_t n2, double p2,
                          std::int64_t at_least) {
  if (at_least <= 0) return 1;
  return SumAtLeast(TermsOf(n1, p1, at_least), TermsOf(n2, p2, at_least), at_least);
}

std::vector<double> HolmAdjusted(const std::vector<double>& p) {
  std::vector<std::size_t> order(p.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&p](std::size_t a, std::size_t b) { return p[a] < p[b]; });
  std::vector<double> adjusted(p.size());
  double highest = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const double scaled = std::min(1.0, static_cast<double>(order.size() - i) * p[order[i]]);
    highest = std::max(highest, scaled);
    adjusted[order[i]] = highest;
  }
  return adjusted;
}

std::array<double, kCardCount> MoreThanChanceP(const DealtByPart& dealt,
                                               const std::array<int, kCardCount>& counts) {
  std::array<double, kCardCount> more_p;
  more_p.fill(1);
  std::vector<double> raw;
  std::vector<int> tested;
  const std::int64_t whole = dealt[static_cast<std::size_t>(DeckPart::kAll)];
  // The terms of each part's binomial, made once for all its cards.
  BinomialPrefix from_whole(whole, 1.0 / PartSize(DeckPart::kAll));
  BinomialPrefix from_major(dealt[static_cast<std::size_t>(DeckPart::kMajor)],
                            1.0 / PartSize(DeckPart::kMajor));
  BinomialPrefix from_minor(dealt[static_cast<std::size_t>(DeckPart::kMinor)],
                            1.0 / PartSize(DeckPart::kMinor));
  for (int card = 1; card < kCardCount; ++card) {
    const DeckPart own = card < kFirstSuitCard ? DeckPart::kMajor : DeckPart::kMinor;
    const std::int64_t from_part = dealt[static_cast<std::size_t>(own)];
    if (from_part + whole <= 0) continue;  // chance never dealt it: nothing to test
    tested.push_back(card);
    // As BinomialSumAtLeast, with the terms made once.
    const std::int64_t at_least = counts[static_cast<std::size_t>(card)];
    BinomialPrefix& part = own == DeckPart::kMajor ? from_major : from_minor;
    raw.push_back(at_least <= 0
                      ? 1.0
                      : SumAtLeast(part.Terms(at_least), from_whole.Terms(at_least), at_least));
  }
  const std::vector<double> adjusted = HolmAdjusted(raw);
  for (std::size_t i = 0; i < tested.size(); ++i) {
    more_p[static_cast<std::size_t>(tested[i])] = adjusted[i];
  }
  return more_p;
}

JournalStatistics ComputeJournalStatistics(JournalEntries entries,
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
  DealtByPart dealt_by_part{};
  std::map<std::string, int> months;
  int oriented = 0, reversed = 0;
  std::array<OutcomeShare, kCardCount> by_card{};
  NameShares by_spread, by_tag;
  NameCounts tags, moods;
  for (const std::size_t index : shown) {
    const JournalEntry& entry = entries[index];
    if (!entry.readable) {
      ++stats.skipped;
      continue;
    }
    ++stats.readings;
    ++months[MonthOf(entry.minute)];
    ++stats.outcomes[static_cast<std::size_t>(entry.outcome)];
    Count(stats.outcome_by_weekday[static_cast<std::size_t>(WeekdayOf(entry.minute))],
          entry.outcome);
    Count(by_spread[entry.spread], entry.outcome);
    for (const std::string& tag : entry.tags) {
      ++tags[tag];
      Count(by_tag[tag], entry.outcome);
    }
    if (!entry.mood.empty()) ++moods[entry.mood];
    if (entry.outcome != Outcome::kOpen) {
      std::array<bool, kCardCount> seen{};
      for (const FallenCard& fallen : entry.cards) {
        const auto card = static_cast<std::size_t>(fallen.card);
        if (fallen.card <= 0 || seen[card]) continue;
        seen[card] = true;
        Count(by_card[card], entry.outcome);
      }
    }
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
    dealt_by_part[static_cast<std::size_t>(entry.deck_part)] += dealt;
  }
  expected = ExpectedOf(dealt_by_part);
  std::array<int, kCardCount> fell{};
  for (std::size_t at = 0; at < fell.size(); ++at)
    fell[at] = stats.upright[at] + stats.reversed[at];
  stats.more_p = MoreThanChanceP(dealt_by_part, fell);
  for (int card = 1; card < kCardCount; ++card) {
    stats.groups[GroupIndex(GroupOf(card))].expected += expected[static_cast<std::size_t>(card)];
  }
  std::vector<ReturningCard> cards;
  for (int card = 1; card < kCardCount; ++card) {
    const auto at = static_cast<std::size_t>(card);
    const int count = stats.upright[at] + stats.reversed[at];
    if (count > 0) cards.push_back({card, count, expected[at], stats.more_p[at]});
  }
  std::stable_sort(cards.begin(), cards.end(), [](const ReturningCard& a, const ReturningCard& b) {
    return a.count > b.count;
  });
  if (cards.size() > 10) cards.resize(10);
  stats.most_returned = std::move(cards);
  stats.reversed_share = oriented > 0 ? static_cast<double>(reversed) / oriented : 0;
  // Every month from the first to the last is named, the empty ones with 0; a span beyond any
  // reader's life (a file's time set far off) names only the months that have readings.
  const std::int64_t first = months.empty() ? 0 : MonthIndex(months.begin()->first);
  const std::int64_t last = months.empty() ? 0 : MonthIndex(months.rbegin()->first);
  if (!months.empty() && last - first < kMostMonths) {
    for (std::int64_t at = first; at <= last; ++at) {
      const std::string name = MonthName(at);
      const auto found = months.find(name);
      stats.readings_per_month.emplace_back(name, found != months.end() ? found->second : 0);
    }
  } else {
    stats.readings_per_month.assign(months.begin(), months.end());
  }
  std::vector<std::pair<int, OutcomeShare>> cards_decided;
  for (int card = 1; card < kCardCount; ++card) {
    cards_decided.emplace_back(card, by_card[static_cast<std::size_t>(card)]);
  }
  stats.outcome_by_card = MostDecidedFirst(std::move(cards_decided));
  stats.outcome_by_spread = by_spread.MostDecidedFirst();
  stats.outcome_by_tag = by_tag.MostDecidedFirst();
  stats.tags = tags.MostFirst();
  stats.moods = moods.MostFirst();
  if (!counts.empty()) FinishDetail(stats.card_detail, counts);
  return stats;
}

}  // namespace sibylon
