#include "database/ReadingVersions.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/JournalEntry.h"
#include "srml/ReadingAdditions.h"
#include "srml/ReadingSections.h"
#include "srml/SectionWriter.h"

namespace sibylon {
namespace {

// A short id part from content: FNV-1a, as hex.
std::string ContentId(const Lines& content) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const std::string& line : content) {
    for (const char c : line + "\n") {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int shift = 28; shift >= 0; shift -= 4) id += kHex[(hash >> shift) & 15];
  return id;
}

// Puts the copy's item section `name` (with the id `id`, made by `section`) into `merged`.
template <typename SectionName>
void MergeItem(Lines& merged, const Lines& copy, const std::string& id, SectionName section) {
  const std::optional<Lines> theirs = SectionIfAny(copy, section(id));
  if (!theirs) return;
  const std::optional<Lines> ours = SectionIfAny(merged, section(id));
  if (!ours) {
    PutSection(merged, section(id), theirs);
  } else if (*ours != *theirs) {
    const std::string other = id + "v" + ContentId(*theirs);
    if (!SectionIfAny(merged, section(other))) PutSection(merged, section(other), theirs);
  }
}

// The time a note of the merge is written with: the latest note of either version, else the
// reading's own time (none where its date cannot be read). Taken from the two versions, never
// from the clock, so that the same two versions merge to the same bytes wherever and whenever
// they are merged.
std::string MergeNoteTime(const Lines& file, const ReadingAdditions& ours,
                          const ReadingAdditions& theirs) {
  std::string latest;
  for (const ReadingAdditions* added : {&ours, &theirs}) {
    for (const ReadingNote& note : added->notes) latest = std::max(latest, note.time);
  }
  if (!latest.empty()) return latest;
  const std::optional<Lines> date = SectionIfAny(file, kDateTimeSection);
  const std::optional<std::int64_t> minute =
      date && !date->empty() ? ParseReadingDate(date->front()) : std::nullopt;
  if (!minute) return {};
  std::string text = MinuteText(*minute);  // "yyyy-mm-dd, hh-nn"
  if (text.size() != 17) return {};
  return text.substr(0, 10) + " " + text.substr(12, 2) + ":" + text.substr(15, 2) + ":00";
}

// The values a reading holds one of, and how a note names the other version's one. The note is
// data of the file, read on any machine in any language, so its words are fixed like the
// sections' own words ("came true", "did not").
struct ValueField {
  std::string_view section;
  std::string_view id_word;  // begins the note's id
  std::string_view name;     // begins the note's text
};
constexpr ValueField kValueFields[] = {
    {kOutcomeSection, "outcome", "Outcome"},
    {kRatingSection, "rating", "Rating"},
    {kMoodSection, "mood", "Mood"},
    {kFavouriteSection, "favourite", "Favourite"},
    {kPersonCorrectionSection, "person", "Person"},
    {kQuestionCorrectionSection, "question", "Question"},
};

}  // namespace

Lines MergeReadingVersions(const Lines& file, const Lines& copy) {
  Lines merged = file;
  const ReadingAdditions added = ReadAdditions(copy);
  for (const ReadingNote& note : added.notes) {
    MergeItem(merged, copy, note.id, [](const std::string& id) { return NoteSection(id); });
  }
  for (const ExtraCard& card : added.extra_cards) {
    MergeItem(merged, copy, card.id, [](const std::string& id) { return ExtraCardSection(id); });
  }
  for (const std::string_view set : {kTagsSection, kPhotosSection}) {
    std::optional<Lines> theirs = SectionIfAny(copy, set);
    if (!theirs) continue;
    // A line that is no photo's name is passed over when read; it is not taken in to be sent on.
    if (set == kPhotosSection) {
      std::erase_if(*theirs, [](const std::string& line) {
        return !line.empty() && !IsPhotoName(UnescapeAddedLine(line));
      });
    }
    const std::optional<Lines> ours = SectionIfAny(merged, set);
    const Lines united = MergeSets(std::nullopt, theirs, ours);
    if (!ours || united != *ours) PutSection(merged, set, united);
  }
  for (const std::string_view value : {kDeckSection, kDealtFromSection}) {
    const std::optional<Lines> theirs = SectionIfAny(copy, value);
    if (theirs && !SectionIfAny(merged, value)) PutSection(merged, value, theirs);
  }
  // A value both versions hold, each its own: the file's stays, and a note keeps the copy's.
  const ReadingAdditions ours = ReadAdditions(file);
  const std::string note_time = MergeNoteTime(file, ours, added);
  for (const ValueField& field : kValueFields) {
    const std::optional<Lines> theirs = SectionIfAny(copy, field.section);
    if (!theirs) continue;
    const std::optional<Lines> kept = SectionIfAny(merged, field.section);
    if (!kept) {
      PutSection(merged, field.section, theirs);
      continue;
    }
    if (*kept == *theirs) continue;
    Lines values;  // the copy's value as the user typed it
    for (const std::string& line : *theirs) values.emplace_back(UnescapeAddedLine(line));
    if (values.empty()) continue;
    // The same value of the copy is noted once however often the two are merged.
    const std::string id = std::string(field.id_word) + ContentId(*theirs);
    if (SectionIfAny(merged, NoteSection(id))) continue;
    std::string text = std::string(field.name) + " on the other machine:";
    if (values.size() == 1) {
      text += " " + values.front();
    } else {
      for (const std::string& line : values) text += "\n" + line;
    }
    PutSection(merged, NoteSection(id), NoteContent({id, note_time, text}));
  }
  return merged;
}

bool CopyAddsToReading(const Lines& file, const Lines& copy) {
  return MergeReadingVersions(file, copy) != file;
}

}  // namespace sibylon
