#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextLines.h"
#include "srml/ReadingAdditions.h"
#include "srml/ReadingSections.h"
#include "srml/SectionWriter.h"

namespace sibylon {

// What the file of a stored reading can be: one of many cards with every note a user writes is
// well below a megabyte. A file from another machine that is larger, or is no regular file (a
// FIFO swapped in under a reading's name), is refused when it is read, never read for ever.
inline constexpr std::uint64_t kMaxReadingFileBytes = 16 * 1024 * 1024;

// A stored reading's lines read once: where its dealt sections lie and what the user added. The
// one reading of a stored reading: StoredReading holds it, and the journal's entry of a reading
// (JournalEntryOf) is made from it.
struct ReadingParts {
  DealtSections dealt;
  ReadingAdditions added;
};
ReadingParts ReadReadingParts(std::span<const std::string_view> lines);

// How an edit of a stored reading met its file.
enum class EditConflict {
  kNone,
  kBothKept,  // a note or extra card changed here and elsewhere: both are kept, ours beside theirs
  kTheirsKept,   // removed here but changed elsewhere: the changed one stays
  kTheirsNoted,  // one value set here and elsewhere: ours is set, theirs is kept in a note
};

struct EditResult {
  bool changed_elsewhere = false;  // the file had changed since it was read; the edit was merged in
  EditConflict conflict = EditConflict::kNone;
};

// A saved reading with its identity: the file it is stored in (none yet for a reading just dealt),
// its lines, and what the user added to it. Edits are made one section at a time, each written
// back into the file by WriteSection, and the reading then holds the file as it is after the edit
// (with whatever was changed elsewhere in the meantime).
class StoredReading {
 public:
  StoredReading() = default;
  // A reading composed but not stored.
  explicit StoredReading(Lines document);
  // The reading stored at `path` ("Cannot open file" when it cannot be read, TooLargeToRead when
  // it is larger than kMaxReadingFileBytes).
  static StoredReading Read(const std::string& path);

  const std::string& Path() const { return path_; }
  bool IsStored() const { return !path_.empty(); }
  bool Empty() const { return document_.empty(); }
  const Lines& Document() const { return document_; }
  // The file's bytes as last read or written.
  const std::string& Bytes() const { return bytes_; }
  const ReadingAdditions& Additions() const { return additions_; }
  // A dealt section of the document as the file holds it (no correction in it), and its first
  // line (empty where it has none).
  std::span<const std::string> Section(DealtSection section) const {
    return sections_.Of(document_, section);
  }
  std::string_view FirstLineOf(DealtSection section) const {
    return sections_.FirstLine(document_, section);
  }

  // What the page shows: the document with the corrected person and question in place of the
  // dealt ones (the file keeps those).
  Lines ShownDocument() const;
  // The person and the question as they stand now: corrected, or as dealt (the question's typed
  // lines, without their "<br />").
  std::string Person() const;
  std::string Question() const;
  std::string DealtPerson() const;
  std::string DealtQuestion() const;

  // Stores the document at `path`, replacing a file there, and is that file from then on.
  void SaveAs(const std::string& path);

  // The changes of one section each, from what the reading holds now.
  SectionChange AddNote(std::string_view text, std::string_view time) const;
  SectionChange EditNote(const std::string& id, std::string_view text) const;
  SectionChange RemoveNote(const std::string& id) const;
  SectionChange SetOutcome(Outcome outcome) const;
  SectionChange SetRating(int rating) const;  // 0: not rated
  SectionChange SetMood(std::string_view mood) const;
  SectionChange SetTags(const std::vector<std::string>& tags) const;
  SectionChange SetFavourite(bool favourite) const;
  SectionChange AddPhoto(const std::string& name) const;
  SectionChange RemovePhoto(const std::string& name) const;
  SectionChange AddExtraCard(const ExtraCard& card) const;  // a new id is given where it has none
  SectionChange RemoveExtraCard(const std::string& id) const;
  SectionChange SetDeck(std::string_view deck) const;
  // A correction equal to what was dealt is no correction.
  SectionChange CorrectPerson(std::string_view person) const;
  SectionChange CorrectQuestion(std::string_view question) const;

  // Writes `change` into the stored file and takes the file as it is afterwards. Where the same
  // section was changed elsewhere too: a note or extra card changed on both sides is kept twice
  // (ours under a new id), one removed here but changed there is kept; a value set on both sides
  // takes ours, and theirs is kept in a note that begins with `value_caption` (such as
  // "Outcome"), stamped `time`.
  EditResult Apply(const SectionChange& change, std::string_view value_caption = {},
                   std::string_view time = {});

 private:
  void Take(std::string bytes);
  void ReadDocument();
  SectionChange Change(std::string name, std::optional<Lines> after,
                       SectionMerge merge = SectionMerge::kValue) const;

  std::string path_;
  std::string bytes_;
  Lines document_;
  DealtSections sections_;  // where the dealt sections lie in document_
  ReadingAdditions additions_;
};

// The section change that undoes `change`.
SectionChange Reversed(const SectionChange& change);

// Whether a section holds one note or one extra card (kept twice on a conflict).
bool IsItemSection(std::string_view name);

}  // namespace sibylon
