/*
 * Turns the rows of a table, already split into cells, into saved reading documents.
 * GuessImportColumns matches header cells to fields by word, and CellOf reads each row's cell for
 * a field. ImportOne checks the date, spread, cards, outcome, rating and favourite, and a row with
 * any problem gets no document. A row without problems is composed into a saved reading, with
 * sections added for notes, outcome, rating, mood, tags, favourite and extra cards, and is named
 * from the file name template. Cards are recognised by CardNames, which is built from the
 * context's titles, and ImportReadings keeps one CardNames for all rows and gives each good row a
 * name no other row or taken name has.
 */
#include "database/JournalImport.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "base/FoldText.h"
#include "base/TextReplace.h"
#include "database/ReadingFileName.h"
#include "deck/CardCatalogue.h"
#include "srml/DateTimeFormat.h"
#include "srml/ReadingAdditions.h"
#include "srml/SavedReading.h"
#include "srml/SectionReader.h"
#include "srml/SectionWriter.h"
#include "srml/SpreadDefinition.h"

namespace sibylon {
namespace {

// Indexed by ImportField value. The first entry stands for no field, and FieldOfWord never matches
// it. The export's "file" and "photos" columns match no word here, so they are read as no field.
constexpr std::array<std::string_view, kImportFieldCount> kFieldWords = {
    "",        "date",   "person", "spread", "question",  "deck", "cards", "extra cards",
    "outcome", "rating", "mood",   "tags",   "favourite", "notes"};

// Other words a spreadsheet may name a column with.
constexpr std::pair<std::string_view, ImportField> kOtherWords[] = {
    {"day", ImportField::kDate},
    {"when", ImportField::kDate},
    {"datetime", ImportField::kDate},
    {"name", ImportField::kPerson},
    {"for", ImportField::kPerson},
    {"querent", ImportField::kPerson},
    {"client", ImportField::kPerson},
    {"layout", ImportField::kSpread},
    {"reading", ImportField::kSpread},
    {"card", ImportField::kCards},
    {"cards drawn", ImportField::kCards},
    {"result", ImportField::kOutcome},
    {"came true", ImportField::kOutcome},
    {"stars", ImportField::kRating},
    {"feeling", ImportField::kMood},
    {"tag", ImportField::kTags},
    {"favorite", ImportField::kFavourite},
    {"note", ImportField::kNotes},
    {"comment", ImportField::kNotes},
    {"comments", ImportField::kNotes},
    {"interpretation", ImportField::kNotes}};

// Only A to Z are folded; every other byte, including those of UTF-8 letters, is kept as it is.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The cell is trimmed and lowercased, then compared first with the field words and then with the
// other words. For example "  Querent " becomes "querent" and gives kPerson. A blank cell gives
// kNone.
ImportField FieldOfWord(std::string_view cell) {
  const std::string word = Lower(Trim(cell));
  if (word.empty()) return ImportField::kNone;
  for (int i = 1; i < kImportFieldCount; ++i) {
    if (word == kFieldWords[static_cast<std::size_t>(i)]) return static_cast<ImportField>(i);
  }
  for (const auto& [other, field] : kOtherWords) {
    if (word == other) return field;
  }
  return ImportField::kNone;
}

// A whole cell of decimal digits (at most 9), or nothing.
std::optional<int> Digits(std::string_view text) {
  // Nine digits at most, so the value (up to 999999999) always fits an int. A sign, space or empty
  // text gives nothing, and leading zeros are kept in the count: "007" gives 7.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Gregorian rule: a year divisible by 100 is leap only when it is also divisible by 400.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsCalendarDay(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  // February gets a 29th day only in a leap year. The year must lie in 1..9999, so year 0 is
  // rejected.
  const int days = kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
  return day <= days;
}

// The lines of a text (CR LF, CR or LF), the empty rest after a final break left out.
std::vector<std::string> TextLines(std::string_view text) {
  // A CR directly followed by LF makes one break, and NUL bytes are dropped. Empty lines in the
  // middle are kept: "a\r\n\r\nb\n" gives "a", "" and "b".
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
    } else if (c != '\0') {
      line += c;
    }
  }
  // Text after the last break is kept only when it is not empty, so a final break adds no empty
  // line.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// The orientation a word names, or nothing.
std::optional<std::string> OrientationOfWord(std::string_view text) {
  std::string word = Lower(Trim(text));
  // An orientation in parentheses is unwrapped and trimmed again: "(R)" becomes "r", which means
  // reversed. The size check keeps a lone "(" from being cut.
  if (word.size() >= 2 && word.front() == '(' && word.back() == ')') {
    word = Trim(std::string_view(word).substr(1, word.size() - 2));
  }
  // Each accepted spelling is returned in the program's own word, so what is stored is always
  // "reversed", "normal" or "blank".
  if (word == "reversed" || word == "r" || word == "rev" || word == "rx" || word == "inverted") {
    return "reversed";
  }
  if (word == "normal" || word == "upright" || word == "u") return "normal";
  if (word == "blank") return "blank";
  return std::nullopt;
}

// A card a text names by its number or a title, or nothing.
class CardNames {
 public:
  // Main titles are added before the other titles, and Add never replaces a key. So a main title
  // wins over another card's alternative title that folds to the same key, and an earlier card
  // wins over a later one.
  explicit CardNames(const ImportContext& context) {
    for (std::size_t card = 0; card < context.titles.size(); ++card)
      Add(context.titles[card], card);
    for (std::size_t card = 0; card < context.more_titles.size(); ++card) {
      for (const std::string& title : context.more_titles[card]) Add(title, card);
    }
    // The number range is at least kCardCount, even when fewer titles are given.
    count_ = static_cast<int>(std::max<std::size_t>(context.titles.size(), kCardCount));
  }

