#include "database/ReadingVersions.h"

#include <cstdint>
#include <string>

#include "srml/ReadingAdditions.h"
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
  for (const std::string_view value :
       {kDeckSection, kDealtFromSection, kOutcomeSection, kRatingSection, kMoodSection,
        kFavouriteSection, kPersonCorrectionSection, kQuestionCorrectionSection}) {
    const std::optional<Lines> theirs = SectionIfAny(copy, value);
    if (theirs && !SectionIfAny(merged, value)) PutSection(merged, value, theirs);
  }
  return merged;
}

bool CopyAddsToReading(const Lines& file, const Lines& copy) {
  return MergeReadingVersions(file, copy) != file;
}

}  // namespace sibylon
