#include "database/JournalSearch.h"

#include <algorithm>
#include <cstring>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/FoldText.h"

namespace sibylon {
namespace {

// Whether `needle` stands in `haystack`, byte for byte (both folded already). A keystroke looks
// at every haystack of the journal, most of them a few hundred bytes long, so the scan goes 16
// positions at a time: only where the needle's first and last bytes both stand is the rest
// compared (the first-and-last-byte filter; one letter is a plain memchr).
bool Contains(std::string_view haystack, std::string_view needle) {
  const std::size_t m = needle.size();
  if (m == 0) return true;
  if (haystack.size() < m) return false;
  const char* text = haystack.data();
  if (m == 1) return std::memchr(text, needle[0], haystack.size()) != nullptr;
  const std::size_t starts = haystack.size() - m + 1;  // the places a match may start at
  std::size_t at = 0;
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i last = _mm_set1_epi8(needle[m - 1]);
  for (; at + 16 <= starts; at += 16) {
    const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + m - 1));
    auto candidates = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(heads, first), _mm_cmpeq_epi8(tails, last))));
    while (candidates != 0) {
      const auto bit = static_cast<std::size_t>(__builtin_ctz(candidates));
      if (std::memcmp(text + at + bit + 1, needle.data() + 1, m - 2) == 0) return true;
      candidates &= candidates - 1;
    }
  }
#endif
  for (; at < starts; ++at) {
    if (text[at] == needle[0] && text[at + m - 1] == needle[m - 1] &&
        std::memcmp(text + at + 1, needle.data() + 1, m - 2) == 0) {
      return true;
    }
  }
  return false;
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

// Whether `query` asks for more than a text.
bool Filtered(const JournalQuery& query) {
  return !query.person.empty() || !query.spread.empty() || query.card ||
         !query.orientation.empty() || query.from || query.to || !query.tag.empty() ||
         query.outcome || query.favourite || query.photos;
}

// Whether `entry` is let through by the filters of `query` (all but its text).
bool PassesFilters(const JournalEntry& entry, const JournalQuery& query) {
  if (!entry.readable) return false;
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

bool MatchesFolded(const JournalEntry& entry, const std::string& haystack,
                   const JournalQuery& query) {
  return Contains(haystack, query.text) && (!Filtered(query) || PassesFilters(entry, query));
}

// The entries among `looked_at` (their indexes, or all from `from` to `to` when null) that `query`
// (folded) lets through, in order.
std::vector<std::size_t> FilterPiece(JournalEntries entries, JournalHaystacks haystacks,
                                     const JournalQuery& query, const std::atomic<bool>* stop,
                                     const std::vector<std::size_t>* looked_at, std::size_t from,
                                     std::size_t to) {
  // The entries themselves are looked at only for the filters; the haystacks each stand in a
  // block of their own, fetched a few entries ahead so that the scan does not wait for each.
  constexpr std::size_t kAhead = 8;
  const bool filtered = Filtered(query);
  std::vector<std::size_t> shown;
  shown.reserve(query.text.empty() && !filtered ? to - from : (to - from) / 4);
  for (std::size_t n = from; n < to; ++n) {
    if (stop && (n - from) % 1024 == 0 && stop->load(std::memory_order_relaxed)) break;
    if (n + kAhead < to) {
      __builtin_prefetch(haystacks[looked_at ? (*looked_at)[n + kAhead] : n + kAhead].data());
      // The haystack further ahead is fetched itself first (held by place, it is not beside the
      // one before), so that its characters' place is at hand when they are fetched.
      if (n + 2 * kAhead < to) {
        __builtin_prefetch(
            haystacks.Where(looked_at ? (*looked_at)[n + 2 * kAhead] : n + 2 * kAhead));
      }
    }
    const std::size_t i = looked_at ? (*looked_at)[n] : n;
    if (Contains(haystacks[i], query.text) && (!filtered || PassesFilters(entries[i], query))) {
      shown.push_back(i);
    }
  }
  return shown;
}

}  // namespace

bool Matches(const JournalEntry& entry, const std::string& haystack, const JournalQuery& query) {
  return MatchesFolded(entry, haystack, Folded(query));
}

std::vector<std::size_t> FilterJournal(JournalEntries entries, JournalHaystacks haystacks,
                                       const JournalQuery& query, const std::atomic<bool>* stop,
                                       const std::vector<std::size_t>* among) {
  const JournalQuery folded = Folded(query);
  const std::size_t count = among ? among->size() : entries.size();
  // A large journal is scanned in pieces side by side, one per core (each piece at least
  // kPieceFrom entries: below that a thread costs more than it saves); the pieces are joined
  // in order.
  constexpr std::size_t kPieceFrom = 16384;
  static const std::size_t cores = std::thread::hardware_concurrency();
  const std::size_t pieces = std::clamp<std::size_t>(std::min(cores, count / kPieceFrom), 1, 8);
  if (pieces == 1) return FilterPiece(entries, haystacks, folded, stop, among, 0, count);
  std::vector<std::vector<std::size_t>> found(pieces);
  {
    std::vector<std::jthread> others;
    others.reserve(pieces - 1);
    for (std::size_t piece = 1; piece < pieces; ++piece) {
      others.emplace_back([&, piece] {
        found[piece] = FilterPiece(entries, haystacks, folded, stop, among, count * piece / pieces,
                                   count * (piece + 1) / pieces);
      });
    }
    found[0] = FilterPiece(entries, haystacks, folded, stop, among, 0, count / pieces);
  }
  std::size_t total = 0;
  for (const std::vector<std::size_t>& piece : found) total += piece.size();
  std::vector<std::size_t> shown = std::move(found[0]);
  shown.reserve(total);
  for (std::size_t piece = 1; piece < pieces; ++piece) {
    shown.insert(shown.end(), found[piece].begin(), found[piece].end());
  }
  return shown;
}

}  // namespace sibylon
