#include "database/JournalEntry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <ostream>
#include <span>
#include <unordered_map>
#include <utility>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/StrToInt.h"
#include "base/TextLines.h"
#include "database/ReadingsDatabase.h"
#include "deck/CardCatalogue.h"
#include "reading/MarkupText.h"
#include "srml/ReadingSections.h"
#include "srml/StoredReading.h"

namespace sibylon {
namespace {

bool Digits(const std::string& text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool ValidDate(int year, int month, int day, int hour, int minute) {
  return year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

using LineViews = std::span<const std::string_view>;

std::string Joined(LineViews lines, const char* separator) {
  std::string text;
  for (const std::string_view line : lines) {
    if (!text.empty()) text += separator;
    text += line;
  }
  return text;
}

std::int64_t LocalMinute(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  return CalendarMinute(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min);
}

}  // namespace

std::int64_t CalendarMinute(int year, int month, int day, int hour, int minute) {
  return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 24 +
          hour) *
             60 +
         minute;
}

std::string MonthOf(std::int64_t minute) {
  const std::time_t seconds = static_cast<std::time_t>(minute) * 60;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d", utc.tm_year + 1900, utc.tm_mon + 1);
  return text;
}

std::string MinuteText(std::int64_t minute) {
  const std::time_t seconds = static_cast<std::time_t>(minute) * 60;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d, %02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min);
  return text;
}

namespace {

// The orientation words a deal writes have their numbers; any other word is numbered as it is
// first seen, and kept (the numbers from kFirstOtherWord on).
constexpr std::uint32_t kFirstOtherWord = 4;

struct OtherWords {
  std::mutex lock;
  std::deque<std::string> words;  // a word never moves once kept
  std::unordered_map<std::string_view, std::uint32_t> numbers;
};

OtherWords& OtherOrientationWords() {
  static OtherWords* const words = new OtherWords();  // used until the program ends
  return *words;
}

const std::string& UsualOrientationWord(std::uint32_t code) {
  static const std::string words[kFirstOtherWord] = {"", "normal", "reversed", "blank"};
  return words[code];
}

}  // namespace

Orientation::Orientation(std::string_view text) {
  if (text.empty()) return;
  for (std::uint32_t code = 1; code < kFirstOtherWord; ++code) {
    if (text == UsualOrientationWord(code)) {
      code_ = code;
      return;
    }
  }
  OtherWords& other = OtherOrientationWords();
  const std::lock_guard<std::mutex> locked(other.lock);
  const auto known = other.numbers.find(text);
  if (known != other.numbers.end()) {
    code_ = known->second;
    return;
  }
  code_ = kFirstOtherWord + static_cast<std::uint32_t>(other.words.size());
  other.numbers.emplace(other.words.emplace_back(text), code_);
}

const std::string& Orientation::Text() const {
  if (code_ < kFirstOtherWord) return UsualOrientationWord(code_);
  OtherWords& other = OtherOrientationWords();
  const std::lock_guard<std::mutex> locked(other.lock);
  return other.words[code_ - kFirstOtherWord];
}

std::ostream& operator<<(std::ostream& out, const Orientation& orientation) {
  return out << orientation.Text();
}

namespace {

// The texts held by SharedTexts: each once, with the number of its holders. A holder lets go
// without the lock but of the last hold, which is let go under the lock, as a text is found and
// held under it: a text is never found while it is being forgotten.
struct HeldTexts {
  std::mutex lock;
  std::unordered_map<std::string_view, void*> nodes;
};

HeldTexts& TextsHeld() {
  static HeldTexts* const held = new HeldTexts();  // used until the program ends
  return *held;
}

}  // namespace

const std::string& SharedText::None() {
  static const std::string none;
  return none;
}

SharedText::SharedText(std::string_view text) {
  if (text.empty()) return;
  HeldTexts& held = TextsHeld();
  const std::lock_guard<std::mutex> locked(held.lock);
  const auto known = held.nodes.find(text);
  if (known != held.nodes.end()) {
    node_ = static_cast<Node*>(known->second);
    node_->holders.fetch_add(1, std::memory_order_relaxed);
    return;
  }
  node_ = new Node{{1}, std::string(text)};
  held.nodes.emplace(node_->text, node_);
}

void SharedText::Release() {
  if (node_ == nullptr) return;
  Node* const node = std::exchange(node_, nullptr);
  std::uint32_t holders = node->holders.load(std::memory_order_relaxed);
  while (holders > 1) {
    if (node->holders.compare_exchange_weak(holders, holders - 1, std::memory_order_acq_rel)) {
      return;
    }
  }
  HeldTexts& held = TextsHeld();
  const std::lock_guard<std::mutex> locked(held.lock);
  if (node->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  held.nodes.erase(node->text);
  delete node;
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.str(); }

namespace {

// Names the entry after its file (every ".srml" removed); only a name that is not the file's
// without its final ".srml" is kept.
void NameAfterFile(JournalEntry& entry) {
  if (UsualEntryName(entry.file).find(".srml") == std::string_view::npos) {
    entry.other_name = Aside<std::optional<std::string>>();
  } else {
    entry.SetName(EntryName(entry.file));
  }
}

}  // namespace

const std::vector<JournalEntry>& JournalEntries::Empty() {
  static const std::vector<JournalEntry> none;
  return none;
}

std::string_view JournalEntry::Name() const {
  const std::optional<std::string>& other = other_name;
  return other ? std::string_view(*other) : UsualEntryName(file);
}

void JournalEntry::SetName(std::string_view name) {
  if (name == UsualEntryName(file)) {
    other_name = Aside<std::optional<std::string>>();
  } else {
    other_name = std::optional<std::string>(name);
  }
}

const std::vector<std::string>& SharedTexts::None() {
  static const std::vector<std::string> none;
  return none;
}

void SharedTexts::Set(std::span<const std::string_view> texts) {
  if (texts.empty()) {
    texts_.reset();
    return;
  }
  // The texts joined, each after its length, are their key among those held so far.
  thread_local std::string key;
  key.clear();
  for (const std::string_view text : texts) {
    const std::size_t size = text.size();
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key += text;
  }
  static std::mutex lock;
  static std::unordered_map<std::string, std::weak_ptr<const std::vector<std::string>>> held;
  const std::lock_guard<std::mutex> locked(lock);
  std::weak_ptr<const std::vector<std::string>>& known = held[key];
  texts_ = known.lock();
  if (texts_) return;
  texts_ = std::make_shared<const std::vector<std::string>>(texts.begin(), texts.end());
  known = texts_;
  // What no entry holds any more is forgotten now and then.
  if (held.size() > 1024 && held.size() % 1024 == 0) {
    std::erase_if(held, [](const auto& item) { return item.second.expired(); });
  }
}

std::optional<std::int64_t> ParseReadingDate(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  // "yyyy-mm-dd, hh-nn" and "yyyy-mm-dd"
  if (Digits(text, 0, 4, year) && text.size() >= 10 && text[4] == '-' && text[7] == '-' &&
      Digits(text, 5, 2, month) && Digits(text, 8, 2, day)) {
    if (text.size() == 10 ||
        (text.size() == 17 && text.compare(10, 2, ", ") == 0 && Digits(text, 12, 2, hour) &&
         text[14] == '-' && Digits(text, 15, 2, minute))) {
      if (ValidDate(year, month, day, hour, minute)) {
        return CalendarMinute(year, month, day, hour, minute);
      }
    }
    return std::nullopt;
  }
  // "dd-mm-yyyy"
  if (text.size() == 10 && text[2] == '-' && text[5] == '-' && Digits(text, 0, 2, day) &&
      Digits(text, 3, 2, month) && Digits(text, 6, 4, year) && ValidDate(year, month, day, 0, 0)) {
    return CalendarMinute(year, month, day, 0, 0);
  }
  return std::nullopt;
}

namespace {

// What WithoutMarkup has to do with a text: drop tags (it holds a "<"), read references (it holds
// a "&", a CR or a NUL, which a reading of references changes).
struct MarkupIn {
  bool tags = false, references = false;
  void Look(std::string_view text) {
    constexpr auto npos = std::string_view::npos;
    tags = tags || text.find('<') != npos;
    references =
        references || text.find('&') != npos || text.find('\r') != npos || text.find('\0') != npos;
  }
};

// Appends `text` to `plain` without its tags, from each "<" to its ">"; `in_tag` tells whether a
// tag opened before `text` is still open, and is left so for what follows.
void AppendWithoutTags(std::string_view text, bool& in_tag, std::string& plain) {
  for (std::size_t at = 0; at < text.size();) {
    if (in_tag) {
      const std::size_t close = text.find('>', at);
      if (close == std::string_view::npos) return;
      in_tag = false;
      at = close + 1;
      continue;
    }
    const std::size_t open = text.find('<', at);
    plain.append(text.substr(at, open == std::string_view::npos ? open : open - at));
    if (open == std::string_view::npos) return;
    in_tag = true;
    at = open + 1;
  }
}

// WithoutMarkup of the lines joined by "\n", without joining them first.
std::string JoinedWithoutMarkup(LineViews lines) {
  MarkupIn in;
  std::size_t size = 0;
  for (const std::string_view line : lines) {
    in.Look(line);
    size += line.size() + 1;
  }
  if (!in.tags) {
    std::string joined = Joined(lines, "\n");
    if (in.references) return DecodeCharacterReferences(joined);
    return joined;
  }
  std::string plain;
  plain.reserve(size);
  bool in_tag = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && !in_tag) plain += '\n';
    AppendWithoutTags(lines[i], in_tag, plain);
  }
  // Nothing a reading of references changes was there: the text is what it is.
  if (in.references) return DecodeCharacterReferences(plain);
  return plain;
}

}  // namespace