  std::optional<int> Find(std::string_view text) const {
    const std::string name = Trim(text);
    // Digits are taken as a card number only when they are below count_. Larger numbers fall
    // through to the title lookup.
    if (const auto number = Digits(name); number && *number < count_) return *number;
    // The name is folded the same way as the keys in Add, so the match follows FoldForSearch and
    // not the exact spelling.
    const auto found = by_name_.find(FoldForSearch(name));
    if (found == by_name_.end()) return std::nullopt;
    return found->second;
  }

 private:
  void Add(const std::string& title, std::size_t card) {
    const std::string key = FoldForSearch(Trim(title));
    if (!key.empty()) by_name_.emplace(key, static_cast<int>(card));  // the first keeps it
  }

  std::map<std::string, int> by_name_;
  int count_ = kCardCount;
};

// Card 0 is always blank. Any other card that has no orientation or is marked blank becomes
// normal: (0, "reversed") gives blank, and (5, "blank") or (5, "") gives normal.
ImportedCard WithOrientation(int number, std::string orientation, std::string meaning) {
  if (number == 0) orientation = "blank";
  if (orientation.empty() || (number != 0 && orientation == "blank")) orientation = "normal";
  return {number, std::move(orientation), std::move(meaning)};
}

// The export's own form of a card: "3. The Tower (17), reversed: Outcome" (the position and the
// meaning may be missing).
std::optional<ImportedCard> OwnFormCard(std::string_view line, const CardNames& names) {
  // Trace of "The Tower (17), reversed: Outcome": close is the position of "), ", open is the last
  // " (" before it, and the number is 17. The rest, "reversed: Outcome", splits at ": " into the
  // orientation and the meaning "Outcome".
  const std::size_t close = line.find("), ");
  if (close == std::string_view::npos) return std::nullopt;
  const std::size_t open = line.rfind(" (", close);
  if (open == std::string_view::npos) return std::nullopt;
  const auto number = Digits(line.substr(open + 2, close - open - 2));
  // Only the number chooses the card. The title before " (" is not compared with it.
  if (!number || !names.Find(std::to_string(*number))) return std::nullopt;
  const std::string_view rest = line.substr(close + 3);
  const std::size_t colon = rest.find(": ");
  // When there is no ": ", substr takes the whole rest as the orientation and the meaning is left
  // empty.
  const auto orientation = OrientationOfWord(rest.substr(0, colon));
  if (!orientation) return std::nullopt;
  return WithOrientation(
      *number, *orientation,
      colon == std::string_view::npos ? std::string() : std::string(rest.substr(colon + 2)));
}

// Removes a leading "digits. " position: "3. The Tower" becomes "The Tower". "3.The Tower", "12"
// and "3. " stay as they are, because something must follow the ". ".
std::string_view WithoutPosition(std::string_view item) {
  std::size_t digits = 0;
  while (digits < item.size() && item[digits] >= '0' && item[digits] <= '9') ++digits;
  if (digits > 0 && digits + 1 < item.size() && item[digits] == '.' && item[digits + 1] == ' ') {
    item.remove_prefix(digits + 2);
  }
  return item;
}

// One card named in any other way: its name, maybe followed by its orientation ("(R)",
// " reversed", ", reversed", " - reversed").
std::optional<ImportedCard> NamedCard(std::string_view item, const CardNames& names) {
  // The whole text is first tried as a card name, so a title that itself ends in an orientation
  // word is still found.
  const std::string text = Trim(item);
  if (const auto card = names.Find(text)) return WithOrientation(*card, "", "");
  // Cuts are tried from the end backwards, so the shortest tail is tested first. A cut is never
  // made at index 0, so the name keeps at least one character.
  for (std::size_t cut = text.size(); cut-- > 1;) {
    const char c = text[cut];
    if (c != ' ' && c != '(' && c != ',') continue;
    const auto orientation =
        OrientationOfWord(std::string_view(text).substr(c == ',' ? cut + 1 : cut));
    if (!orientation) continue;
    std::string name = Trim(std::string_view(text).substr(0, cut));
    // Removes separators left before the orientation: "The Tower - reversed" leaves "The Tower -",
    // which becomes "The Tower".
    while (!name.empty() && (name.back() == ',' || name.back() == '-')) {
      name = Trim(std::string_view(name).substr(0, name.size() - 1));
    }
    if (const auto card = names.Find(name)) return WithOrientation(*card, *orientation, "");
  }
  return std::nullopt;
}

// Empty items are kept, including a last one after a trailing separator: "a,,b," gives "a", "",
// "b" and "". An empty line gives one empty item.
std::vector<std::string> SplitOn(std::string_view line, char separator) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t end = line.find(separator, start);
    if (end == std::string_view::npos) end = line.size();
    items.push_back(Trim(line.substr(start, end - start)));
    start = end + 1;
  }
  return items;
}

