/*
 * Keeps a stored reading's file bytes, its lines and what was parsed from them, and turns user
 * edits into single-section changes. Take is the path by which bytes enter: it splits them into
 * lines, and ReadDocument re-parses the dealt sections and the additions. This keeps bytes_,
 * document_, sections_ and additions_ describing one and the same content. Each edit method builds
 * a SectionChange whose `before` is the section as document_ holds it now. Apply writes that
 * change with bytes_ as the content last seen, resolves a conflict according to the section's
 * kind, and then takes the file's new bytes.
 */
#include "srml/StoredReading.h"

#include <algorithm>
#include <ctime>

#include "base/FileBytes.h"
#include "base/TextReplace.h"
#include "srml/SectionReader.h"

namespace sibylon {
namespace {

// Example: {"Will I<br />", "move?<br />"} becomes "Will I\nmove?". The lines are joined with
// '\n', with no trailing break.
std::string WithoutBreaks(std::span<const std::string> question) {
  std::string text;
  for (std::size_t i = 0; i < question.size(); ++i) {
    if (i > 0) text += '\n';
    text += RemoveAll(question[i], "<br />");
  }
  return text;
}

// Empty content becomes no section, so clearing a mood, deck or list removes the section instead
// of writing empty tags.
std::optional<Lines> NoneIfEmpty(Lines lines) {
  if (lines.empty()) return std::nullopt;
  return lines;
}

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills a caller-owned struct instead of shared static storage. The stamp it feeds
  // is 19 characters, which fits in the 32-byte buffer.
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Lines are unescaped and joined with ", ", and no section gives "". This is the text quoted in a
// note that keeps the other side's value.
std::string JoinedValue(const std::optional<Lines>& content) {
  std::string value;
  if (!content) return value;
  for (const std::string& line : *content) {
    if (!value.empty()) value += ", ";
    value += UnescapeAddedLine(line);
  }
  return value;
}

}  // namespace

ReadingParts ReadReadingParts(std::span<const std::string_view> lines) {
  return {DealtSections(lines), ReadAdditions(lines)};
}

// path_ and bytes_ stay empty, so the reading is not stored until SaveAs.
StoredReading::StoredReading(Lines document) : document_(std::move(document)) { ReadDocument(); }

StoredReading StoredReading::Read(const std::string& path) {
  StoredReading reading;
  reading.path_ = path;
  reading.Take(ReadFileBytesAtMost(path, kMaxReadingFileBytes));
  return reading;
}

void StoredReading::Take(std::string bytes) {
  bytes_ = std::move(bytes);
  document_ = SplitLines(bytes_);
  ReadDocument();
}

void StoredReading::ReadDocument() {
  // The views point into document_, and sections_ is always used together with document_. For that
  // reason document_ may only be replaced by a path that calls ReadDocument again.
  const std::vector<std::string_view> views(document_.begin(), document_.end());
  ReadingParts parts = ReadReadingParts(views);
  sections_ = parts.dealt;
  additions_ = std::move(parts.added);
}

Lines StoredReading::ShownDocument() const {
  // The corrections go into a copy, so document_ and the file keep the dealt person and question.
  Lines shown = document_;
  if (additions_.person) PutSection(shown, kPersonSection, Lines{*additions_.person});
  if (additions_.question) {
    Lines question;
    // Each corrected line gets "<br />" appended, in the same form as the dealt question lines.
    for (std::string& line : SplitLines(*additions_.question)) question.push_back(line + "<br />");
    PutSection(shown, kQuestionSection, question);
  }
  return shown;
}

std::string StoredReading::DealtPerson() const {
  return std::string(FirstLineOf(DealtSection::kPerson));
}

std::string StoredReading::DealtQuestion() const {
  return WithoutBreaks(Section(DealtSection::kQuestion));
}

std::string StoredReading::Person() const {
  return additions_.person ? *additions_.person : DealtPerson();
}

std::string StoredReading::Question() const {
  return additions_.question ? *additions_.question : DealtQuestion();
}

void StoredReading::SaveAs(const std::string& path) {
  // Taking the saved bytes makes bytes_ equal to the file, so a later Apply counts only other
  // writers as changes elsewhere.
  std::string bytes = JoinLines(document_);
  SaveToFile(path, bytes);
  path_ = path;
  Take(std::move(bytes));
}

SectionChange StoredReading::Change(std::string name, std::optional<Lines> after,
                                    SectionMerge merge) const {
  SectionChange change;
  // This must run before `name` is moved into change.name on the next line.
  change.before = SectionIfAny(document_, name);
  change.name = std::move(name);
  change.after = std::move(after);
  change.merge = merge;
  return change;
}

SectionChange StoredReading::AddNote(std::string_view text, std::string_view time) const {
  const ReadingNote note{NewAdditionId(), time.empty() ? LocalStamp() : std::string(time),
                         std::string(text)};
  return Change(NoteSection(note.id), NoteContent(note));
}

SectionChange StoredReading::EditNote(const std::string& id, std::string_view text) const {
  const auto note = std::find_if(additions_.notes.begin(), additions_.notes.end(),
                                 [&id](const ReadingNote& n) { return n.id == id; });
  // An edited note keeps its original time; an id that is not found gets the current time.
  ReadingNote edited{id, note != additions_.notes.end() ? note->time : LocalStamp(),
                     std::string(text)};
  return Change(NoteSection(id), NoteContent(edited));
}

SectionChange StoredReading::RemoveNote(const std::string& id) const {
  return Change(NoteSection(id), std::nullopt);
}

SectionChange StoredReading::SetOutcome(Outcome outcome) const {
  return Change(std::string(kOutcomeSection),
                outcome == Outcome::kOpen
                    ? std::nullopt
                    : std::optional<Lines>(Lines{std::string(OutcomeWord(outcome))}));
}

SectionChange StoredReading::SetRating(int rating) const {
  // Only 1 to 5 is kept; 0, or any value outside that range, removes the rating.
  return Change(std::string(kRatingSection),
                rating >= 1 && rating <= 5 ? std::optional<Lines>(Lines{std::to_string(rating)})
                                           : std::nullopt);
}

SectionChange StoredReading::SetMood(std::string_view mood) const {
  return Change(std::string(kMoodSection), NoneIfEmpty(OneLineContent(mood)));
}

SectionChange StoredReading::SetTags(const std::vector<std::string>& tags) const {
  return Change(std::string(kTagsSection), NoneIfEmpty(ListContent(tags)), SectionMerge::kSet);
}

SectionChange StoredReading::SetFavourite(bool favourite) const {
  return Change(std::string(kFavouriteSection),
                favourite ? std::optional<Lines>(Lines{"yes"}) : std::nullopt);
}

SectionChange StoredReading::AddPhoto(const std::string& name) const {
  std::vector<std::string> photos = additions_.photos;
  if (std::find(photos.begin(), photos.end(), name) == photos.end()) photos.push_back(name);
  return Change(std::string(kPhotosSection), NoneIfEmpty(ListContent(photos)), SectionMerge::kSet);
}

SectionChange StoredReading::RemovePhoto(const std::string& name) const {
  std::vector<std::string> photos = additions_.photos;
  photos.erase(std::remove(photos.begin(), photos.end(), name), photos.end());
  return Change(std::string(kPhotosSection), NoneIfEmpty(ListContent(photos)), SectionMerge::kSet);
}

SectionChange StoredReading::AddExtraCard(const ExtraCard& card) const {
  ExtraCard added = card;
  if (added.id.empty()) added.id = NewAdditionId();
  return Change(ExtraCardSection(added.id), ExtraCardContent(added));
}

SectionChange StoredReading::RemoveExtraCard(const std::string& id) const {
  return Change(ExtraCardSection(id), std::nullopt);
}

SectionChange StoredReading::SetDeck(std::string_view deck) const {
  return Change(std::string(kDeckSection), NoneIfEmpty(OneLineContent(deck)));
}

SectionChange StoredReading::CorrectPerson(std::string_view person) const {
  const std::string corrected = OneLine(person);
  // The correction is compared with the trimmed dealt person, so typing the dealt name again
  // removes the correction section.
  return Change(std::string(kPersonCorrectionSection),
                corrected == Trim(DealtPerson())
                    ? std::nullopt
                    : std::optional<Lines>(Lines{EscapeAddedLine(corrected)}));
}

SectionChange StoredReading::CorrectQuestion(std::string_view question) const {
  Lines typed = AddedTextLines(question);
  Lines dealt = AddedTextLines(DealtQuestion());
  // Both sides go through AddedTextLines, so a question equal to the dealt one clears the
  // correction.
  if (typed == dealt) return Change(std::string(kQuestionCorrectionSection), std::nullopt);
  // An emptied question is a correction too: a line holding nothing.
  if (typed.empty()) typed.push_back("");
  return Change(std::string(kQuestionCorrectionSection), std::move(typed));
}

EditResult StoredReading::Apply(const SectionChange& change, std::string_view value_caption,
                                std::string_view time) {
  EditResult result;
  const bool item = IsItemSection(change.name);
  // WriteSection calls this only for a kValue change whose section differs from both `before` and
  // `after`. It records its outcome in `result`, which it captures by reference.
  const ConflictResolver resolve = [&](const std::optional<Lines>& theirs) -> SectionPuts {
    if (item) {
      // A note or extra card removed here but changed elsewhere is left as the other side wrote
      // it, with nothing put.
      if (!change.after) {
        result.conflict = EditConflict::kTheirsKept;
        return {};
      }
      // If the other side removed the item while this side edited it, ours is put back under the
      // same name, and the conflict stays kNone.
      if (!theirs) return {{change.name, change.after}};
      // Ours beside theirs, under a new id.
      result.conflict = EditConflict::kBothKept;
      const bool note = change.name.starts_with(kNoteSectionPrefix);
      return {
          {note ? NoteSection(NewAdditionId()) : ExtraCardSection(NewAdditionId()), change.after}};
    }
    // Example: an Outcome set on both sides writes ours and adds a note such as "Outcome: "
    // followed by their value, so their value is not lost.
    SectionPuts puts = {{change.name, change.after}};
    if (theirs) {
      result.conflict = EditConflict::kTheirsNoted;
      const ReadingNote kept{NewAdditionId(), time.empty() ? LocalStamp() : std::string(time),
                             std::string(value_caption) + ": " + JoinedValue(theirs)};
      puts.emplace_back(NoteSection(kept.id), NoteContent(kept));
    }
    return puts;
  };
  const SectionWrite written =
      WriteSection(path_, std::optional<std::string_view>(bytes_), change, resolve);
  result.changed_elsewhere = written.changed_elsewhere;
  // The file's bytes are taken even when nothing was written, so changes made elsewhere show up
  // here.
  Take(written.bytes);
  return result;
}

SectionChange Reversed(const SectionChange& change) {
  SectionChange reversed = change;
  // Only `before` and `after` swap; the name and the merge kind stay as they were.
  std::swap(reversed.before, reversed.after);
  return reversed;
}

bool IsItemSection(std::string_view name) {
  return name.starts_with(kNoteSectionPrefix) || name.starts_with(kExtraCardSectionPrefix);
}

}  // namespace sibylon
