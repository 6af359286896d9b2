/*
 * Keeps a Leitner schedule of card questions in a map ordered by card, then side. Next picks the
 * question to ask from that map, and Learned and Due count it; all three filter by a choice of
 * cards and sides. Grade moves a question's box and due day. ToLines and FromLines turn the map
 * into text lines and back, and ReadPracticeProgress and SavePracticeProgress carry those lines to
 * and from a file.
 */
#include "library/PracticeSchedule.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/StrToInt.h"
#include "database/JournalEntry.h"
#include "deck/CardCatalogue.h"
#include "library/CardNotes.h"

namespace sibylon {
namespace {

bool InChoice(int card, PracticeCards cards) {
  switch (cards) {
    case PracticeCards::kAll:
      // Card 0 is outside every choice; kAll takes cards 1 to kCardCount-1.
      return card >= 1 && card < kCardCount;
    case PracticeCards::kMajor:
      return GroupOf(card) == CardGroup::kMajor;
    case PracticeCards::kWands:
      return GroupOf(card) == CardGroup::kWands;
    case PracticeCards::kCups:
      return GroupOf(card) == CardGroup::kCups;
    case PracticeCards::kSwords:
      return GroupOf(card) == CardGroup::kSwords;
    case PracticeCards::kCoins:
      return GroupOf(card) == CardGroup::kCoins;
  }
  return false;
}

bool InChoice(bool reversed, PracticeSides sides) {
  // kBoth takes either side; otherwise the side must match, so reversed is taken only with
  // kReversed.
  return sides == PracticeSides::kBoth || reversed == (sides == PracticeSides::kReversed);
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

std::int64_t DayNumber(int year, int month, int day) {
  // The day is the minute of that date's midnight divided by the minutes in a day.
  return CalendarMinute(year, month, day, 0, 0) / (24 * 60);
}

void PracticeProgress::Grade(const PracticeQuestion& question, PracticeGrade grade,
                             std::int64_t today) {
  // A question never graded enters the map here with box 0.
  PracticeState& state = states_[question];
  const int last_box = static_cast<int>(kBoxDays.size()) - 1;
  std::int64_t wait = 0;
  switch (grade) {
    case PracticeGrade::kAgain:
      state.box = 1;
      wait = 0;  // again today, after the others
      break;
    case PracticeGrade::kHard:
      state.box = std::max(1, state.box);
      // Hard keeps the box (raising 0 to 1) and waits half its days, at least one: box 4 waits 8
      // days, box 1 waits 1.
      wait = std::max(1, kBoxDays[static_cast<std::size_t>(state.box)] / 2);
      break;
    case PracticeGrade::kGood:
      // Good moves up one box and Easy two, both capped at the last box. Box 2 graded Good becomes
      // 3 and waits 7 days; box 4 graded Easy becomes 5 and waits 35.
      state.box = std::min(last_box, state.box + 1);
      wait = kBoxDays[static_cast<std::size_t>(state.box)];
      break;
    case PracticeGrade::kEasy:
      state.box = std::min(last_box, state.box + 2);
      wait = kBoxDays[static_cast<std::size_t>(state.box)];
      break;
  }
  state.last = today;
  state.due = today + wait;
  ++state.answers;
}

std::optional<PracticeQuestion> PracticeProgress::Next(PracticeCards cards, PracticeSides sides,
                                                       std::int64_t today) const {
  std::optional<PracticeQuestion> best;
  const PracticeState* best_state = nullptr;
  for (const auto& [question, state] : states_) {
    if (!InChoice(question.card, cards) || !InChoice(question.reversed, sides)) continue;
    if (state.due > today) continue;
    // Due longest first; of those due alike, the one asked longest ago (an "Again" comes back
    // after the rest of the day's questions).
    if (!best_state || state.due < best_state->due ||
        (state.due == best_state->due && state.last < best_state->last)) {
      best = question;
      best_state = &state;
    }
  }
  if (best) {
    // A question answered "Again" today waits while a question never asked is left.
    if (best_state->last < today) return best;
  }
  // Every upright question of the choice comes before any reversed one.
  for (const bool reversed : {false, true}) {
    if (!InChoice(reversed, sides)) continue;
    for (int card = 1; card < kCardCount; ++card) {
      if (!InChoice(card, cards)) continue;
      if (!states_.contains({card, reversed})) return PracticeQuestion{card, reversed};
    }
  }
  return best;
}

int PracticeProgress::Learned(PracticeCards cards, PracticeSides sides) const {
  int count = 0;
  for (const auto& [question, state] : states_) {
    if (InChoice(question.card, cards) && InChoice(question.reversed, sides) &&
        state.box >= kLearnedBox) {
      ++count;
    }
  }
  return count;
}

int PracticeProgress::Due(PracticeCards cards, PracticeSides sides, std::int64_t today) const {
  int count = 0;
  for (const auto& [question, state] : states_) {
    if (InChoice(question.card, cards) && InChoice(question.reversed, sides) &&
        state.due <= today) {
      ++count;
    }
  }
  return count;
}

const PracticeState* PracticeProgress::StateOf(const PracticeQuestion& question) const {
  const auto found = states_.find(question);
  return found == states_.end() ? nullptr : &found->second;
}

Lines PracticeProgress::ToLines() const {
  Lines lines;
  for (const auto& [question, state] : states_) {
    lines.push_back(CardNumberText(question.card) +
                    (question.reversed ? " reversed " : " normal ") + std::to_string(state.box) +
                    " " + std::to_string(state.due) + " " + std::to_string(state.last) + " " +
                    std::to_string(state.answers));
  }
  return lines;
}

PracticeProgress PracticeProgress::FromLines(const Lines& lines) {
  PracticeProgress progress;
  for (const std::string& line : lines) {
    const std::vector<std::string> words = Words(line);
    // A line needs six words with "normal" or "reversed" second. StrToInt throws AppError on a
    // word that is no number, and a later line for the same question replaces an earlier one.
    if (words.size() != 6 || (words[1] != "normal" && words[1] != "reversed")) continue;
    try {
      const int card = StrToInt(words[0]);
      const int box = StrToInt(words[2]);
      // Cards and boxes out of range are dropped, so the kBoxDays lookups in Grade stay in range.
      if (card < 1 || card >= kCardCount) continue;
      if (box < 0 || box >= static_cast<int>(kBoxDays.size())) continue;
      PracticeState state;
      state.box = box;
      state.due = StrToInt(words[3]);
      state.last = StrToInt(words[4]);
      state.answers = StrToInt(words[5]);
      progress.states_[{card, words[1] == "reversed"}] = state;
    } catch (const AppError&) {
      // a damaged line is passed over
    }
  }
  return progress;
}

PracticeProgress ReadPracticeProgress(const std::string& path) {
  struct stat info {};
  // Only a missing file gives empty progress; any other stat failure falls through to the read,
  // which reports it.
  if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) return {};
  return PracticeProgress::FromLines(SplitLines(ReadFileBytesAtMost(path, kMaxPracticeBytes)));
}

void SavePracticeProgress(const std::string& path, const PracticeProgress& progress) {
  MakeFolderOf(path);
  WriteLinesFile(path, progress.ToLines());
}

}  // namespace sibylon
