#pragma once

#include <string>
#include <vector>

#include "srml/StoredReading.h"

namespace sibylon {

// The journal's readings as data for other programs, one record per reading: the file, the date,
// the person and the question (as corrected), the spread, the deck, every card with its position,
// the position's meaning, its number, its title (from `titles`) and its orientation word, the
// extra cards, the outcome, how it landed, the mood, the tags, the favourite mark, the notes and
// the photos. Texts are plain (the question without its markup). A reading whose cards cannot be
// read fails as its page would ("List index out of bounds", "'%s' is not a valid integer value").

// CSV (RFC 4180): a header line, then one line per reading, fields separated by commas and quoted
// where they hold a comma, a quote or a line break, every line ending with CR LF. A field that a
// spreadsheet would take for a formula (beginning with =, +, -, @) is written after a "'".
std::string JournalCsv(const std::vector<StoredReading>& readings,
                       const std::vector<std::string>& titles);

// JSON: an array of one object per reading. Bytes that are no UTF-8 are written as U+FFFD.
std::string JournalJson(const std::vector<StoredReading>& readings,
                        const std::vector<std::string>& titles);

}  // namespace sibylon
