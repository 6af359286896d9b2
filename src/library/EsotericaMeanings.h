#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TextLines.h"

namespace sibylon {

// Card meanings from outside the program, in the open Esoterica format: one TOML file per source
// (a book, a web page, a tradition) with [meta] (its name and licence) and a table per card,
// `[card."major_arcana.00".passages]` or `[card."minor_arcana.cups.ace".passages]`.
// The card's upright text is its `x_upright`, else its `light`, else its `text`; the reversed one
// `x_reversed`, else `shadow`, else `text`; the `keywords` follow the text of either side (not
// the program's own `x_upright` and `x_reversed`, which are whole texts). Every other passage of
// the registry (`story`, `questions`, `advice.work`, ...) and every passage of a source's own
// (`x_...`) is kept with the card, to be shown in the card library and written out again.
// Major slots are read in the order of most decks of today (Strength VIII, Justice XI).

// What the program keeps of a source besides its texts, and shows with them: [meta] and the work
// the source stands for ([meta.work], and [meta].relation, how the source stands to it).
struct MeaningsSource {
  std::string name, license, author, attribution, copyright, url;
  std::string identifier, type, version, description, language, redistribution, derivation;
  std::string relation, work_name, work_author, work_type, publisher, published, isbn, rights;

  bool operator==(const MeaningsSource&) const = default;
};

// One passage of a card: its entry key ("story", "advice.work") and its plain text. An array of
// texts is one passage per item, in the array's order.
struct CardPassage {
  std::string key, text;
  bool operator==(const CardPassage&) const = default;
};
using CardPassages = std::vector<CardPassage>;

struct ImportedMeanings {
  MeaningsSource source;
  std::vector<std::string> upright, reversed;  // by card number (kCardCount); plain text
  std::vector<CardPassages> passages;          // by card number: every passage kept
  int cards = 0;                               // cards with any text
};

// The passage keys of the format's registry, in the order the card library shows them.
const std::vector<std::string_view>& RegisteredPassageKeys();

// The texts a card's passages give its two sides (see above); empty where they give none.
struct CardSides {
  std::string upright, reversed;
};
CardSides SidesOfPassages(const CardPassages& passages);

// Reads an Esoterica text. A text larger or nested deeper than any meanings file is, or that is
// no TOML, or whose [meta] lacks a name, fails with "The file is no meanings file: <why>".
ImportedMeanings ParseEsotericaMeanings(std::string_view text);
// The file `path` read and parsed ("Cannot open file", or the above with the file's name).
ImportedMeanings ReadEsotericaMeanings(const std::string& path);

// The description set of imported meanings: every card's upright and reversed section (the
// text's lines each followed by "<br />", markup characters written as references), the blank
// card's empty, the source in a section SOURCE of its own and each card's passages in a section
// PASSAGES CARD="n" of its own ("key=text" lines, a line break written "<br />"), which readings
// do not read.
Lines MeaningsDescriptionSet(const ImportedMeanings& meanings);

// The source a description set names in its SOURCE section; empty fields where it names none.
MeaningsSource DescriptionSetSource(const Lines& set);

// The passages a description set keeps for card `card` (1..78), as plain text; none where it
// keeps none. Lines whose key is no entry key of the format are passed over.
CardPassages DescriptionSetPassages(const Lines& set, int card);

// A description set as an Esoterica file: [meta] with the set's source (its name or `name`, its
// licence or NOASSERTION, its identifier or one of the program's realm, its language or
// `language`), [meta.work] where the source names a work, and each card's passages under the keys
// they were read with. A side whose text the passages do not give (a set of the program's own, a
// text changed in the editor) is written as x_upright or x_reversed (markup taken away,
// "<br />" a line break).
std::string EsotericaOfDescriptionSet(const Lines& set, const std::string& name,
                                      const std::string& language);

}  // namespace sibylon
