#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TextLines.h"

namespace sibylon {

// Card meanings from outside the program, in the open Esoterica format: one TOML file per source
// (a book, a web page, a tradition) with [meta] (its name and licence) and a table per card,
// `[card."major_arcana.00".passages]` or `[card."minor_arcana.cups.ace".passages]`. The format
// has no reversed meanings of its own; a source that has them writes `x_upright` and
// `x_reversed`, which are taken where present, and otherwise the card's `text` and `keywords`.
// Major slots are read in the order of most decks of today (Strength VIII, Justice XI).

// What the program keeps of a source besides its texts, and shows with them.
struct MeaningsSource {
  std::string name, license, author, attribution, copyright, url;
};

struct ImportedMeanings {
  MeaningsSource source;
  std::vector<std::string> upright, reversed;  // by card number (kCardCount); plain text
  int cards = 0;                               // cards with any text
};

// Reads an Esoterica text. A text larger or nested deeper than any meanings file is, or that is
// no TOML, or whose [meta] lacks a name, fails with "The file is no meanings file: <why>".
ImportedMeanings ParseEsotericaMeanings(std::string_view text);
// The file `path` read and parsed ("Cannot open file", or the above with the file's name).
ImportedMeanings ReadEsotericaMeanings(const std::string& path);

// The description set of imported meanings: every card's upright and reversed section (the
// text's lines each followed by "<br />", markup characters written as references), the blank
// card's empty, and the source in a section SOURCE of its own, which readings do not read.
Lines MeaningsDescriptionSet(const ImportedMeanings& meanings);

// The source a description set names in its SOURCE section; empty fields where it names none.
MeaningsSource DescriptionSetSource(const Lines& set);

// A description set as an Esoterica file: [meta] with the set's name, its source's licence
// (NOASSERTION where it names none) and `language`, and each card's texts as x_upright and
// x_reversed (markup taken away, "<br />" a line break).
std::string EsotericaOfDescriptionSet(const Lines& set, const std::string& name,
                                      const std::string& language);

}  // namespace sibylon
