#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FoldText.h"
#include "database/JournalEntry.h"

namespace sibylon {

// What the journal's search field and filters ask for. Empty fields ask for nothing.
struct JournalQuery {
  // found in the person, question, spread, comments, card titles, notes, tags, mood, or the extra
  // cards' labels and titles
  std::string text;
  std::string person;       // the person, equal after folding
  std::string spread;       // the spread, equal after folding
  std::optional<int> card;  // a card that fell in the reading
  std::string orientation;  // with this orientation word, if not empty (any card without `card`)
  std::optional<std::int64_t> from, to;  // minute stamps, both ends included
  std::string tag;                       // one of the reading's tags, equal after folding
  std::optional<Outcome> outcome;        // the reading's outcome (kOpen: none set)
  bool favourite = false;                // favourites only
  bool photos = false;                   // readings with photos only
  bool operator==(const JournalQuery&) const = default;
};

// What one entry offers to the search, folded once: the text of the search field's fields with
// the titles (of the title list given) of the cards that fell and of the extra cards.
std::string SearchHaystack(const JournalEntry& entry, const std::vector<std::string>& titles);

// Whether `entry`, with its haystack, is let through by `query`. An unreadable entry is matched
// by its file name only, and by no card, person, spread or date filter.
bool Matches(const JournalEntry& entry, const std::string& haystack, const JournalQuery& query);

// The indexes of the entries that `query` lets through, in their order. `haystacks` are the
// entries' SearchHaystack texts. `stop`, when given, is looked at as the scan goes (a search on
// another thread that a newer one replaced): once it is set the scan ends early, and what it
// returns then is incomplete. `among`, when given, names the only entries looked at (indexes in
// order): what a query with the same filters and a part of this text let through. A large
// journal is scanned on every core at once (the calling thread and one more per core, each with
// its own part of the entries; all look at `stop`); the call returns when all are done.
std::vector<std::size_t> FilterJournal(JournalEntries entries, JournalHaystacks haystacks,
                                       const JournalQuery& query,
                                       const std::atomic<bool>* stop = nullptr,
                                       const std::vector<std::size_t>* among = nullptr);

}  // namespace sibylon
