#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/AppError.h"
#include "base/TextLines.h"

namespace sibylon {

// What a column of an imported table holds. The program's own CSV export names its columns with
// the words of ImportFieldWord, so its file is mapped without the user's help.
enum class ImportField {
  kNone,  // passed over (the export's file and photo columns too)
  kDate,
  kPerson,
  kSpread,
  kQuestion,
  kDeck,
  kCards,
  kExtraCards,
  kOutcome,
  kRating,
  kMood,
  kTags,
  kFavourite,
  kNotes,
};
inline constexpr int kImportFieldCount = 14;

// The column name of the program's own export for a field ("date", "extra cards"); "" for kNone.
std::string_view ImportFieldWord(ImportField field);

// The field each header cell names: the export's own words and a few usual others ("name",
// "reading", "comment"...), without regard to case. A field is taken by its first column only.
std::vector<ImportField> GuessImportColumns(const std::vector<std::string>& header);
// Whether the first record names columns rather than holding a reading: two or more of its cells
// name fields.
bool LooksLikeHeader(const std::vector<std::string>& first);

// A date and maybe a time read from a cell.
struct ImportDate {
  std::tm local{};
  bool has_time = false;
};
// Reads "yyyy-mm-dd", "yyyy/mm/dd", "yyyy.mm.dd", "dd-mm-yyyy", "dd.mm.yyyy" and the program's
// own "yyyy-mm-dd, hh-nn", each maybe followed by a time "hh:nn", "hh-nn" or "hh:nn:ss" (after a
// blank, "T" or ", "). Only days of the calendar; nothing for anything else (also "03/04/2020",
// which could be either of two days).
std::optional<ImportDate> ParseImportDate(std::string_view text);

// A card as a cell names it.
struct ImportedCard {
  int number = 0;
  std::string orientation;  // "normal", "reversed" or "blank"
  std::string meaning;      // the position's meaning, or an extra card's label, where given
};

// What an import knows of the program: the card titles by number (0 the blank card), where more
// names of each card are found (the titles of the other languages), the spreads it has, and how
// it names readings.
struct ImportContext {
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> more_titles;  // by card number, may be empty
  // The spread file of that name, or nothing where the program has no such spread.
  std::function<std::optional<Lines>(const std::string& name)> spread;
  std::string date_pattern = "yyyy-mm-dd, hh-nn";  // as a deal writes the date
  std::string file_name_template = "#N, #S, #D";
  std::string now = "2000-01-01 00:00:00";  // the time of the import, for notes without one
};

// Reads the cards of a cell: one card a line, or on one line separated by semicolons or commas.
// A card is its title (as the titles or the other languages' titles name it, without regard to
// case) or its number, maybe after its position ("3. "), maybe followed by its orientation
// ("reversed", "(R)", "upright"...; normal by default); the export's own form "3. The Tower (17),
// reversed: Outcome" is read with its number and meaning. Each name that is no card is added to
// `unknown`.
std::vector<ImportedCard> ParseImportedCards(std::string_view text, const ImportContext& context,
                                             std::vector<std::string>& unknown);

// One record of the table as a stored reading, or what keeps it from being one.
struct ImportedReading {
  std::size_t row = 0;                 // the record's index in the table
  std::vector<ErrorMessage> problems;  // empty where the reading can be stored
  Lines document;                      // the stored reading's lines, where there is no problem
  std::string name;                    // its entry name, as the file-name template gives it
  std::string date;                    // what stands in DATETIME
  std::string person, spread;
  std::size_t cards = 0;
  bool known_spread = false;  // a spread the program has (else one of its own positions)
};

// The reading of record `row`, composed as a deal composes one (ComposeSavedReading) from the
// spread the record names and its cards, with what the user adds (notes, outcome, rating, mood,
// tags, favourite, extra cards) in their sections. A spread the program has must have as many
// positions as the record has cards; one it does not have is recorded by its name with as many
// positions as cards (and the meanings the record names). A date without a time is written
// "yyyy-mm-dd". A note without its own time is stamped with the reading's date. `columns` maps
// each cell to its field.
ImportedReading ImportReading(const std::vector<std::string>& record,
                              const std::vector<ImportField>& columns, const ImportContext& context,
                              std::size_t row);

// The readings of every record from `first` on; each gets an entry name of its own, unlike every
// name in `taken` and each other (" (2)", " (3)"... added where needed).
std::vector<ImportedReading> ImportReadings(const std::vector<std::vector<std::string>>& records,
                                            std::size_t first,
                                            const std::vector<ImportField>& columns,
                                            const ImportContext& context,
                                            const std::set<std::string>& taken);

// An entry name that is safe as a file name: no restricted symbol ("/" among them), no control
// character, not "." or "..", not empty, at most 200 bytes (cut at a character's start).
std::string SafeEntryName(std::string name);

}  // namespace sibylon