std::string WithoutMarkup(const std::string& text) {
  // Most texts hold no tag and nothing a reading of references would change (a reference, a line
  // end of CR, a NUL): they are what they are.
  MarkupIn in;
  in.Look(text);
  if (!in.tags && !in.references) return text;
  // Every tag from its "<" to its ">" (or to the end) is dropped.
  std::string plain;
  plain.reserve(text.size());
  bool in_tag = false;
  AppendWithoutTags(text, in_tag, plain);
  if (in.references) return DecodeCharacterReferences(plain);
  return plain;
}

JournalEntry JournalEntryOf(const std::string& file, std::span<const std::string_view> lines,
                            std::int64_t file_minute) {
  JournalEntry entry;
  entry.file = file;
  NameAfterFile(entry);
  ReadingParts parts = ReadReadingParts(lines);
  const DealtSections& dealt = parts.dealt;
  ReadingAdditions& added = parts.added;
  entry.person = added.person ? *added.person : dealt.FirstLine(lines, DealtSection::kPerson);
  entry.spread = dealt.FirstLine(lines, DealtSection::kSpread);
  entry.date_text = dealt.FirstLine(lines, DealtSection::kDateTime);
  // The whole question, or the user's correction of it.
  entry.question = added.question ? WithoutMarkup(*added.question)
                                  : JoinedWithoutMarkup(dealt.Of(lines, DealtSection::kQuestion));
  entry.text = JoinedWithoutMarkup(dealt.Of(lines, DealtSection::kComments));
  const std::optional<std::int64_t> minute = ParseReadingDate(entry.date_text);
  entry.minute = minute.value_or(file_minute);
  entry.minute_from_file = !minute;

  entry.deck = added.deck;
  entry.outcome = added.outcome;
  entry.rating = added.rating;
  entry.mood = added.mood;
  entry.tags = std::move(added.tags);
  entry.favourite = added.favourite;
  entry.notes = static_cast<int>(added.notes.size());
  entry.photos = static_cast<int>(added.photos.size());
  std::string added_text;
  for (const ReadingNote& note : added.notes) {
    added_text += note.text;
    added_text += '\n';
  }
  if (!added.extra_cards.empty()) {
    std::vector<FallenCard>& extra_cards = entry.extra_cards.Edit();
    extra_cards.reserve(added.extra_cards.size());
    for (const ExtraCard& card : added.extra_cards) {
      extra_cards.push_back({card.card, card.orientation});
      added_text += card.label;
      added_text += '\n';
    }
  }
  entry.added_text = std::move(added_text);

  try {
    const LineViews count_line = dealt.Of(lines, DealtSection::kCards);
    if (count_line.empty())
      throw AppError(USER_TEXT("AppError", "not a saved reading: it names no cards"), {});
    const int count = StrToInt(count_line[0]);
    const LineViews fortune = dealt.Of(lines, DealtSection::kFortune);
    const LineViews mirrors = dealt.Of(lines, DealtSection::kMirrors);
    const LineViews meanings = dealt.Of(lines, DealtSection::kMeanings);
    entry.meanings.Set(meanings);
    entry.cards.reserve(std::min(static_cast<std::size_t>(std::max(count, 0)), fortune.size()));
    bool any_major = false, any_minor = false;
    for (int i = 0; i < count; ++i) {
      if (i >= static_cast<int>(fortune.size())) throw ListIndexOutOfBounds(i);
      if (i >= static_cast<int>(mirrors.size())) throw ListIndexOutOfBounds(i);
      const int card = StrToInt(fortune[static_cast<std::size_t>(i)]);
      if (card < 0 || card >= kCardCount) throw ListIndexOutOfBounds(card);
      entry.cards.push_back({card, std::string(mirrors[static_cast<std::size_t>(i)])});
      if (card >= 1 && card < kFirstSuitCard) any_major = true;
      if (card >= kFirstSuitCard) any_minor = true;
    }
    // As recorded at the deal (no record: the whole deck); a record that its own cards belie
    // (a file edited by hand) counts as the whole deck.
    const DealtFrom from = added.dealt_from;
    entry.deck_part = from == DealtFrom::kMajorCards && !any_minor   ? DeckPart::kMajor
                      : from == DealtFrom::kMinorCards && !any_major ? DeckPart::kMinor
                                                                     : DeckPart::kAll;
  } catch (const AppError& error) {
    entry.readable = false;
    entry.problem = error.Message();
    entry.cards.clear();
  }
  return entry;
}

