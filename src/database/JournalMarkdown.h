#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "srml/StoredReading.h"

namespace sibylon {

// The headings of a reading's note, in the interface's language.
struct MarkdownWords {
  std::string question = "Question";
  std::string cards = "Cards";
  std::string extra_cards = "Extra cards";
  std::string notes = "Notes";
  std::string orientations[3] = {"upright", "reversed", "blank"};
};

// A stored reading as a note for note-taking programs: a YAML header (date, person, spread, deck,
// the cards with their orientation, outcome, rating, mood, tags, favourite), then the question,
// the positions with their meanings and cards, the extra cards and the notes. Texts are plain
// (markup removed). A reading whose cards cannot be read fails as its export does ("List index
// out of bounds", "'%s' is not a valid integer value"). Lines end with LF, as such programs write.
std::string ReadingMarkdown(const StoredReading& reading, const std::vector<std::string>& titles,
                            const MarkdownWords& words);

// The note's file name for the reading stored as `file`: the file's name without its final
// ".srml", with ".md". A file keeps its note's name, so exporting again replaces the same notes.
std::string MarkdownFileName(std::string_view file);

// A YAML double-quoted scalar of `text`: quotes, backslashes and every control or line-breaking
// character escaped, bytes that are no UTF-8 as U+FFFD, so that no text can end the value, start
// another key or end the header.
std::string YamlString(std::string_view text);

}  // namespace sibylon
