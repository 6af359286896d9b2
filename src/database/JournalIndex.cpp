#include "database/JournalIndex.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "base/Version.h"

namespace sibylon {
namespace {

// The bytes of an entry: numbers as variable-length integers (seven bits a byte, the low ones
// first, the high bit set on every byte but the last; a signed number zigzagged so that a small
// negative one is short too); texts and lists with their length before them. The orientations
// that a deal writes take one byte.
enum : unsigned char { kNormal, kReversed, kBlank, kOtherOrientation };

class Writer {
 public:
  void Unsigned(std::uint64_t value) {
    while (value >= 0x80) {
      bytes_.push_back(static_cast<char>((value & 0x7F) | 0x80));
      value >>= 7;
    }
    bytes_.push_back(static_cast<char>(value));
  }
  void Number(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    Unsigned((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
  }
  void Text(std::string_view text) {
    Unsigned(text.size());
    bytes_.append(text);
  }
  void Texts(const std::vector<std::string>& texts) {
    Unsigned(texts.size());
    for (const std::string& text : texts) Text(text);
  }
  void Texts(const SharedTexts& texts) { Texts(texts.Texts()); }
  void Texts(const Aside<std::vector<std::string>>& texts) { Texts(texts.get()); }
  void Cards(const Aside<std::vector<FallenCard>>& cards) { Cards(cards.get()); }
  void Cards(const std::vector<FallenCard>& cards) {
    Unsigned(cards.size());
    for (const FallenCard& card : cards) {
      Number(card.card);
      if (card.orientation == "normal") {
        Unsigned(kNormal);
      } else if (card.orientation == "reversed") {
        Unsigned(kReversed);
      } else if (card.orientation == "blank") {
        Unsigned(kBlank);
      } else {
        Unsigned(kOtherOrientation);
        Text(card.orientation.Text());
      }
    }
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// The texts shared among entries (SharedText, SharedTexts) that the last entries decoded held, a
// few of each field: entries decoded one after another in the list's order (a person's readings
// stand together) mostly hold them again, and take them from here instead of from the program's
// table of texts (a lock and a hash each).
struct RecentTexts {
  static constexpr std::size_t kKept = 4;
  struct Field {
    SharedText texts[kKept];
    std::size_t next = 0;
  };
  Field person, spread, deck, mood;
  SharedTexts meanings[kKept];
  std::size_t next_meanings = 0;
};

// Reads what Writer wrote; `ok` turns false at the first thing that does not fit.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool ok = true;
  bool AtEnd() const { return at_ == bytes_.size(); }

  std::uint64_t Unsigned() {
    std::uint64_t value = 0;
    for (int shift = 0; ok && at_ < bytes_.size(); shift += 7) {
      const auto byte = static_cast<unsigned char>(bytes_[at_++]);
      // Ten bytes at most, the tenth holding the one bit left of 64.
      if (shift == 63 && byte > 1) break;
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    Fail();
    return 0;
  }
  std::int64_t Number() {
    const std::uint64_t bits = Unsigned();
    return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
  }
  std::int64_t Number(std::int64_t low, std::int64_t high) {
    const std::int64_t value = Number();
    return value >= low && value <= high ? value : Fail();
  }
  // A small unsigned value (a mark, a kind) up to `high`.
  int Small(int high) {
    const std::uint64_t value = Unsigned();
    return value <= static_cast<std::uint64_t>(high) ? static_cast<int>(value)
                                                     : static_cast<int>(Fail());
  }
  // A length or a number of items: what is left after the count itself bounds it (every item
  // takes a byte at least).
  std::size_t Count() {
    const std::uint64_t count = Unsigned();
    return static_cast<std::size_t>(ok && count <= bytes_.size() - at_ ? count : Fail());
  }
  std::string_view View() {
    const std::size_t size = Count();
    if (!ok) return {};
    const std::string_view text = bytes_.substr(at_, size);
    at_ += size;
    return text;
  }
  void Text(std::string& text) { text.assign(View()); }
  void Text(SharedText& text) {
    const std::string_view view = View();
    if (!view.empty()) text = SharedText(view);
  }
  void Text(SharedText& text, RecentTexts::Field* recent) {
    if (recent == nullptr) return Text(text);
    const std::string_view view = View();
    if (view.empty()) return;
    for (const SharedText& known : recent->texts) {
      if (!known.empty() && known.str() == view) {
        text = known;
        return;
      }
    }
    text = SharedText(view);
    recent->texts[recent->next++ % RecentTexts::kKept] = text;
  }
  void Texts(SharedTexts& texts, RecentTexts* recent) {
    if (recent == nullptr) return Texts(texts);
    std::array<std::string_view, 16> few;
    const std::size_t count = Count();
    if (count > few.size()) {
      std::vector<std::string_view> views(count);
      for (std::string_view& view : views) view = View();
      if (ok) texts.Set(views);
      return;
    }
    for (std::size_t i = 0; i < count; ++i) few[i] = View();
    if (!ok) return;
    const std::span<const std::string_view> views(few.data(), count);
    for (const SharedTexts& known : recent->meanings) {
      if (!known.empty() && std::equal(views.begin(), views.end(), known.begin(), known.end())) {
        texts = known;
        return;
      }
    }
    texts.Set(views);
    if (!texts.empty()) recent->meanings[recent->next_meanings++ % RecentTexts::kKept] = texts;
  }
  void Text(Aside<std::string>& text) {
    const std::string_view view = View();
    if (!view.empty()) text = std::string(view);
  }
  void Texts(Aside<std::vector<std::string>>& texts) {
    std::vector<std::string> held;
    Texts(held);
    texts = std::move(held);
  }
  void Cards(Aside<std::vector<FallenCard>>& cards) {
    std::vector<FallenCard> held;
    Cards(held);
    cards = std::move(held);
  }
  void Texts(std::vector<std::string>& texts) {
    texts.resize(Count());
    for (std::string& text : texts) Text(text);
  }
  void Texts(SharedTexts& texts) {
    std::vector<std::string_view> views(Count());
    for (std::string_view& view : views) view = View();
    if (ok) texts.Set(views);
  }
  void Cards(std::vector<FallenCard>& cards) {
    static const Orientation normal("normal"), reversed("reversed"), blank("blank");
    cards.resize(Count());
    for (FallenCard& card : cards) {
      card.card = static_cast<int>(Number(-1000000, 1000000));
      switch (Small(kOtherOrientation)) {
        case kNormal:
          card.orientation = normal;
          break;
        case kReversed:
          card.orientation = reversed;
          break;
        case kBlank:
          card.orientation = blank;
          break;
        case kOtherOrientation:
          card.orientation = View();
          break;
        default:
          Fail();
      }
    }
  }

 private:
  std::int64_t Fail() {
    ok = false;
    return 0;
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
};

struct Statement {
  sqlite3_stmt* statement = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) statement = nullptr;
  }
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

bool Run(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// What a row takes in the file, about: its name twice (the row and the index of names), its data
// and what SQLite keeps beside them.
std::int64_t RowBytes(std::size_t name, std::size_t data) {
  return static_cast<std::int64_t>(2 * name + data + 32);
}

// What the index was written by: its layout and the program's version.
std::string Maker() { return std::to_string(JournalIndex::kLayout) + " " + SIBYLON_VERSION; }

}  // namespace

std::string EncodeJournalEntry(const JournalEntry& entry) {
  Writer out;
  out.Text(entry.file);
  // The entry's name is its file's name without its final ".srml" but where it is another.
  const std::optional<std::string>& other_name = entry.other_name;
  out.Unsigned(other_name ? 0 : 1);
  if (other_name) out.Text(*other_name);
  out.Text(entry.person);
  out.Text(entry.spread);
  out.Text(entry.date_text);
  out.Text(entry.question);
  out.Text(entry.text);
  out.Cards(entry.cards);
  out.Texts(entry.meanings);
  out.Unsigned(static_cast<std::uint64_t>(entry.deck_part));
  out.Text(entry.deck);
  out.Unsigned(static_cast<std::uint64_t>(entry.outcome));
  out.Number(entry.rating);
  out.Text(entry.mood);
  out.Texts(entry.tags);
  out.Unsigned(entry.favourite ? 1 : 0);
  out.Number(entry.notes);
  out.Number(entry.photos);
  out.Cards(entry.extra_cards);
  out.Text(entry.added_text);
  out.Number(entry.minute);
  out.Unsigned(entry.minute_from_file ? 1 : 0);
  out.Number(entry.file_time_ns);
  out.Number(entry.file_change_ns);
  out.Number(entry.file_size);
  return out.Take();
}

namespace {

// Decodes `bytes` into `entry` (a new one); whether they were an entry of this layout. Where
// `file` is given, the entry must be of that file, and its name is left for the caller to set.
// `recent`, when given, the texts the entries decoded just before held.
bool DecodeInto(std::string_view bytes, JournalEntry& entry, const std::string* file = nullptr,
                RecentTexts* recent = nullptr) {
  Reader in(bytes);
  if (file == nullptr) {
    in.Text(entry.file);
  } else if (in.View() != *file) {
    return false;
  }
  if (in.Small(1) == 0) {
    // As SetName, against the file's name wherever it is.
    const std::string_view name = in.View();
    if (name != UsualEntryName(file ? std::string_view(*file) : std::string_view(entry.file))) {
      entry.other_name = std::optional<std::string>(name);
    }
  }
  in.Text(entry.person, recent ? &recent->person : nullptr);
  in.Text(entry.spread, recent ? &recent->spread : nullptr);
  in.Text(entry.date_text);
  in.Text(entry.question);
  in.Text(entry.text);
  in.Cards(entry.cards);
  in.Texts(entry.meanings, recent);
  entry.deck_part = static_cast<DeckPart>(in.Small(static_cast<int>(DeckPart::kAll)));
  in.Text(entry.deck, recent ? &recent->deck : nullptr);
  entry.outcome = static_cast<Outcome>(in.Small(static_cast<int>(Outcome::kDidNot)));
  entry.rating = static_cast<int>(in.Number(0, 1000));
  in.Text(entry.mood, recent ? &recent->mood : nullptr);
  in.Texts(entry.tags);
  entry.favourite = in.Small(1) != 0;
  entry.notes = static_cast<int>(in.Number(0, 1 << 30));
  entry.photos = static_cast<int>(in.Number(0, 1 << 30));
  in.Cards(entry.extra_cards);
  in.Text(entry.added_text);
  entry.minute = in.Number();
  entry.minute_from_file = in.Small(1) != 0;
  entry.file_time_ns = in.Number();
  entry.file_change_ns = in.Number();
  entry.file_size = in.Number();
  return in.ok && in.AtEnd();
}

// A row of the index as read ahead of its lookup, with its entry made where its bytes are one.
struct IndexRow {
  std::string name;
  std::int64_t size = 0, time_ns = 0;
  bool no_reading = false;  // a row without an entry: its file is no reading
  bool made = false;        // `entry` is the entry its bytes hold, of its file (named later)
  JournalEntry entry;
};

}  // namespace

// The rows read on a thread of their own, in runs that grow, for Lookup to take in their order.
struct JournalIndex::RowsAhead {
  static constexpr std::size_t kRun = 256;
  std::thread thread;
  std::mutex lock;
  std::condition_variable more;
  std::deque<std::vector<IndexRow>> runs;  // read, not taken yet
  bool ended = false;
  int step = SQLITE_OK;   // how the reading ended: SQLITE_DONE where every row was read
  std::int64_t live = 0;  // what the rows take (RowBytes)
  std::atomic<bool> stop{false};

  ~RowsAhead() {
    stop = true;
    if (thread.joinable()) thread.join();
  }
  void Read(sqlite3* db) {
    Statement all(db, "SELECT file, size, time_ns, data FROM entries");
    int step = all.statement == nullptr ? SQLITE_ERROR : SQLITE_OK;
    std::int64_t bytes = 0;
    RecentTexts recent;
    // The runs grow (256 rows first, then as many as were handed on before, 16,384 at most): the
    // first entries come early, and a taker that caught up waits (and is woken) a few times only.
    std::size_t run_size = kRun, handed = 0;
    std::vector<IndexRow> run;
    run.reserve(run_size);
    const auto hand_on = [&] {
      handed += run.size();
      {
        const std::lock_guard<std::mutex> held(lock);
        runs.push_back(std::move(run));
      }
      more.notify_one();
      run_size = std::clamp<std::size_t>(handed, kRun, 64 * kRun);
      run = std::vector<IndexRow>();
      run.reserve(run_size);
    };
    while (all.statement != nullptr && !stop) {
      if ((step = sqlite3_step(all.statement)) != SQLITE_ROW) break;
      const std::string_view name(static_cast<const char*>(sqlite3_column_blob(all.statement, 0)),
                                  static_cast<std::size_t>(sqlite3_column_bytes(all.statement, 0)));
      const std::string_view data(static_cast<const char*>(sqlite3_column_blob(all.statement, 3)),
                                  static_cast<std::size_t>(sqlite3_column_bytes(all.statement, 3)));
      IndexRow& row = run.emplace_back();
      row.name.assign(name);
      row.size = sqlite3_column_int64(all.statement, 1);
      row.time_ns = sqlite3_column_int64(all.statement, 2);
      bytes += RowBytes(name.size(), data.size());
      if (data.empty()) {
        row.no_reading = true;
      } else if (DecodeInto(data, row.entry, &row.name, &recent)) {
        row.made = true;
      } else {
        row.entry = JournalEntry();
      }
      if (run.size() == run_size) hand_on();
    }
    if (!run.empty()) hand_on();
    {
      const std::lock_guard<std::mutex> held(lock);
      ended = true;
      this->step = stop ? SQLITE_INTERRUPT : step;
      live = bytes;
    }
    more.notify_one();
  }
  // The next run of rows; none once every row was taken.
  std::vector<IndexRow> Next() {
    std::unique_lock<std::mutex> held(lock);
    more.wait(held, [this] { return !runs.empty() || ended; });
    if (runs.empty()) return {};
    std::vector<IndexRow> next = std::move(runs.front());
    runs.pop_front();
    return next;
  }
};

void JournalIndex::ReadRowsAhead() {
  StopRowsAhead();
  if (db_ == nullptr) return;
  ahead_ = std::make_unique<RowsAhead>();
  RowsAhead* const ahead = ahead_.get();
  sqlite3* const db = db_;
  ahead_->thread = std::thread([ahead, db] { ahead->Read(db); });
}

void JournalIndex::StopRowsAhead() { ahead_.reset(); }

bool JournalIndex::HoldsNoRows() {
  if (db_ == nullptr) return true;
  StopRowsAhead();
  const Statement any(db_, "SELECT 1 FROM entries LIMIT 1");
  return any.statement != nullptr && sqlite3_step(any.statement) == SQLITE_DONE;
}

std::optional<JournalEntry> DecodeJournalEntry(std::string_view bytes) {
  std::optional<JournalEntry> entry(std::in_place);
  if (!DecodeInto(bytes, *entry)) return std::nullopt;
  return entry;
}

JournalIndex::JournalIndex(std::string path) : path_(std::move(path)) {
  // The program's folder for itself may not be there yet.
  const std::size_t slash = path_.rfind('/');
  if (slash != std::string::npos && slash > 0) ::mkdir(path_.substr(0, slash).c_str(), 0777);
  if (!Open()) {
    Discard();
    Open();
  }
}

JournalIndex::~JournalIndex() { Close(); }

bool JournalIndex::Open() {
  Close();
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // SQLite's own journal keeps the file whole when the program or the machine stops mid-write.
  // Pages large enough that an entry seldom spills over its page. The file is read, not mapped,
  // through a small page cache: the index is read through once per start, and what a map of it
  // left resident would count against the program as long as it runs. The write-ahead journal,
  // once copied back, is cut to 4 MB at most (it grows to the size of the largest transaction, the
  // index's first making, and would keep that size while the program runs).
  if (!Run(db_,
           "PRAGMA page_size=16384; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
           " PRAGMA mmap_size=0; PRAGMA cache_size=-2048; PRAGMA journal_size_limit=4194304;") ||
      !Run(db_,
           "CREATE TABLE IF NOT EXISTS maker(what TEXT NOT NULL);"
           "CREATE TABLE IF NOT EXISTS entries(file BLOB NOT NULL UNIQUE, size INTEGER NOT NULL,"
           " time_ns INTEGER NOT NULL, data BLOB NOT NULL);")) {
    Close();
    return false;
  }
  // Made by this layout and version, or made anew.
  std::optional<std::string> maker;
  int makers = 0;
  {
    Statement ask(db_, "SELECT what FROM maker");
    if (ask.statement == nullptr) {
      Close();
      return false;
    }
    int step = 0;
    while ((step = sqlite3_step(ask.statement)) == SQLITE_ROW) {
      ++makers;
      const auto* text = sqlite3_column_text(ask.statement, 0);
      maker = text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }
    if (step != SQLITE_DONE) {
      Close();
      return false;
    }
  }
  if (makers == 0) {
    Statement count(db_, "SELECT count(*) FROM entries");
    if (count.statement == nullptr || sqlite3_step(count.statement) != SQLITE_ROW ||
        sqlite3_column_int64(count.statement, 0) != 0) {
      Close();
      return false;
    }
    const std::string insert = "INSERT INTO maker VALUES('" + Maker() + "')";
    if (!Run(db_, insert.c_str())) {
      Close();
      return false;
    }
    return true;
  }
  if (makers != 1 || maker != Maker()) {
    Close();
    return false;
  }
  return true;
}

void JournalIndex::Close() {
  StopRowsAhead();
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void JournalIndex::Discard() {
  Close();
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((path_ + suffix).c_str());
}

std::vector<JournalEntry> JournalIndex::Lookup(std::vector<DatabaseFile>& files,
                                               std::vector<Stored>& stored) {
  std::vector<JournalEntry> entries;
  Lookup(files, stored, entries, {});
  return entries;
}

bool JournalIndex::Lookup(std::vector<DatabaseFile>& files, std::vector<Stored>& stored,
                          std::vector<JournalEntry>& entries,
                          const std::function<void(std::size_t)>& decided) {
  entries.clear();
  entries.resize(files.size());
  stored.assign(files.size(), Stored::kNothing);
  if (db_ == nullptr) return true;
  // The rows are read and their entries made on a thread of their own (begun, where the caller
  // could, while it listed the folder).
  if (!ahead_) ReadRowsAhead();
  // What a row says of the file `at`.
  const auto take = [&](std::size_t at, IndexRow& row) {
    const DatabaseFile& state = files[at];
    if (row.size != state.size || row.time_ns != state.time_ns) return;  // changed since
    if (row.no_reading) {  // a file that is no reading: read at every start
      stored[at] = Stored::kNoReading;
      return;
    }
    // An entry that is not what its row says is read from its file again.
    if (row.made && row.entry.file_size == state.size && row.entry.file_time_ns == state.time_ns &&
        row.entry.file_change_ns == state.change_ns) {
      entries[at] = std::move(row.entry);
      stored[at] = Stored::kEntry;
    }
  };
  // The rows come in the order they were written, which is the listing's order but for the rows
  // written again later (a file changed since): each row is looked for at the files just after
  // the one before. A row not found there is kept aside and matched after the pass, by a map of
  // the rows aside only; where many are out of that order, a map of every file's name is made.
  std::vector<IndexRow> aside;
  constexpr std::size_t kAsideAtMost = 1024;
  std::unordered_map<std::string_view, std::size_t> by_name;  // every file, once made
  std::vector<bool> seen(files.size());                       // a row was taken for the file
  std::vector<std::string> gone;
  // The row by the map of every file's name.
  const auto by_map = [&](IndexRow& row) {
    const auto found = by_name.find(row.name);
    if (found == by_name.end()) {
      gone.push_back(std::move(row.name));
      return files.size();
    }
    if (!seen[found->second]) {
      seen[found->second] = true;
      take(found->second, row);
    }
    return found->second;
  };
  // The files told final so far (`decided`), from the first on: each of them had its row taken
  // (or none will come, the pass having ended), and takes its name from the listing. Once a map of
  // every name is made (it holds views of the names), nothing more is told before the pass ends.
  std::size_t told = 0, frontier = 0;
  const auto tell = [&](std::size_t upto) {
    for (; told < upto; ++told) {
      if (stored[told] == Stored::kEntry) entries[told].file = std::move(files[told].name);
    }
    decided(upto);
  };
  std::size_t next = 0, rows = 0;
  for (std::vector<IndexRow> run; !(run = ahead_->Next()).empty();) {
    for (IndexRow& row : run) {
      if (decided && by_name.empty() && ++rows % 256 == 0) {
        while (frontier < files.size() && seen[frontier]) ++frontier;
        if (frontier > told) tell(frontier);
      }
      // The name the next row most likely is (the files' names stand apart in memory) is fetched
      // while this one is compared.
      if (next < files.size()) __builtin_prefetch(files[next].name.data());
      const std::string_view name = row.name;
      std::size_t at = next;
      while (at < files.size() && at < next + 8 && files[at].name != name) ++at;
      if (at < files.size() && at < next + 8) {
        next = at + 1;
        if (!seen[at]) {
          seen[at] = true;
          take(at, row);
        }
        continue;
      }
      if (by_name.empty() && aside.size() < kAsideAtMost) {
        aside.push_back(std::move(row));
        continue;
      }
      if (by_name.empty()) {
        by_name.reserve(files.size());
        // (The names of the files told are their entries' now.)
        for (std::size_t i = 0; i < files.size(); ++i) {
          by_name.emplace(i < told && stored[i] == Stored::kEntry ? entries[i].file : files[i].name,
                          i);
        }
        for (IndexRow& kept : aside) by_map(kept);
        aside.clear();
      }
      if (const std::size_t found = by_map(row); found < files.size()) next = found + 1;
    }
  }
  const int step = ahead_->step;
  const std::int64_t live = ahead_->live;
  ahead_.reset();
  live_bytes_ = step == SQLITE_DONE ? live : -1;
  if (step != SQLITE_DONE) {
    // Damaged or unreadable: every file not told yet is read, and a new index made (the entries
    // told were each found as their files are now: they stand, but in no index any more).
    Discard();
    Open();
    for (std::size_t at = told; at < files.size(); ++at) {
      stored[at] = Stored::kNothing;
      entries[at] = JournalEntry();
    }
    return false;
  }
  if (!aside.empty()) {
    std::unordered_map<std::string_view, std::size_t> rows_aside;
    rows_aside.reserve(aside.size());
    for (std::size_t i = 0; i < aside.size(); ++i) rows_aside.emplace(aside[i].name, i);
    std::vector<bool> matched(aside.size());
    for (std::size_t at = 0; at < files.size(); ++at) {
      if (seen[at]) continue;
      const auto found = rows_aside.find(files[at].name);
      if (found == rows_aside.end()) continue;
      matched[found->second] = true;
      seen[at] = true;
      take(at, aside[found->second]);
    }
    for (std::size_t i = 0; i < aside.size(); ++i) {
      if (!matched[i]) gone.push_back(std::move(aside[i].name));
    }
  }
  // Each entry found takes its name from the listing: no copy of every name is made, and none
  // freed.
  if (decided) {
    tell(files.size());
  } else {
    for (std::size_t at = 0; at < files.size(); ++at) {
      if (stored[at] == Stored::kEntry) entries[at].file = std::move(files[at].name);
    }
  }
  if (gone.empty()) {
    CompactIfMostlyFree();
  } else {
    Store({}, gone);
  }
  return true;
}

void JournalIndex::Store(const std::vector<const JournalEntry*>& entries,
                         const std::vector<std::string>& gone) {
  StopRowsAhead();
  if (db_ == nullptr || (entries.empty() && gone.empty())) return;
  bool ok = Run(db_, "BEGIN");
  {
    Statement put(db_, "INSERT OR REPLACE INTO entries VALUES(?1, ?2, ?3, ?4)");
    Statement drop(db_, "DELETE FROM entries WHERE file = ?1 RETURNING length(file), length(data)");
    ok = ok && put.statement != nullptr && drop.statement != nullptr;
    const auto remove = [&](const std::string& file) {
      sqlite3_bind_blob(drop.statement, 1, file.data(), static_cast<int>(file.size()),
                        SQLITE_STATIC);
      int step = 0;
      while ((step = sqlite3_step(drop.statement)) == SQLITE_ROW) {
        if (live_bytes_ >= 0) {
          live_bytes_ -=
              RowBytes(static_cast<std::size_t>(sqlite3_column_int64(drop.statement, 0)),
                       static_cast<std::size_t>(sqlite3_column_int64(drop.statement, 1)));
        }
      }
      ok = step == SQLITE_DONE;
      sqlite3_reset(drop.statement);
    };
    for (std::size_t i = 0; ok && i < entries.size(); ++i) {
      const JournalEntry& entry = *entries[i];
      // A file that is no reading keeps its place in the rows' order with no entry: its reason is
      // told in the language of the day, so it is read at every start.
      const std::string data = entry.readable ? EncodeJournalEntry(entry) : std::string();
      sqlite3_bind_blob(put.statement, 1, entry.file.data(), static_cast<int>(entry.file.size()),
                        SQLITE_STATIC);
      sqlite3_bind_int64(put.statement, 2, entry.file_size);
      sqlite3_bind_int64(put.statement, 3, entry.file_time_ns);
      sqlite3_bind_blob(put.statement, 4, data.data(), static_cast<int>(data.size()),
                        SQLITE_STATIC);
      ok = sqlite3_step(put.statement) == SQLITE_DONE;
      sqlite3_reset(put.statement);
      // (A row written again over its older self counts twice: what is held is never taken for
      // less than it is.)
      if (live_bytes_ >= 0) live_bytes_ += RowBytes(entry.file.size(), data.size());
    }
    for (std::size_t i = 0; ok && i < gone.size(); ++i) remove(gone[i]);
  }
  if (ok && Run(db_, "COMMIT")) {
    if (!gone.empty()) CompactIfMostlyFree();
    return;
  }
  Run(db_, "ROLLBACK");
  live_bytes_ = -1;
  // What cannot be written is made anew at the next start.
  Discard();
  Open();
}

void JournalIndex::CompactIfMostlyFree() {
  StopRowsAhead();
  if (db_ == nullptr) return;
  const auto number = [this](const char* sql) -> std::int64_t {
    Statement ask(db_, sql);
    if (ask.statement == nullptr || sqlite3_step(ask.statement) != SQLITE_ROW) return -1;
    return sqlite3_column_int64(ask.statement, 0);
  };
  const std::int64_t pages = number("PRAGMA page_count");
  const std::int64_t free = number("PRAGMA freelist_count");
  const std::int64_t page_bytes = number("PRAGMA page_size");
  if (pages <= 0 || free < 0 || page_bytes <= 0) return;
  // Free pages; or pages in use mostly emptied, as rows removed here and there leave them (the
  // rows' bytes are known from the start's read of them, and kept up to date by every write). A
  // file written anew is not written anew again in this run before it has grown.
  const std::int64_t file_bytes = pages * page_bytes;
  const bool free_pages = free >= kFreePagesAtLeast && free * 2 > pages;
  const bool emptied_pages = live_bytes_ >= 0 && live_bytes_ * 2 < file_bytes &&
                             file_bytes - live_bytes_ >= kFreePagesAtLeast * page_bytes &&
                             pages > compacted_pages_;
  if (!free_pages && !emptied_pages) return;
  // The file shrinks when the write-ahead journal is copied back into it; the journal's own file
  // is emptied then too.
  if (Run(db_, "VACUUM")) {
    Run(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
    compacted_pages_ = number("PRAGMA page_count");
  }
}

}  // namespace sibylon