// Uses the first column given this field. A field with no column, or a row shorter than that
// column, gives an empty cell.
std::string CellOf(const std::vector<std::string>& record, const std::vector<ImportField>& columns,
                   ImportField field) {
  const auto at = std::find(columns.begin(), columns.end(), field);
  if (at == columns.end()) return {};
  const auto index = static_cast<std::size_t>(at - columns.begin());
  if (index >= record.size()) return {};
  const std::string& text = record[index];
  // The export writes a text a spreadsheet would run as a formula after a "'".
  if (text.size() >= 2 && text[0] == '\'' &&
      std::string_view("=+-@\t\r").find(text[1]) != std::string_view::npos) {
    return text.substr(1);
  }
  return text;
}

std::optional<Outcome> OutcomeOfCell(std::string_view cell) {
  const std::string word = Lower(Trim(cell));
  // An empty cell means the reading is still open and is not a problem. Unknown words give
  // nothing, and ImportOne reports that.
  if (word.empty()) return Outcome::kOpen;
  if (const auto outcome = OutcomeOfWord(word)) return outcome;
  if (word == "yes" || word == "true" || word == "came true") return Outcome::kCameTrue;
  if (word == "no" || word == "false" || word == "did not" || word == "didn't") {
    return Outcome::kDidNot;
  }
  if (word == "partly" || word == "partial" || word == "partially") return Outcome::kPartly;
  if (word == "open" || word == "pending" || word == "unknown") return Outcome::kOpen;
  return std::nullopt;
}

std::optional<bool> FavouriteOfCell(std::string_view cell) {
  const std::string word = Lower(Trim(cell));
  // An empty cell means not favourite, so a missing column never causes a problem.
  if (word.empty() || word == "no" || word == "false" || word == "0") return false;
  if (word == "yes" || word == "true" || word == "1" || word == "x" || word == "*" ||
      word == "\xE2\x98\x85") {
    return true;
  }
  return std::nullopt;
}

// A note's time as the export writes it before its text: "yyyy-mm-dd hh:nn:ss: ".
bool StartsWithNoteTime(std::string_view line) {
  // Only the shape is checked: digits, with "-" at 4 and 7, a space at 10, ":" at 13 and 16, and
  // ": " at 19. The text after it may be empty, and the date is not checked to be real.
  if (line.size() < 21 || line.substr(19, 2) != ": ") return false;
  for (std::size_t i = 0; i < 19; ++i) {
    const char c = line[i];
    const bool digit = c >= '0' && c <= '9';
    const char expected = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '0';
    if (expected == '0' ? !digit : c != expected) return false;
  }
  return true;
}

