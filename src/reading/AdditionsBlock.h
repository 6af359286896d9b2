#pragma once

#include <array>
#include <string>

#include "base/TextLines.h"
#include "srml/ReadingAdditions.h"

namespace sibylon {

// The words that label what the user added to a reading, in the interface's language.
struct AdditionWords {
  std::string deck, outcome, rating, mood, tags, favourite, notes, photos;
  std::array<std::string, 4> outcomes;  // by Outcome: open, came true, partly, did not
};

// Page lines that show what the user added to a reading, for printing after its page: the deck,
// the outcome, how it landed, the mood, the tags, the favourite mark, the notes with their times
// and the photos (from `photo_folder`, shown within the sheet's width; only those that are regular
// files in that folder itself, no link, of at most kMaxPhotoBytes). The user's texts are plain
// text and go in escaped, a note's line breaks kept. A reading without additions gives no line.
Lines AdditionsBlock(const ReadingAdditions& added, const AdditionWords& words,
                     const std::string& photo_folder);

}  // namespace sibylon
