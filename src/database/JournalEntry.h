#pragma once

#include <atomic>
#include <compare>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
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

// A card's orientation word in four bytes: the words a deal writes ("normal", "reversed",
// "blank") and the empty word by number, any other word a file holds kept once for the whole
// program (such words come only from files written by hand; they are few, and kept to its end).
// Reads as the word (a `const std::string&`) and compares with texts.
class Orientation {
 public:
  Orientation() = default;
  Orientation(std::string_view text);  // NOLINT: a word, as a text is
  Orientation(const char* text) : Orientation(std::string_view(text)) {}
  Orientation(const std::string& text) : Orientation(std::string_view(text)) {}

  const std::string& Text() const;
  operator const std::string&() const { return Text(); }
  operator std::string_view() const { return Text(); }
  bool empty() const { return code_ == 0; }
  std::size_t size() const { return Text().size(); }
  const char* data() const { return Text().data(); }
  const char* c_str() const { return Text().c_str(); }

  // Each word has one number: the same word, the same number.
  friend bool operator==(const Orientation& a, const Orientation& b) { return a.code_ == b.code_; }
  friend bool operator==(const Orientation& a, std::string_view b) { return a.Text() == b; }
  friend bool operator==(const Orientation& a, const std::string& b) { return a.Text() == b; }
  friend bool operator==(const Orientation& a, const char* b) { return a.Text() == b; }
  friend std::ostream& operator<<(std::ostream& out, const Orientation& orientation);

 private:
  std::uint32_t code_ = 0;
};

// A card as it fell in a stored reading: its number (0 the blank card) and orientation word.
struct FallenCard {
  int card = 0;
  Orientation orientation;  // "normal", "reversed" or "blank"
};

// A text that many entries hold alike (a person, a spread, a deck, a mood): one copy for all the
// entries that hold it, counted, and let go with the last of them. Eight bytes in an entry; reads
// as a `const std::string&` (and a `std::string_view`), compares with texts.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string_view text);  // NOLINT: a text, as the string it holds
  SharedText(const char* text) : SharedText(std::string_view(text)) {}
  SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
  SharedText(const SharedText& other) noexcept : node_(other.node_) { Hold(); }
  SharedText(SharedText&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
  SharedText& operator=(const SharedText& other) noexcept {
    SharedText copy(other);
    std::swap(node_, copy.node_);
    return *this;
  }
  SharedText& operator=(SharedText&& other) noexcept {
    std::swap(node_, other.node_);
    return *this;
  }
  ~SharedText() { Release(); }

  const std::string& str() const { return node_ != nullptr ? node_->text : None(); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  bool empty() const { return node_ == nullptr; }
  std::size_t size() const { return str().size(); }
  const char* data() const { return str().data(); }
  const char* c_str() const { return str().c_str(); }
  std::string::const_iterator begin() const { return str().begin(); }
  std::string::const_iterator end() const { return str().end(); }

  // One copy a text: the same text, the same copy.
  friend bool operator==(const SharedText& a, const SharedText& b) { return a.node_ == b.node_; }
  friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
  friend auto operator<=>(const SharedText& a, const SharedText& b) { return a.str() <=> b.str(); }
  friend auto operator<=>(const SharedText& a, const std::string& b) { return a.str() <=> b; }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& text);

 private:
  struct Node {
    std::atomic<std::uint32_t> holders{1};
    std::string text;
  };
  static const std::string& None();
  void Hold() const {
    if (node_ != nullptr) node_->holders.fetch_add(1, std::memory_order_relaxed);
  }
  void Release();
  Node* node_ = nullptr;
};

// A value that entries seldom hold (a reason, tags, extra cards, conflict copies, the notes'
// text): eight bytes in the entry, the value itself kept aside only where there is one. Reads as
// the value (a `const T&`; an empty one where none is held) and is set as a whole.
template <typename T>
class Aside {
 public:
  Aside() = default;
  Aside(T value) { Set(std::move(value)); }  // NOLINT: a value, as the value held
  Aside(const Aside& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
  Aside(Aside&&) noexcept = default;
  Aside& operator=(const Aside& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
    return *this;
  }
  Aside& operator=(Aside&&) noexcept = default;
  Aside& operator=(T value) {
    Set(std::move(value));
    return *this;
  }
  ~Aside() = default;

  const T& get() const { return value_ ? *value_ : None(); }
  operator const T&() const { return get(); }
  const T* operator->() const { return &get(); }
  // The value to change in place (kept aside from now on).
  T& Edit() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }

  // Read as the value: containers and texts.
  bool empty() const requires requires(const T& v) { v.empty(); }
  { return !value_ || value_->empty(); }
  auto size() const requires requires(const T& v) { v.size(); }
  { return get().size(); }
  auto begin() const requires requires(const T& v) { v.begin(); }
  { return get().begin(); }
  auto end() const requires requires(const T& v) { v.end(); }
  { return get().end(); }
  decltype(auto) operator[](std::size_t at) const requires requires(const T& v) { v[at]; }
  { return get()[at]; }
  decltype(auto) front() const requires requires(const T& v) { v.front(); }
  { return get().front(); }
  decltype(auto) back() const requires requires(const T& v) { v.back(); }
  { return get().back(); }
  const char* data() const requires std::same_as<T, std::string> { return get().data(); }
  const char* c_str() const requires std::same_as<T, std::string> { return get().c_str(); }
  operator std::string_view() const requires std::same_as<T, std::string> { return get(); }
  const std::string& str() const requires std::same_as<T, std::string> { return get(); }
  // A reason's parts (ErrorMessage).
  decltype(auto) Text() const requires requires(const T& v) { v.Text(); }
  { return get().Text(); }
  decltype(auto) Format() const requires requires(const T& v) { v.Format(); }
  { return get().Format(); }
  decltype(auto) Arguments() const requires requires(const T& v) { v.Arguments(); }
  { return get().Arguments(); }
  decltype(auto) HasReason() const requires requires(const T& v) { v.HasReason(); }
  { return get().HasReason(); }
  decltype(auto) ErrorNumber() const requires requires(const T& v) { v.ErrorNumber(); }
  { return get().ErrorNumber(); }

  friend bool operator==(const Aside& a, const Aside& b) requires std::equality_comparable<T> {
    return a.get() == b.get();
  }
  friend bool operator==(const Aside& a, const T& b) requires std::equality_comparable<T> {
    return a.get() == b;
  }

 private:
  static const T& None() {
    static const T none{};
    return none;
  }
  void Set(T value) {
    if constexpr (requires { value.empty(); }) {
      if (value.empty()) {
        value_.reset();
        return;
      }
    }
    value_ = std::make_unique<T>(std::move(value));
  }
  std::unique_ptr<T> value_;
};

// Texts held as a SharedText or an Aside<std::string> join texts as a std::string does.
template <typename Text>
concept HeldText = std::same_as<Text, SharedText> || std::same_as<Text, Aside<std::string>>;

template <HeldText A>
std::string operator+(const A& a, const char* b) {
  return a.str() + b;
}
template <HeldText A>
std::string operator+(const A& a, const std::string& b) {
  return a.str() + b;
}
template <HeldText B>
std::string operator+(const char* a, const B& b) {
  return a + b.str();
}
template <HeldText B>
std::string operator+(const std::string& a, const B& b) {
  return a + b.str();
}
template <HeldText B>
std::string operator+(std::string&& a, const B& b) {
  a += b.str();
  return std::move(a);
}
template <HeldText A, HeldText B>
std::string operator+(const A& a, const B& b) {
  return a.str() + b.str();
}
template <HeldText B>
std::string& operator+=(std::string& a, const B& b) {
  return a += b.str();
}
template <typename T>
requires std::same_as<T, std::string> std::ostream& operator<<(std::ostream& out,
                                                               const Aside<T>& text) {
  return out << text.str();
}

// The cards a reading was dealt from: the major cards only, the minor cards only, or the whole
// deck, as its deal recorded (ReadingAdditions::dealt_from).
enum class DeckPart : unsigned char { kMajor, kMinor, kAll };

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
  std::string file;  // the file's name in the database folder
  // Its name in the Database list (every ".srml" removed): kept only where it is not the file's
  // name without its final ".srml" (a name that holds ".srml" elsewhere). Set after `file`.
  std::string_view Name() const;
  void SetName(std::string_view name);

  bool readable = true;
  bool minute_from_file = false;  // (below)
  bool favourite = false;         // (below)
  DeckPart deck_part = DeckPart::kAll;
  Aside<ErrorMessage> problem;  // why the file is no reading, when it is not

  // The person and the question are the corrected ones where the user corrected them.
  SharedText person, spread;
  std::string date_text;
  std::string question;  // the whole question, markup removed, its lines joined by "\n"
  std::string text;      // the spread's comments, markup removed, their lines joined by "\n"
  std::vector<FallenCard> cards;
  SharedTexts meanings;  // the spread's position meanings, one a position

  // What the user added (ReadingAdditions), as far as the list, the search, the filters and the
  // statistics ask for it (and whether the user marked it favourite, above).
  SharedText deck;
  Outcome outcome = Outcome::kOpen;
  int rating = 0;
  SharedText mood;
  Aside<std::vector<std::string>> tags;
  int notes = 0;
  int photos = 0;
  Aside<std::vector<FallenCard>> extra_cards;
  Aside<std::string> added_text;  // the notes and the extra cards' labels, for the search

  // When the reading was made, as minutes in the calendar (sortable), from DATETIME in any of the
  // date patterns; from the file's time of change where DATETIME cannot be read (then
  // `minute_from_file`, above).
  std::int64_t minute = 0;
  // The file as it was read: a changed file is read again.
  std::int64_t file_time_ns = 0;
  std::int64_t file_change_ns = 0;  // the inode's time of change (DatabaseFile::change_ns)
  std::int64_t file_size = -1;
  // Versions of this file that a sync tool kept beside it (their file names): the reading is in
  // conflict until the user resolves it.
  Aside<std::vector<std::string>> conflict_copies;

  // The name where it is not the file's name without its final ".srml" (set by SetName, after
  // the file).
  Aside<std::optional<std::string>> other_name;
};