JournalEntry JournalEntryOf(const std::string& file, const Lines& lines, std::int64_t file_minute) {
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return JournalEntryOf(file, views, file_minute);
}

namespace {

// Reads the file `listed` of `folder`, whose state (when `known`) is the one listed. A state not
// `stated` is taken as the file is opened (or, where it cannot be read, asked of it then).
std::optional<JournalEntry> ReadEntry(const std::string& folder, const DatabaseFile& listed,
                                      bool known) {
  const std::string& file = listed.name;
  // The path and the lines are made in room kept by the thread from one file to the next.
  thread_local std::string path;
  path.assign(folder).append(file);
  DatabaseFile asked;  // (its name is not used)
  const DatabaseFile* state = &listed;
  // The file's time of change in the calendar is asked of the time zone only where DATETIME
  // gives no date (the zone's lock is the same for every thread).
  const auto file_minute = [&] {
    return known ? LocalMinute(static_cast<std::time_t>(state->time_s)) : std::int64_t{0};
  };
  JournalEntry entry;
  try {
    std::string bytes;
    if (listed.stated) {
      bytes = ReadFileBytesAtMost(path, kMaxReadingFileBytes);
    } else {
      struct stat info {};
      bytes = ReadFileBytesAtMost(path, kMaxReadingFileBytes, info);
      asked = DatabaseFileOf(std::string(), info);
      state = &asked;
    }
    thread_local std::vector<std::string_view> lines;
    SplitLineViews(bytes, lines);
    entry = JournalEntryOf(file, lines, 0);
    // (A large file's room is not kept.)
    if (lines.capacity() > 4096) std::vector<std::string_view>().swap(lines);
    if (entry.minute_from_file) entry.minute = file_minute();
  } catch (const AppError& error) {
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
    if (!listed.stated) {
      struct stat info {};
      known = ::stat(path.c_str(), &info) == 0;
      if (!known && errno == ENOENT) return std::nullopt;
      asked = DatabaseFileOf(std::string(), info);
      state = &asked;
    }
    entry.file = file;
    NameAfterFile(entry);
    entry.readable = false;
    entry.problem = error.Message();
    entry.minute = file_minute();
    entry.minute_from_file = true;
  }
  if (known) {
    entry.file_time_ns = state->time_ns;
    entry.file_change_ns = state->change_ns;
    entry.file_size = state->size;
  }
  return entry;
}

}  // namespace

std::optional<JournalEntry> ReadJournalEntry(const std::string& folder, const std::string& file) {
  struct stat info {};
  const bool known = ::stat((folder + file).c_str(), &info) == 0;
  if (!known && errno == ENOENT) return std::nullopt;
  return ReadEntry(folder, DatabaseFileOf(file, info), known);
}

std::optional<JournalEntry> WrittenJournalEntry(const std::string& folder, const std::string& file,
                                                std::string_view bytes) {
  struct stat info {};
  if (::stat((folder + file).c_str(), &info) != 0) return std::nullopt;
  const DatabaseFile state = DatabaseFileOf(file, info);
  JournalEntry entry = JournalEntryOf(file, SplitLineViews(bytes),
                                      LocalMinute(static_cast<std::time_t>(state.time_s)));
  entry.file_time_ns = state.time_ns;
  entry.file_change_ns = state.change_ns;
  entry.file_size = state.size;
  return entry;
}

std::optional<JournalEntry> ReadJournalEntry(const std::string& folder, const DatabaseFile& file) {
  return ReadEntry(folder, file, true);
}

}  // namespace sibylon