std::vector<ReadingNote> NotesOfCell(std::string_view cell, const std::string& stamp) {
  std::vector<ReadingNote> notes;
  const std::vector<std::string> lines = TextLines(cell);
  // The export's form is recognised by the first line alone. Otherwise the first line starts one
  // note stamped with `stamp`, and every later line is joined to it, so a free cell becomes a
  // single note.
  const bool own_form = !lines.empty() && StartsWithNoteTime(lines.front());
  for (const std::string& line : lines) {
    // In the export's form each timed line starts a note, and untimed lines continue the note
    // before them. The time is the first 19 characters and the text starts after ": ".
    if (own_form && StartsWithNoteTime(line)) {
      notes.push_back({NewAdditionId(), line.substr(0, 19), line.substr(21)});
    } else if (!notes.empty()) {
      notes.back().text += "\n" + line;
    } else {
      notes.push_back({NewAdditionId(), stamp, line});
    }
  }
  // A cell of blank lines is no note.
  std::erase_if(notes, [](const ReadingNote& note) { return Trim(note.text).empty(); });
  return notes;
}

}  // namespace

std::string_view ImportFieldWord(ImportField field) {
  // Depends on kFieldWords holding one word for each ImportField, in the enum's order.
  return kFieldWords[static_cast<std::size_t>(field)];
}

std::vector<ImportField> GuessImportColumns(const std::vector<std::string>& header) {
  std::vector<ImportField> columns;
  for (const std::string& cell : header) {
    ImportField field = FieldOfWord(cell);
    // A field already given to an earlier column makes the later column none. So {"Date", "When",
    // "Cards"} gives date, none and cards, and CellOf never sees two columns for one field.
    if (std::find(columns.begin(), columns.end(), field) != columns.end()) {
      field = ImportField::kNone;
    }
    columns.push_back(field);
  }
  return columns;
}

bool LooksLikeHeader(const std::vector<std::string>& first) {
  const std::vector<ImportField> columns = GuessImportColumns(first);
  // At least two distinct fields must be recognised, because repeats have already become none.
  // {"date", "name"} counts as a header, while {"The Tower", "date"} does not.
  return std::count_if(columns.begin(), columns.end(),
                       [](ImportField field) { return field != ImportField::kNone; }) >= 2;
}

std::optional<ImportDate> ParseImportDate(std::string_view text) {
  const std::string cell = Trim(text);
  std::string_view rest = cell;
  // The date: three numbers with one separator.
  std::array<int, 3> parts{};
  std::array<std::size_t, 3> widths{};
  char separator = 0;
  // Three groups of 1 to 4 digits, joined by one separator that must be the same both times, so
  // "yyyy-mm/dd" fails.
  for (std::size_t k = 0; k < 3; ++k) {
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    if (digits == 0 || digits > 4) return std::nullopt;
    // Dereferencing is sound here because the group is 1 to 4 digits and all of them are digits.
    parts[k] = *Digits(rest.substr(0, digits));
    widths[k] = digits;
    rest.remove_prefix(digits);
    if (k < 2) {
      if (rest.empty()) return std::nullopt;
      const char c = rest.front();
      if (c != '-' && c != '/' && c != '.') return std::nullopt;
      if (separator != 0 && c != separator) return std::nullopt;
      separator = c;
      rest.remove_prefix(1);
    }
  }
  int year = 0, month = 0, day = 0;
  // Year first needs exactly four digits, followed by month and day of one or two digits each.
  // Anything else, such as a three-digit group in first place, fails.
  if (widths[0] == 4 && widths[1] <= 2 && widths[2] <= 2) {
    year = parts[0], month = parts[1], day = parts[2];
  } else if (widths[2] == 4 && widths[0] <= 2 && widths[1] <= 2 && separator != '/') {
    day = parts[0], month = parts[1], year = parts[2];
  } else {
    return std::nullopt;  // "03/04/2020" is the 3rd of April or the 4th of March
  }
  // Rejects month 13, a 31st day in a 30-day month, and the 29th of February outside a leap year.
  if (!IsCalendarDay(year, month, day)) return std::nullopt;
  ImportDate date;
  date.local.tm_year = year - 1900;
  date.local.tm_mon = month - 1;
  date.local.tm_mday = day;
  // The time may follow ", ", a single space or "T", as in "yyyy-mm-ddThh:nn".
  if (rest.starts_with(", ")) {
    rest.remove_prefix(2);
  } else if (!rest.empty() && (rest.front() == ' ' || rest.front() == 'T')) {
    rest.remove_prefix(1);
  }
  if (rest.empty()) return date;
  // The time: hh:nn, hh-nn or hh:nn:ss.
  if (rest.size() < 5 || (rest[2] != ':' && rest[2] != '-')) return std::nullopt;
  const auto hour = Digits(rest.substr(0, 2));
  const auto minute = Digits(rest.substr(3, 2));
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  rest.remove_prefix(5);
  if (!rest.empty()) {
    const auto second =
        rest.size() == 3 && rest.front() == ':' ? Digits(rest.substr(1)) : std::nullopt;
    // Seconds are checked for range only. They are not stored, so the time keeps hour and minute.
    if (!second || *second > 59) return std::nullopt;
  }
  date.local.tm_hour = *hour;
  date.local.tm_min = *minute;
  date.has_time = true;
  return date;
}

