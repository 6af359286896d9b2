#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/TextLines.h"

namespace sibylon {

// Learning the cards by spaced repetition, in Leitner's boxes: a question (a card, upright or
// reversed) answered well moves up a box and comes back later, one forgotten goes back to the
// first box and comes back the same day. Days are calendar days counted from 1970-01-01; the
// caller says which day it is, so the schedule runs on any clock.

inline constexpr char kPracticeFile[] = "practice.txt";  // in the notes folder, the user's

// The days until a question of each box comes back; box 0 holds the questions never asked.
inline constexpr std::array<int, 6> kBoxDays = {0, 1, 3, 7, 16, 35};
// A question counts as learned from this box on.
inline constexpr int kLearnedBox = 3;

enum class PracticeGrade { kAgain, kHard, kGood, kEasy };

struct PracticeQuestion {
  int card = 1;
  bool reversed = false;
  friend auto operator<=>(const PracticeQuestion&, const PracticeQuestion&) = default;
};

struct PracticeState {
  int box = 0;
  std::int64_t due = 0;   // the day it is asked again
  std::int64_t last = 0;  // the day it was last asked
  int answers = 0;
};

// Which questions a practice asks.
enum class PracticeCards { kAll, kMajor, kWands, kCups, kSwords, kCoins };
enum class PracticeSides { kUpright, kReversed, kBoth };

class PracticeProgress {
 public:
  // The state after the answer `grade` on `today`.
  void Grade(const PracticeQuestion& question, PracticeGrade grade, std::int64_t today);

  // The question to ask next on `today`: of those asked before and due, the one due longest (then
  // by card); else the first never asked, by card, upright before reversed. Nothing when no
  // question of the choice is due.
  std::optional<PracticeQuestion> Next(PracticeCards cards, PracticeSides sides,
                                       std::int64_t today) const;

  // How many questions of the choice are learned, and how many are due on `today` (never asked
  // ones not counted).
  int Learned(PracticeCards cards, PracticeSides sides) const;
  int Due(PracticeCards cards, PracticeSides sides, std::int64_t today) const;

  const PracticeState* StateOf(const PracticeQuestion& question) const;

  // The file's lines: one a question asked, "card normal|reversed box due last answers".
  Lines ToLines() const;
  // Reads such lines; a line that cannot be read is passed over (the progress is the user's own,
  // and a damaged line must not cost the rest).
  static PracticeProgress FromLines(const Lines& lines);

 private:
  std::map<PracticeQuestion, PracticeState> states_;
};

// What a file of practice progress can be: a line per card is a few kilobytes.
inline constexpr std::uint64_t kMaxPracticeBytes = 8 * 1024 * 1024;

// The progress of the file `path`; a file that is not there yet holds none. A file that is no
// regular file (a link to a device, a FIFO) or is larger than kMaxPracticeBytes is not read: it
// fails with "Cannot open file" or TooLargeToRead.
PracticeProgress ReadPracticeProgress(const std::string& path);
// Replaces the file atomically, the folder made when it is not there.
void SavePracticeProgress(const std::string& path, const PracticeProgress& progress);

// The day of a calendar date, counted from 1970-01-01 (negative before).
std::int64_t DayNumber(int year, int month, int day);

}  // namespace sibylon
