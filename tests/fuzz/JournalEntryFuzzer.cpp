// A stored reading of any bytes as the journal reads it, and any search typed against it: the
// input is the reading and the search text, cut at a NUL byte.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "base/TextLines.h"
#include "database/JournalEntry.h"
#include "database/JournalSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sibylon;
  const auto parts = fuzz::Parts(fuzz::Text(data, size), 2);
  const JournalEntry entry = JournalEntryOf("reading.srml", SplitLines(parts[0]), 42);
  // A date the reading names is that day of the calendar, never a day it was carried over to
  // ("2008-02-31" is no date).
  if (!entry.minute_from_file) {
    const std::string& date = entry.date_text;
    const std::string day =
        date[2] == '-' ? date.substr(6, 4) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2)
                       : date.substr(0, 10);
    if (MinuteText(entry.minute).compare(0, 10, day) != 0) __builtin_trap();
  } else if (entry.minute != 42) {
    __builtin_trap();
  }
  if (!entry.readable && !entry.cards.empty()) __builtin_trap();
  static const std::vector<std::string> titles(79, "Title");
  const std::string haystack = SearchHaystack(entry, titles);
  JournalQuery query;
  query.text = std::string(parts[1]);
  Matches(entry, haystack, query);
  query.orientation = "reversed";
  bool reversed = false;
  for (const FallenCard& card : entry.cards) reversed = reversed || card.orientation == "reversed";
  query.text.clear();
  if (Matches(entry, haystack, query) != (entry.readable && reversed)) __builtin_trap();
  return 0;
}
