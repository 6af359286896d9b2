#include "database/JournalSearch.h"

#include <algorithm>

#include "base/FoldText.h"

namespace sibylon {
namespace {

bool Contains(const std::string& haystack, const std::string& needle) {
  return needle.empty() || haystack.find(needle) != std::string::npos;
}

}  // namespace

std::string SearchHaystack(const JournalEntry& entry, const std::vector<std::string>& titles) {
  if (!entry.readable) return FoldForSearch(entry.file);
  std::string text = entry.person + "\n" + entry.spread + "\n" + entry.question + "\n" +
                     entry.text + "\n" + entry.file;
  auto add_titles = [&](const std::vector<FallenCard>& cards) {
    for (const FallenCard& card : cards) {
      if (card.card >= 0 && static_cast<std::size_t>(card.card) < titles.size()) {
        text += "\n" + titles[static_cast<std::size_t>(card.card)];
      }
    }
  };
  add_titles(entry.cards);
  add_titles(entry.extra_cards);
  text += "\n" + entry.added_text + entry.mood;
  for (const std::string& tag : entry.tags) text += "\n" + tag;
  return FoldForSearch(text);
}

namespace {

// A query's texts, folded once for all the entries it is matched against.
JournalQuery Folded(JournalQuery query) {
  query.text = FoldForSearch(query.text);
  query.person = FoldForSearch(query.person);
  query.spread = FoldForSearch(query.spread);
  query.tag = FoldForSearch(query.tag);
  return query;
}

bool MatchesFolded(const JournalEntry& entry, const std::string& haystack,
                   const JournalQuery& query) {
  if (!Contains(haystack, query.text)) return false;
  const bool filtered = !query.person.empty() || !query.spread.empty() || query.card ||
                        !query.orientation.empty() || query.from || query.to ||
                        !query.tag.empty() || query.outcome || query.favourite || query.photos;
  if (!entry.readable) return !filtered;
  if (query.outcome && entry.outcome != *query.outcome) return false;
  if (query.favourite && !entry.favourite) return false;
  if (query.photos && entry.photos == 0) return false;
  if (!query.tag.empty() &&
      std::none_of(entry.tags.begin(), entry.tags.end(),
                   [&](const std::string& tag) { return FoldForSearch(tag) == query.tag; })) {
    return false;
  }
  if (!query.person.empty() && FoldForSearch(entry.person) != query.person) return false;
  if (!query.spread.empty() && FoldForSearch(entry.spread) != query.spread) return false;
  if (query.from && entry.minute < *query.from) return false;
  if (query.to && entry.minute > *query.to) return false;
  if (query.card || !query.orientation.empty()) {
    bool fell = false;
    for (const FallenCard& card : entry.cards) {
      if ((!query.card || card.card == *query.card) &&
          (query.orientation.empty() || card.orientation == query.orientation)) {
        fell = true;
        break;
      }
    }
    if (!fell) return false;
  }
  return true;
}

}  // namespace

bool Matches(const JournalEntry& entry, const std::string& haystack, const JournalQuery& query) {
  return MatchesFolded(entry, haystack, Folded(query));
}

std::vector<std::size_t> FilterJournal(const std::vector<JournalEntry>& entries,
                                       const std::vector<std::string>& haystacks,
                                       const JournalQuery& query, const std::atomic<bool>* stop,
                                       const std::vector<std::size_t>* among) {
  const JournalQuery folded = Folded(query);
  std::vector<std::size_t> shown;
  const std::size_t count = among ? among->size() : entries.size();
  for (std::size_t n = 0; n < count; ++n) {
    if (stop && n % 1024 == 0 && stop->load(std::memory_order_relaxed)) break;
    const std::size_t i = among ? (*among)[n] : n;
    if (MatchesFolded(entries[i], haystacks[i], folded)) shown.push_back(i);
  }
  return shown;
}

}  // namespace sibylon
