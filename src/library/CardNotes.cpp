/*
 * Keeps the reader's per-card notes in an SRML file. ParseCardNotes turns the file's lines into
 * one text per card. CardNotesLines does the reverse, escaping note lines that could be read as
 * tags. SaveCardNote ties them together: it rereads the file, replaces one card's note, makes the
 * folder and writes every note back. ReadCardNotes treats a file that is not there as one with no
 * notes.
 */
#include "library/CardNotes.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "deck/CardCatalogue.h"

namespace sibylon {
namespace {

// The tag text of a card's section without brackets, shared by the start tag, the end tag and the
// recognition of both.
std::string SectionName(int card) { return "NOTE CARD=\"" + CardNumberText(card) + "\""; }

// The card of a line "[NOTE CARD="n"]", or -1.
int CardOfStartTag(const std::string& line) {
  // Each card's tag is built and compared in turn; the size test only skips the full comparison.
  for (int card = 0; card < kCardCount; ++card) {
    if (line.size() == SectionName(card).size() + 2 && line == "[" + SectionName(card) + "]") {
      return card;
    }
  }
  return -1;
}

std::string Escaped(std::string_view line) {
  // Only a leading "[" or "\" gains a "\": "[x" becomes "\[x" and "\y" becomes "\\y". Unescaped
  // strips exactly one, so every note line comes back as it was.
  if (!line.empty() && (line.front() == '[' || line.front() == '\\')) {
    return "\\" + std::string(line);
  }
  return std::string(line);
}

std::string Unescaped(const std::string& line) {
  if (!line.empty() && line.front() == '\\') return line.substr(1);
  return line;
}

}  // namespace

std::vector<std::string> ParseCardNotes(const Lines& lines) {
  std::vector<std::string> notes(kCardCount);
  int card = -1;
  std::string end_tag;
  bool first = true;
  for (const std::string& line : lines) {
    if (card < 0) {
      // Outside a section only lines starting with "[" can be a start tag; anything else is passed
      // over.
      if (line.empty() || line.front() != '[') continue;
      card = CardOfStartTag(line);
      if (card >= 0) {
        end_tag = "[/" + SectionName(card) + "]";
        // A second section for the same card replaces the earlier note rather than adding to it.
        notes[static_cast<std::size_t>(card)].clear();
        // Reset so the section's first line gets no line break before it.
        first = true;
      }
      continue;
    }
    // An escaped note line never begins with "[", so it cannot match the end tag.
    if (line == end_tag) {
      card = -1;
      continue;
    }
    // An empty section leaves the note empty, the same as no section.
    std::string& note = notes[static_cast<std::size_t>(card)];
    if (!first) note += '\n';
    note += Unescaped(line);
    first = false;
  }
  return notes;
}

Lines CardNotesLines(const std::vector<std::string>& notes) {
  Lines lines = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"CARD NOTES\"]"};
  for (std::size_t card = 0; card < notes.size() && card < kCardCount; ++card) {
    // An empty note writes no section, so saving an empty note removes the card's section from the
    // file.
    if (notes[card].empty()) continue;
    const std::string name = SectionName(static_cast<int>(card));
    lines.push_back("[" + name + "]");
    std::string_view rest = notes[card];
    // Each "\n" ends a line: "a\nb" gives "a" and "b", and "a\n" gives "a" and an empty line,
    // which ParseCardNotes joins back into "a\n".
    while (true) {
      const std::size_t end = rest.find('\n');
      lines.push_back(Escaped(rest.substr(0, end)));
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    lines.push_back("[/" + name + "]");
  }
  lines.push_back("[/SRML]");
  return lines;
}

std::vector<std::string> ReadCardNotes(const std::string& path) {
  struct stat info {};
  // Only "no such file" counts as an empty notes file; any other stat failure falls through to the
  // read.
  if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
    return std::vector<std::string>(kCardCount);
  }
  return ParseCardNotes(SplitLines(ReadFileBytesAtMost(path, kMaxCardNotesBytes)));
}

void MakeFolderOf(const std::string& path) {
  // With no "/" in the path there is no folder to make; mkdir makes only the last level, not its
  // parents.
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return;
  const std::string folder = path.substr(0, slash);
  // A folder that already exists is no failure.
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) throw CannotCreateFile(path, errno);
}

void SaveCardNote(const std::string& path, int card, std::string_view note) {
  // The range is checked before anything is read or written.
  if (card < 0 || card >= kCardCount) throw ListIndexOutOfBounds(card);
  // Rereading first keeps other cards' notes as the file now holds them; if this read throws,
  // nothing is written.
  std::vector<std::string> notes = ReadCardNotes(path);
  // Line ends as typed on any system are one line end; trailing ones keep no empty lines.
  std::string text;
  // "\r\n" and a lone "\r" both become "\n"; for example "a\r\nb\rc" gives "a\nb\nc".
  for (std::size_t i = 0; i < note.size(); ++i) {
    if (note[i] == '\r') {
      text += '\n';
      if (i + 1 < note.size() && note[i + 1] == '\n') ++i;
    } else {
      text += note[i];
    }
  }
  notes[static_cast<std::size_t>(card)] = std::move(text);
  MakeFolderOf(path);
  WriteLinesFile(path, CardNotesLines(notes));
}

}  // namespace sibylon
