#pragma once

#include "base/TextLines.h"

namespace sibylon {

// Two versions of one stored reading that a sync tool kept (the file under its name and a
// conflict copy), merged into one: the file's document, with what the copy added besides:
// - each note and each extra card (sections with an id) of the copy that the file lacks; one that
//   both hold with different content is kept twice, the copy's under an id of its own made from
//   its id and content (so the same two versions always merge to the same bytes, on every machine,
//   and merging twice adds nothing);
// - the copy's tags and photos that the file lacks, after the file's (of the photos only lines that
//   name one, IsPhotoName);
// - a value (deck, outcome, rating, mood, favourite, a correction) the file does not have; where
//   both have one and they differ, the file's stays (a sync tool keeps the newer version under the
//   name) and a note records the copy's, "Outcome on the other machine: did not" (of the deck and
//   the cards dealt from, which the deal wrote once, the file's alone). The note's id comes from
//   the field and the copy's value, its time from the two versions (their latest note, else the
//   reading's time), and its words are fixed English, like the sections' own words: it is part of
//   the file, the same bytes on every machine whatever language each one shows.
// The reading itself (its spread, cards, question ...) is the file's. Nothing is ever taken away:
// a note the file lacks comes back even where it was removed on the other machine.
Lines MergeReadingVersions(const Lines& file, const Lines& copy);

// Whether merging would add anything of `copy` to `file` (a copy with nothing of its own is
// removed without writing the file).
bool CopyAddsToReading(const Lines& file, const Lines& copy);

}  // namespace sibylon
