#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/AppError.h"
#include "base/TextLines.h"
#include "srml/ReadingAdditions.h"

namespace sibylon {

// A card as it fell in a stored reading: its number (0 the blank card) and orientation word.
struct FallenCard {
  int card = 0;
  std::string orientation;  // "normal", "reversed" or "blank"
};

// The cards a reading could have been dealt from, as far as its cards tell: the major cards only,
// the minor cards only, or the whole deck (the smallest part that holds every card that fell).
enum class DeckPart { kMajor, kMinor, kAll };

// Texts that many entries hold alike (the position meanings of a spread, the same in every
// reading laid with it): one copy, shared by every entry that holds the same texts. Read as a
// vector of texts; set as a whole.
class SharedTexts {
 public:
  SharedTexts() = default;
  SharedTexts(std::initializer_list<std::string> texts) { assign(texts.begin(), texts.end()); }
  SharedTexts& operator=(std::initializer_list<std::string> texts) {
    assign(texts.begin(), texts.end());
    return *this;
  }
  // Texts or views of them.
  template <typename Iterator>
  void assign(Iterator first, Iterator last) {
    std::vector<std::string_view> views;
    for (; first != last; ++first) views.emplace_back(*first);
    Set(views);
  }
  void assign(std::size_t count, const std::string& text) {
    Set(std::vector<std::string_view>(count, text));
  }
  void Set(std::span<const std::string_view> texts);

  const std::vector<std::string>& Texts() const { return texts_ ? *texts_ : None(); }
  std::size_t size() const { return Texts().size(); }
  bool empty() const { return Texts().empty(); }
  const std::string& operator[](std::size_t at) const { return Texts()[at]; }
  std::vector<std::string>::const_iterator begin() const { return Texts().begin(); }
  std::vector<std::string>::const_iterator end() const { return Texts().end(); }
  bool operator==(const SharedTexts& other) const { return Texts() == other.Texts(); }

 private:
  static const std::vector<std::string>& None();
  std::shared_ptr<const std::vector<std::string>> texts_;
};

// One stored reading as the journal shows it. A file that is no saved reading is an entry too,
// marked unreadable with the reason.
struct JournalEntry {
  std::string file;   // the file's name in the database folder
  std::string entry;  // its name in the Database list (every ".srml" removed)
  bool readable = true;
  ErrorMessage problem;  // why the file is no reading, when it is not

  // The person and the question are the corrected ones where the user corrected them.
  std::string person, spread, date_text;
  std::string question;  // the whole question, markup removed, its lines joined by "\n"
  std::string text;      // the spread's comments, markup removed, their lines joined by "\n"
  std::vector<FallenCard> cards;
  SharedTexts meanings;  // the spread's position meanings, one a position
  DeckPart deck_part = DeckPart::kAll;

  // What the user added (ReadingAdditions), as far as the list, the search, the filters and the
  // statistics ask for it.
  std::string deck;
  Outcome outcome = Outcome::kOpen;
  int rating = 0;
  std::string mood;
  std::vector<std::string> tags;
  bool favourite = false;
  int notes = 0;
  int photos = 0;
  std::vector<FallenCard> extra_cards;
  std::string added_text;  // the notes and the extra cards' labels, for the search

  // When the reading was made, as minutes in the calendar (sortable), from DATETIME in any of the
  // date patterns; from the file's time of change where DATETIME cannot be read.
  std::int64_t minute = 0;
  bool minute_from_file = false;
  // The file as it was read: a changed file is read again.
  std::int64_t file_time_ns = 0;
  std::int64_t file_size = -1;
  // Versions of this file that a sync tool kept beside it (their file names): the reading is in
  // conflict until the user resolves it.
  std::vector<std::string> conflict_copies;
};

// A stamp of minutes for a calendar date and time (year, month 1-12, day 1-31, hour, minute);
// increasing with the date.
std::int64_t CalendarMinute(int year, int month, int day, int hour, int minute);
// The year and month of a stamp, as "yyyy-mm"; the whole stamp as "yyyy-mm-dd, hh-nn".
std::string MonthOf(std::int64_t minute);
std::string MinuteText(std::int64_t minute);

// The minute stamp of a DATETIME text written by any of the date patterns (any year from 1 on,
// before 1970 too), or nothing for a text that names no date of the calendar ("2008-02-31").
std::optional<std::int64_t> ParseReadingDate(const std::string& text);

// `text` without its markup: tags removed, and character references (&amp; &eacute; &#233;) read
// as their characters, as a browser shows them.
std::string WithoutMarkup(const std::string& text);

// The journal entry of a stored reading's lines. `file_minute` stands in for an unreadable date.
JournalEntry JournalEntryOf(const std::string& file, std::span<const std::string_view> lines,
                            std::int64_t file_minute);
JournalEntry JournalEntryOf(const std::string& file, const Lines& lines, std::int64_t file_minute);

// Reads the file `file` of `folder` into its entry; a file that cannot be read is an unreadable
// entry with the reason, and a file that is gone (removed since the folder was listed) none.
std::optional<JournalEntry> ReadJournalEntry(const std::string& folder, const std::string& file);
// The same for a file whose state the folder's listing has just asked: it is not asked again.
struct DatabaseFile;
std::optional<JournalEntry> ReadJournalEntry(const std::string& folder, const DatabaseFile& file);

}  // namespace sibylon