namespace {

std::vector<ImportedCard> ParseCards(std::string_view text, const CardNames& names,
                                     std::vector<std::string>& unknown) {
  std::vector<ImportedCard> cards;
  // Each non-blank line is tried in three ways, in order: as the export's own form, as one named
  // card, and then split into items. The same `cards` list is used across all lines.
  for (const std::string& raw : TextLines(text)) {
    const std::string line = Trim(raw);
    if (line.empty()) continue;
    if (auto card = OwnFormCard(WithoutPosition(line), names)) {
      cards.push_back(std::move(*card));
      continue;
    }
    if (auto card = NamedCard(WithoutPosition(line), names)) {
      cards.push_back(std::move(*card));
      continue;
    }
    // A ";" anywhere in the line makes it the separator, so titles that contain commas survive a
    // line split on semicolons.
    const char separator = line.find(';') != std::string::npos ? ';' : ',';
    for (const std::string& item : SplitOn(line, separator)) {
      if (item.empty()) continue;
      // "The Tower, reversed": the orientation belongs to the card before it.
      if (const auto orientation = OrientationOfWord(item); orientation && !cards.empty()) {
        cards.back() = WithOrientation(cards.back().number, *orientation, cards.back().meaning);
        continue;
      }
      if (auto card = NamedCard(WithoutPosition(item), names)) {
        cards.push_back(std::move(*card));
      } else {
        // `unknown` is shared by every call for a row, so main and extra cards report their
        // unknown names together.
        unknown.push_back(item);
      }
    }
  }
  return cards;
}

ImportedReading ImportOne(const std::vector<std::string>& record,
                          const std::vector<ImportField>& columns, const ImportContext& context,
                          const CardNames& names, std::size_t row) {
  ImportedReading reading;
  reading.row = row;
  auto& problems = reading.problems;
  const auto cell = [&](ImportField field) { return CellOf(record, columns, field); };

  // Every check runs before the early return, so the row lists all of its problems at once.
  DealInputs inputs;
  inputs.person = OneLine(cell(ImportField::kPerson));
  reading.person = inputs.person;
  inputs.spread_name = OneLine(cell(ImportField::kSpread));
  reading.spread = inputs.spread_name;
  if (inputs.spread_name.empty()) {
    problems.emplace_back(USER_TEXT("AppError", "No spread is named"), std::vector<std::string>{});
  }

  const std::string date_cell = Trim(cell(ImportField::kDate));
  const std::optional<ImportDate> date = ParseImportDate(date_cell);
  if (date_cell.empty()) {
    problems.emplace_back(USER_TEXT("AppError", "No date is named"), std::vector<std::string>{});
  } else if (!date) {
    problems.emplace_back(USER_TEXT("AppError", "The date \"%1\" cannot be read"),
                          std::vector<std::string>{date_cell});
  } else {
    inputs.local_time = date->local;
    // A date written as the program writes one stays as it is; any other is written as a deal
    // writes it now, and a date without a time keeps no invented time.
    inputs.date_pattern = date->has_time || context.date_pattern.find("hh") == std::string::npos
                              ? context.date_pattern
                              : std::string("yyyy-mm-dd");
    // A cell that equals one of the program's own patterns, formatted for the same time, keeps
    // that pattern. When several match, the last one wins.
    for (const char* pattern : kDateTimePatterns) {
      if (FormatDateTime(pattern, inputs.local_time) == date_cell) inputs.date_pattern = pattern;
    }
    reading.date = FormatDateTime(inputs.date_pattern, inputs.local_time);
  }

  for (std::string& line : TextLines(cell(ImportField::kQuestion))) {
    inputs.question_lines.push_back(std::move(line));
  }
  inputs.deck = OneLine(cell(ImportField::kDeck));

  std::vector<std::string> unknown;
  const std::vector<ImportedCard> cards = ParseCards(cell(ImportField::kCards), names, unknown);
  const std::vector<ImportedCard> extra =
      ParseCards(cell(ImportField::kExtraCards), names, unknown);
  for (const std::string& name : unknown) {
    problems.emplace_back(USER_TEXT("AppError", "\"%1\" is no card"),
                          std::vector<std::string>{name});
  }
  // Counts only the main cards; extra cards are not included.
  reading.cards = cards.size();
  // This is reported only when nothing at all was named. Unknown names have already been reported
  // one by one.
  if (cards.empty() && unknown.empty()) {
    problems.emplace_back(USER_TEXT("AppError", "No cards are named"), std::vector<std::string>{});
  }

  // A row that reaches the document always has a spread and at least one card, because an empty
  // spread or no cards is already a problem. So the spread document is always set for it.
  if (!inputs.spread_name.empty() && !cards.empty()) {
    std::optional<Lines> spread =
        context.spread ? context.spread(inputs.spread_name) : std::nullopt;
    if (spread) {
      reading.known_spread = true;
      int positions = -1;
      try {
        // If the count fails, positions stays -1. That never equals a card count, so the row gets
        // the mismatch problem.
        positions = SpreadCardCount(*spread);
      } catch (const AppError&) {
        // no count: said below
      }
      // A known spread must have exactly as many positions as main cards; extra cards are not
      // counted.
      if (positions != static_cast<int>(cards.size())) {
        problems.emplace_back(
            USER_TEXT("AppError", "The spread \"%1\" has %2 positions, and %3 cards are named"),
            std::vector<std::string>{inputs.spread_name, std::to_string(positions),
                                     std::to_string(cards.size())});
      }
      inputs.spread_document = std::move(*spread);
    } else {
      // A spread of its own: as many positions as cards, with the meanings the record names.
      inputs.spread_document = {"[CARDS]", std::to_string(cards.size()), "[/CARDS]", "[MEANINGS]"};
      // Each card adds one meaning line, even an empty one, so the positions stay aligned: cards
      // with meanings "Past", "" and "Future" give three meaning lines.
      for (const ImportedCard& card : cards) inputs.spread_document.push_back(card.meaning);
      inputs.spread_document.push_back("[/MEANINGS]");
    }
  }

  const std::optional<Outcome> outcome = OutcomeOfCell(cell(ImportField::kOutcome));
  if (!outcome) {
    problems.emplace_back(USER_TEXT("AppError",
                                    "The outcome \"%1\" is none of came true, partly, "
                                    "did not"),
                          std::vector<std::string>{Trim(cell(ImportField::kOutcome))});
  }
  int rating = 0;
  // A blank cell means no rating. "0", "6", "4.5" and "five" are problems.
  if (const std::string text = Trim(cell(ImportField::kRating)); !text.empty()) {
    const auto value = Digits(text);
    if (!value || *value < 1 || *value > 5) {
      problems.emplace_back(USER_TEXT("AppError", "The rating \"%1\" is not 1 to 5"),
                            std::vector<std::string>{text});
    } else {
      rating = *value;
    }
  }
  const std::optional<bool> favourite = FavouriteOfCell(cell(ImportField::kFavourite));
  if (!favourite) {
    problems.emplace_back(USER_TEXT("AppError", "\"%1\" says neither yes nor no"),
                          std::vector<std::string>{Trim(cell(ImportField::kFavourite))});
  }
  // A rejected reading keeps its row, person, spread, date and card count for display, but gets no
  // document and no name.
  if (!problems.empty()) return reading;

  // One fortune line and one mirror line per card, in the order the cards were named.
  for (const ImportedCard& card : cards) {
    inputs.fortune.push_back(CardNumberText(card.number));
    inputs.mirrors.push_back(card.orientation);
  }
  reading.document = ComposeSavedReading(inputs);
  Lines& document = reading.document;
  // Notes with no time of their own get the reading's time, with the seconds set to 00.
  const std::string stamp = FormatDateTime("yyyy-mm-dd hh:nn:00", inputs.local_time);
  for (const ReadingNote& note : NotesOfCell(cell(ImportField::kNotes), stamp)) {
    PutSection(document, NoteSection(note.id), NoteContent(note));
  }
  // An open outcome writes no section, just as an empty mood or tag list does.
  if (*outcome != Outcome::kOpen) {
    PutSection(document, kOutcomeSection, OneLineContent(OutcomeWord(*outcome)));
  }
  if (rating > 0) PutSection(document, kRatingSection, OneLineContent(std::to_string(rating)));
  const Lines mood = OneLineContent(cell(ImportField::kMood));
  if (!mood.empty()) PutSection(document, kMoodSection, mood);
  const Lines tags = ListContent(SplitTags(cell(ImportField::kTags)));
  if (!tags.empty()) PutSection(document, kTagsSection, tags);
  if (*favourite) PutSection(document, kFavouriteSection, Lines{"yes"});
  for (const ImportedCard& card : extra) {
    const ExtraCard added{NewAdditionId(), card.number, card.orientation, card.meaning};
    PutSection(document, ExtraCardSection(added.id), ExtraCardContent(added));
  }
  // The name only has to be safe here. ImportReadings makes it unique across rows.
  reading.name = SafeEntryName(
      PreviewFileName(context.file_name_template, inputs.spread_name, reading.date, inputs.person));
  return reading;
}

}  // namespace

