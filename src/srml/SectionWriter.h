#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TextLines.h"

namespace sibylon {

// The content of the section `name` (the lines between its last start tag and its last end tag),
// or nothing where the document has no such section.
std::optional<Lines> SectionIfAny(const Lines& document, std::string_view name);

// Puts the section `name` with `content` into `document`: in place of the section where it is
// there, else after the other sections (before the last "[/SRML]" line, or at the end where there
// is none). No content removes the section. The content is written as it is given.
void PutSection(Lines& document, std::string_view name, const std::optional<Lines>& content);

// How a change of one section meets a change of the same section made elsewhere.
enum class SectionMerge {
  kValue,  // one value: the two cannot be merged; the conflict is resolved by the caller
  kSet,    // lines as a set: what either side added or removed is added or removed
};

// One section of a file, as it was read and as it is to be. No content stands for no section.
struct SectionChange {
  std::string name;
  std::optional<Lines> before;
  std::optional<Lines> after;
  SectionMerge merge = SectionMerge::kValue;
};

// What to write where both sides changed one value differently: sections to put, given the
// section as the file holds it now. Nothing to put leaves the file as it is.
using SectionPuts = std::vector<std::pair<std::string, std::optional<Lines>>>;
using ConflictResolver = std::function<SectionPuts(const std::optional<Lines>& theirs)>;

struct SectionWrite {
  std::string bytes;  // the file's bytes now, as written or as found
  bool changed_elsewhere =
      false;                    // the file was not as `seen`: the change went into its new content
  bool conflict = false;        // the same section had been changed elsewhere too
  std::optional<Lines> theirs;  // on a conflict: that section as it was found
};

// Writes one section back into the file at `path`. The file is read again first, and the change is
// applied to what it holds now, never to an older copy: where the section is still as it was read
// (`change.before`) it becomes `change.after`; where it already is `change.after` nothing is
// written; a set is merged with the changes made elsewhere; a value changed elsewhere is a
// conflict, written as `resolve` says (not at all without one). `seen` is the file's content when
// it was read, to tell whether anything else changed. The file is replaced atomically; nothing is
// written when nothing changes. Fails with "Cannot open file" or "Cannot create file".
SectionWrite WriteSection(const std::string& path, std::optional<std::string_view> seen,
                          const SectionChange& change, const ConflictResolver& resolve = {});

// The lines of `theirs` with what `after` added to `before` and without what it removed.
Lines MergeSets(const std::optional<Lines>& before, const std::optional<Lines>& after,
                const std::optional<Lines>& theirs);

}  // namespace sibylon