// The entries of a journal as its readers see them, in the list's order: a view of either a
// vector of entries or a vector of entry places (the journal keeps its entries where they were
// made and only their order in a list, so that one added or removed moves pointers, not entries).
// It names the vector, not its elements: it follows what the vector holds as it changes.
class JournalEntries {
 public:
  JournalEntries(const std::vector<JournalEntry>& entries)  // NOLINT: any vector of entries
      : entries_(&entries) {}
  explicit JournalEntries(const std::vector<JournalEntry*>& order) : order_(&order) {}
  JournalEntries() : entries_(&Empty()) {}

  std::size_t size() const { return entries_ ? entries_->size() : order_->size(); }
  bool empty() const { return size() == 0; }
  const JournalEntry& operator[](std::size_t at) const {
    return entries_ ? (*entries_)[at] : *(*order_)[at];
  }
  const JournalEntry& front() const { return (*this)[0]; }
  const JournalEntry& back() const { return (*this)[size() - 1]; }

  class const_iterator;
  using iterator = const_iterator;
  using value_type = JournalEntry;
  const_iterator begin() const;
  const_iterator end() const;

  // The same vector seen.
  friend bool operator==(const JournalEntries& a, const JournalEntries& b) {
    return a.entries_ == b.entries_ && a.order_ == b.order_;
  }

 private:
  static const std::vector<JournalEntry>& Empty();
  const std::vector<JournalEntry>* entries_ = nullptr;
  const std::vector<JournalEntry*>* order_ = nullptr;
};

class JournalEntries::const_iterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = JournalEntry;
  using difference_type = std::ptrdiff_t;
  using pointer = const JournalEntry*;
  using reference = const JournalEntry&;
  const_iterator() = default;
  const_iterator(JournalEntries of, std::size_t at) : of_(of), at_(at) {}
  reference operator*() const { return of_[at_]; }
  pointer operator->() const { return &of_[at_]; }
  reference operator[](difference_type n) const {
    return of_[static_cast<std::size_t>(static_cast<difference_type>(at_) + n)];
  }
  const_iterator& operator++() { return ++at_, *this; }
  const_iterator operator++(int) { return {of_, at_++}; }
  const_iterator& operator--() { return --at_, *this; }
  const_iterator operator--(int) { return {of_, at_--}; }
  const_iterator& operator+=(difference_type n) {
    at_ = static_cast<std::size_t>(static_cast<difference_type>(at_) + n);
    return *this;
  }
  const_iterator& operator-=(difference_type n) { return *this += -n; }
  friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
  friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
  friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
  friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
    return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
  }
  friend bool operator==(const const_iterator& a, const const_iterator& b) {
    return a.at_ == b.at_;
  }
  friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
    return a.at_ <=> b.at_;
  }

 private:
  JournalEntries of_;  // the view itself (two pointers): the iterator outlives a view made for it
  std::size_t at_ = 0;
};

inline JournalEntries::const_iterator JournalEntries::begin() const { return {*this, 0}; }
inline JournalEntries::const_iterator JournalEntries::end() const { return {*this, size()}; }

// The search's haystacks of a journal's entries, one a place in the list's order: a view of either
// a vector of texts or the journal's list of its texts' places (kept, like the entries, where they
// were made, so that an entry added or removed moves pointers, not texts). It names the vector,
// not its elements.
class JournalHaystacks {
 public:
  JournalHaystacks(const std::vector<std::string>& texts)  // NOLINT: any vector of texts
      : texts_(&texts) {}
  explicit JournalHaystacks(const std::vector<std::string*>& order) : order_(&order) {}

  std::size_t size() const { return texts_ ? texts_->size() : order_->size(); }
  bool empty() const { return size() == 0; }
  const std::string& operator[](std::size_t at) const {
    return texts_ ? (*texts_)[at] : *(*order_)[at];
  }
  // Where the text `at` (the string, not its characters) stands, without reading it: for fetching
  // it ahead.
  const void* Where(std::size_t at) const {
    return texts_ ? static_cast<const void*>(texts_->data() + at) : (*order_)[at];
  }

 private:
  const std::vector<std::string>* texts_ = nullptr;
  const std::vector<std::string*>* order_ = nullptr;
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
// The entry of `file` of `folder` that the program has just written as `bytes`: made from those
// bytes, with the file's state from the folder (nothing is read again). None where the file is
// gone.
std::optional<JournalEntry> WrittenJournalEntry(const std::string& folder, const std::string& file,
                                                std::string_view bytes);
// The same for a file whose state the folder's listing has just asked: it is not asked again (one
// whose state the listing left, DatabaseFile::stated, has it taken as it is opened).
struct DatabaseFile;
std::optional<JournalEntry> ReadJournalEntry(const std::string& folder, const DatabaseFile& file);

}  // namespace sibylon