std::vector<ImportedCard> ParseImportedCards(std::string_view text, const ImportContext& context,
                                             std::vector<std::string>& unknown) {
  // A new CardNames is built on each call, from the context as it is at that moment.
  return ParseCards(text, CardNames(context), unknown);
}

ImportedReading ImportReading(const std::vector<std::string>& record,
                              const std::vector<ImportField>& columns, const ImportContext& context,
                              std::size_t row) {
  // Handles a single row, with no name made unique. ImportReadings is the one that adds " (n)".
  return ImportOne(record, columns, context, CardNames(context), row);
}

std::vector<ImportedReading> ImportReadings(const std::vector<std::vector<std::string>>& records,
                                            std::size_t first,
                                            const std::vector<ImportField>& columns,
                                            const ImportContext& context,
                                            const std::set<std::string>& taken) {
  std::vector<ImportedReading> readings;
  // Starts from the names already taken, and each accepted row's name is added in turn. A second
  // row named "X" becomes "X (2)" and a third becomes "X (3)", and a number already taken is
  // skipped.
  std::set<std::string> names = taken;
  // The next number to try after each name: many rows of one person and day take their numbers
  // in turn, not each counting up from 2 again.
  std::map<std::string, int> next;
  const CardNames cards(context);
  for (std::size_t row = first; row < records.size(); ++row) {
    ImportedReading reading = ImportOne(records[row], columns, context, cards, row);
    // Rows with problems reserve no name, so a later good row can take theirs.
    if (reading.problems.empty()) {
      std::string name = reading.name;
      // The counter for a base name is created at 2 only the first time that name is seen. After
      // that it only goes up, so later rows never test the lower numbers again.
      int& n = next.try_emplace(reading.name, 2).first->second;
      while (names.count(name) != 0) name = reading.name + " (" + std::to_string(n++) + ")";
      names.insert(name);
      reading.name = std::move(name);
    }
    readings.push_back(std::move(reading));
  }
  return readings;
}

std::string SafeEntryName(std::string name) {
  name = RemoveRestrictedSymbols(std::move(name));
  // Control bytes and DEL are removed from the name, whatever RemoveRestrictedSymbols has left.
  std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  name = Trim(name);
  constexpr std::size_t kMostBytes = 200;
  if (name.size() > kMostBytes) {
    std::size_t cut = kMostBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name = Trim(std::string_view(name).substr(0, cut));
  }
  // A name that is empty, "." or ".." is replaced by a fixed default, so an entry is never left
  // unnamed or named as a directory.
  if (name.empty() || name == "." || name == "..") name = "Imported reading";
  return name;
}

}  // namespace sibylon
