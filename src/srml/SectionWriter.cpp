/*
 * Reads, merges and writes back single sections of a line document held in a file. SectionIfAny
 * and PutSection both locate a section through AddedSectionPlace and then read, replace, remove or
 * append the lines between its tags. WriteSection rereads the file and compares the section found
 * there with the change's `before` and `after`. From that it chooses a plain put, a MergeSets
 * merge, or the resolver's puts, applies them with PutSection, and saves only when the joined
 * bytes differ from what was read.
 */
#include "srml/SectionWriter.h"

#include <algorithm>

#include "base/FileBytes.h"
#include "srml/ReadingAdditions.h"
#include "srml/SectionReader.h"
#include "srml/StoredReading.h"

namespace sibylon {
namespace {

bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

std::optional<Lines> SectionIfAny(const Lines& document, std::string_view name) {
  const SectionPlace place = AddedSectionPlace(document, name);
  // A start tag at or after the end tag counts as no section at all.
  if (place.start < 0 || place.end <= place.start) return std::nullopt;
  return Lines(document.begin() + place.start + 1, document.begin() + place.end);
}

void PutSection(Lines& document, std::string_view name, const std::optional<Lines>& content) {
  const SectionPlace place = AddedSectionPlace(document, name);
  const bool present = place.start >= 0 && place.end > place.start;
  if (present) {
    const auto first = document.begin() + place.start;
    if (!content) {
      // The range runs to end + 1, so both tags go along with the content.
      document.erase(first, document.begin() + place.end + 1);
      return;
    }
    // The tags stay; the lines between them are exchanged.
    document.erase(first + 1, document.begin() + place.end);
    // The position is recomputed from begin(), because the erase above invalidates `first`.
    document.insert(document.begin() + place.start + 1, content->begin(), content->end());
    return;
  }
  if (!content) return;
  auto at = document.end();
  for (auto it = document.rbegin(); it != document.rend(); ++it) {
    if (*it == "[/SRML]") {
      // std::prev(it.base()) turns the reverse iterator into one pointing at that "[/SRML]" line
      // itself, so the new section lands just before it.
      at = std::prev(it.base());
      break;
    }
  }
  Lines section;
  section.reserve(content->size() + 2);
  section.push_back(StartTag(name));
  section.insert(section.end(), content->begin(), content->end());
  section.push_back(EndTag(name));
  document.insert(at, section.begin(), section.end());
}

// Example: before {a,b}, after {b,c}, theirs {a,d} gives {d,c}. Here a is dropped because this
// side removed it, d stays, b stays out because the other side removed it, and c is added.
// Duplicate lines collapse into one.
Lines MergeSets(const std::optional<Lines>& before, const std::optional<Lines>& after,
                const std::optional<Lines>& theirs) {
  const Lines none;
  const Lines& was = before ? *before : none;
  const Lines& ours = after ? *after : none;
  Lines merged;
  for (const std::string& line : theirs ? *theirs : none) {
    // What this side removed goes; what the other side has stays.
    if (Has(was, line) && !Has(ours, line)) continue;
    if (!Has(merged, line)) merged.push_back(line);
  }
  for (const std::string& line : ours) {
    if (!Has(was, line) && !Has(merged, line)) merged.push_back(line);
  }
  return merged;
}

SectionWrite WriteSection(const std::string& path, std::optional<std::string_view> seen,
                          const SectionChange& change, const ConflictResolver& resolve) {
  SectionWrite result;
  result.bytes = ReadFileBytesAtMost(path, kMaxReadingFileBytes);
  result.changed_elsewhere = seen && *seen != result.bytes;
  Lines document = SplitLines(result.bytes);
  const std::optional<Lines> theirs = SectionIfAny(document, change.name);
  // The file already holds what this change wants, so nothing is written and no conflict is
  // reported.
  if (theirs == change.after) return result;

  SectionPuts puts;
  if (theirs == change.before) {
    puts.emplace_back(change.name, change.after);
  } else if (change.merge == SectionMerge::kSet) {
    Lines merged = MergeSets(change.before, change.after, theirs);
    // An empty merge removes the section rather than leaving an empty pair of tags.
    puts.emplace_back(change.name,
                      merged.empty() ? std::nullopt : std::optional<Lines>(std::move(merged)));
  } else {
    result.conflict = true;
    result.theirs = theirs;
    // Without a resolver, puts stays empty and the function returns with conflict set and the file
    // untouched.
    if (resolve) puts = resolve(theirs);
  }
  if (puts.empty()) return result;
  for (const auto& [name, content] : puts) PutSection(document, name, content);
  std::string bytes = JoinLines(document);
  if (bytes == result.bytes) return result;
  SaveToFile(path, bytes);
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace sibylon
