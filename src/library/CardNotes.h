#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextLines.h"

namespace sibylon {

// The reader's own notes on the cards live in the data folder `notes/`, which is the user's:
// nothing else writes there, and backup takes it whole.
inline constexpr std::string_view kNotesFolder = "notes/";
inline constexpr char kCardNotesFile[] = "cards.srml";

// The notes file is an SRML document with a section NOTE CARD="n" per card that has a note, the
// note's lines inside. A note line that begins with "[" or "\" is written with a "\" before it,
// so that no line of a note can be taken for a tag.

// The notes of cards 0..78 (kCardCount texts, lines joined by "\n"; empty for a card without one).
std::vector<std::string> ParseCardNotes(const Lines& lines);
// The lines of a notes file holding `notes` (cards without a note have no section).
Lines CardNotesLines(const std::vector<std::string>& notes);

// What a file of card notes can be: 78 notes of many pages each fit many times over.
inline constexpr std::uint64_t kMaxCardNotesBytes = 8 * 1024 * 1024;

// The notes of the file `path`; a file that is not there yet holds none. A file that is there but
// cannot be read (no regular file, such as a link to a device or a FIFO, or one larger than
// kMaxCardNotesBytes) fails with "Cannot open file" or TooLargeToRead.
std::vector<std::string> ReadCardNotes(const std::string& path);

// Writes the note of one card: the file is read again first, so the notes of other cards changed
// meanwhile (by another program, a sync) are kept, and then replaced atomically. The folder is
// made when it is not there. A file that cannot be read is not written.
void SaveCardNote(const std::string& path, int card, std::string_view note);

// Makes the folder of the file `path` when it is not there ("Cannot create file" for the file
// when it cannot be made).
void MakeFolderOf(const std::string& path);

}  // namespace sibylon
