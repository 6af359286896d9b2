#include "database/JournalExport.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>
#include <utility>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/StrToInt.h"
#include "base/TextLines.h"
#include "base/TextReplace.h"
#include "database/JournalEntry.h"
#include "srml/ReadingSections.h"
#include "srml/StoredReading.h"

namespace sibylon {
namespace {

// The texts are views into what the record was made from (the file's lines, the additions, the
// titles), which outlive it.
struct ExportedCard {
  int position = 0;          // 0 for an extra card
  std::string_view meaning;  // the position's meaning, or the extra card's label
  int number = 0;
  std::string_view title;
  std::string_view orientation;
};

// What is exported of one reading.
struct Record {
  std::string_view file, date, person, spread, deck;
  std::string question;
  std::vector<ExportedCard> cards, extra_cards;
  // The titles of extra cards outside the deck (their numbers), made once the extra cards are
  // known: reserved for all of them, so that no view into them moves.
  std::vector<std::string> numbers;
  const ReadingAdditions* added = nullptr;
};

std::string_view FileName(std::string_view path) { return path.substr(path.find_last_of('/') + 1); }

// The question as dealt: its lines without their "<br />".
template <typename Line>
std::string WithoutBreaks(std::span<const Line> question) {
  std::string text;
  for (std::size_t i = 0; i < question.size(); ++i) {
    if (i > 0) text += '\n';
    text += RemoveAll(std::string(question[i]), "<br />");
  }
  return text;
}

// The record of a reading stored at `path`, whose dealt sections `section_of` gives (the lines of
// one section, as strings or as views into the file's bytes), with what the user added.
template <typename SectionOf>
Record RecordOf(std::string_view path, SectionOf section_of, const ReadingAdditions& added,
                const std::vector<std::string>& titles) {
  const auto first_line = [&](DealtSection section) {
    const auto lines = section_of(section);
    return lines.empty() ? std::string_view() : std::string_view(lines[0]);
  };
  Record record;
  record.file = FileName(path);
  record.date = first_line(DealtSection::kDateTime);
  record.person =
      added.person ? std::string_view(*added.person) : first_line(DealtSection::kPerson);
  record.spread = first_line(DealtSection::kSpread);
  record.question = WithoutMarkup(
      added.question ? *added.question : WithoutBreaks(section_of(DealtSection::kQuestion)));
  record.deck = added.deck;
  record.added = &added;

  const auto count = section_of(DealtSection::kCards);
  if (count.empty()) throw ListIndexOutOfBounds(0);
  const int cards = StrToInt(count[0]);
  const auto fortune = section_of(DealtSection::kFortune);
  const auto mirrors = section_of(DealtSection::kMirrors);
  const auto meanings = section_of(DealtSection::kMeanings);
  for (int i = 0; i < cards; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (at >= fortune.size() || at >= mirrors.size()) throw ListIndexOutOfBounds(i);
    const int number = StrToInt(fortune[at]);
    if (number < 0 || static_cast<std::size_t>(number) >= titles.size()) {
      throw ListIndexOutOfBounds(number);
    }
    record.cards.push_back(
        {i + 1, at < meanings.size() ? std::string_view(meanings[at]) : std::string_view(), number,
         titles[static_cast<std::size_t>(number)], std::string_view(mirrors[at])});
  }
  record.numbers.reserve(added.extra_cards.size());
  for (const ExtraCard& extra : added.extra_cards) {
    std::string_view title;
    if (extra.card >= 0 && static_cast<std::size_t>(extra.card) < titles.size()) {
      title = titles[static_cast<std::size_t>(extra.card)];
    } else {
      title = record.numbers.emplace_back(std::to_string(extra.card));
    }
    record.extra_cards.push_back({0, extra.label, extra.card, title, extra.orientation});
  }
  return record;
}

Record RecordOf(const StoredReading& reading, const std::vector<std::string>& titles) {
  return RecordOf(
      reading.Path(), [&reading](DealtSection section) { return reading.Section(section); },
      reading.Additions(), titles);
}

// ---- CSV

void AppendCsvField(std::string& out, std::string_view text) {
  // A spreadsheet runs a cell that begins with one of these as a formula (TAB and CR too: it
  // drops them and reads on).
  const bool formula =
      !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
  const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos;
  if (quoted) out += '"';
  if (formula) out += '\'';
  if (!quoted) {
    out.append(text);
    return;
  }
  for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
    out.append(text.substr(0, quote + 1));
    out += '"';
    text.remove_prefix(quote + 1);
  }
  out.append(text);
  out += '"';
}

void AppendNumber(std::string& out, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

std::string CardsText(const std::vector<ExportedCard>& cards) {
  std::string text;
  for (const ExportedCard& card : cards) {
    if (!text.empty()) text += '\n';
    if (card.position > 0) {
      AppendNumber(text, card.position);
      text += ". ";
    }
    text += card.title;
    text += " (";
    AppendNumber(text, card.number);
    text += "), ";
    text += card.orientation;
    if (!card.meaning.empty()) {
      text += ": ";
      text += card.meaning;
    }
  }
  return text;
}

constexpr std::string_view kCsvHeader =
    "file,date,person,spread,question,deck,cards,extra cards,outcome,rating,mood,tags,"
    "favourite,notes,photos\r\n";

void AppendCsvRecord(std::string& out, const Record& record) {
  const ReadingAdditions& added = *record.added;
  std::string notes;
  for (const ReadingNote& note : added.notes) {
    if (!notes.empty()) notes += '\n';
    notes += note.time;
    notes += ": ";
    notes += note.text;
  }
  std::string photos;
  for (const std::string& photo : added.photos) {
    if (!photos.empty()) photos += '\n';
    photos += photo;
  }
  const auto field = [&out](std::string_view text, bool first = false) {
    if (!first) out += ',';
    AppendCsvField(out, text);
  };
  field(record.file, true);
  field(record.date);
  field(record.person);
  field(record.spread);
  field(record.question);
  field(record.deck);
  field(CardsText(record.cards));
  field(CardsText(record.extra_cards));
  field(OutcomeWord(added.outcome));
  field(added.rating > 0 ? std::to_string(added.rating) : std::string());
  field(added.mood);
  field(JoinTags(added.tags));
  field(added.favourite ? "yes" : "");
  field(notes);
  field(photos);
  out += "\r\n";
}

// ---- JSON

// A JSON string of UTF-8 bytes; a byte that starts no valid sequence becomes U+FFFD.
// Where the run of plain ASCII from `from` ends: the first quote, backslash, control byte, DEL or
// byte of a multi-byte sequence, or the end. Sixteen bytes at a time where SSE2 is there.
std::size_t PlainRunEnd(std::string_view text, std::size_t from) {
  std::size_t at = from;
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(0x20);
  const __m128i del = _mm_set1_epi8(0x7F);
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  // Where a block stops being plain (16 if it does not).
  const auto stop_in = [&](const char* block) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    // Signed: bytes of 0x80 and over compare below 0x20 too.
    const __m128i stop =
        _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(bytes, space), _mm_cmpeq_epi8(bytes, del)),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
    const int mask = _mm_movemask_epi8(stop) | 0x10000;
    return static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  };
  for (; at + 16 <= text.size(); at += 16) {
    const std::size_t stop = stop_in(text.data() + at);
    if (stop < 16) return at + stop;
  }
  // The last bytes, copied into a block ended by zeros (which stop a run).
  char last[16] = {};
  std::memcpy(last, text.data() + at, text.size() - at);
  return std::min(at + stop_in(last), text.size());
#else
  for (; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') break;
  }
  return at;
#endif
}

void AppendJsonString(std::string& json, std::string_view text) {
  json += '"';
  for (std::size_t i = 0; i < text.size();) {
    // A run of plain ASCII (no quote, backslash or control byte), most of any text, goes in at
    // once.
    const std::size_t plain = PlainRunEnd(text, i);
    if (plain > i) {
      json.append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '"':
          json += "\\\"";
          break;
        case '\\':
          json += "\\\\";
          break;
        case '\n':
          json += "\\n";
          break;
        case '\r':
          json += "\\r";
          break;
        case '\t':
          json += "\\t";
          break;
        default:
          if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
          } else {
            json += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    // The length of a well-formed sequence, and its continuation bytes.
    std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                         : c >= 0xE0 && c <= 0xEF ? 3
                         : c >= 0xF0 && c <= 0xF4 ? 4
                                                  : 0;
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (valid && length == 3) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      valid = !(c == 0xE0 && second < 0xA0) && !(c == 0xED && second >= 0xA0);
    }
    if (valid && length == 4) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      valid = !(c == 0xF0 && second < 0x90) && !(c == 0xF4 && second >= 0x90);
    }
    if (valid) {
      json.append(text.substr(i, length));
      i += length;
    } else {
      json += "\xEF\xBF\xBD";
      ++i;
    }
  }
  json += '"';
}

void AppendJsonCards(std::string& json, const std::vector<ExportedCard>& cards, bool extra) {
  json += '[';
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const ExportedCard& card = cards[i];
    if (i > 0) json += ',';
    json += "\n      {";
    if (!extra) {
      json += "\"position\": ";
      AppendNumber(json, card.position);
      json += ", ";
    }
    json += extra ? "\"label\": " : "\"meaning\": ";
    AppendJsonString(json, card.meaning);
    json += ", \"number\": ";
    AppendNumber(json, card.number);
    json += ", \"title\": ";
    AppendJsonString(json, card.title);
    json += ", \"orientation\": ";
    AppendJsonString(json, card.orientation);
    json += '}';
  }
  json += cards.empty() ? "]" : "\n    ]";
}

void AppendJsonStrings(std::string& json, const std::vector<std::string>& items) {
  json += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) json += ", ";
    AppendJsonString(json, items[i]);
  }
  json += ']';
}

// One object of the array, after the "," that parts it from the one before.
void AppendJsonRecord(std::string& json, const Record& record, bool first) {
  const ReadingAdditions& added = *record.added;
  if (!first) json += ',';
  const auto text = [&json](const char* key, std::string_view value) {
    json += key;
    AppendJsonString(json, value);
    json += ",\n";
  };
  json += "\n  {\n";
  text("    \"file\": ", record.file);
  text("    \"date\": ", record.date);
  text("    \"person\": ", record.person);
  text("    \"spread\": ", record.spread);
  text("    \"question\": ", record.question);
  text("    \"deck\": ", record.deck);
  json += "    \"cards\": ";
  AppendJsonCards(json, record.cards, false);
  json += ",\n    \"extra_cards\": ";
  AppendJsonCards(json, record.extra_cards, true);
  json += ",\n";
  text("    \"outcome\": ", OutcomeWord(added.outcome));
  json += "    \"rating\": ";
  if (added.rating > 0) {
    AppendNumber(json, added.rating);
  } else {
    json += "null";
  }
  json += ",\n";
  text("    \"mood\": ", added.mood);
  json += "    \"tags\": ";
  AppendJsonStrings(json, added.tags);
  json += ",\n    \"favourite\": ";
  json += added.favourite ? "true" : "false";
  json += ",\n    \"notes\": [";
  for (std::size_t k = 0; k < added.notes.size(); ++k) {
    if (k > 0) json += ',';
    json += "\n      {\"id\": ";
    AppendJsonString(json, added.notes[k].id);
    json += ", \"time\": ";
    AppendJsonString(json, added.notes[k].time);
    json += ", \"text\": ";
    AppendJsonString(json, added.notes[k].text);
    json += '}';
  }
  json += added.notes.empty() ? "]" : "\n    ]";
  json += ",\n    \"photos\": ";
  AppendJsonStrings(json, added.photos);
  json += "\n  }";
}

std::string_view JsonEnd(std::size_t records) { return records == 0 ? "]\n" : "\n]\n"; }

}  // namespace

std::string JournalCsv(const std::vector<StoredReading>& readings,
                       const std::vector<std::string>& titles) {
  std::string csv(kCsvHeader);
  for (const StoredReading& reading : readings) AppendCsvRecord(csv, RecordOf(reading, titles));
  return csv;
}

std::string JournalJson(const std::vector<StoredReading>& readings,
                        const std::vector<std::string>& titles) {
  std::string json = "[";
  for (std::size_t i = 0; i < readings.size(); ++i) {
    AppendJsonRecord(json, RecordOf(readings[i], titles), i == 0);
  }
  json += JsonEnd(readings.size());
  return json;
}

JournalExportFile::JournalExportFile(std::string path, JournalExportFormat format,
                                     const std::vector<std::string>& titles,
                                     std::size_t write_block)
    : path_(std::move(path)),
      file_(path_),
      format_(format),
      titles_(titles),
      write_block_(write_block) {
  buffer_.reserve(write_block_ + (64 << 10));
  if (format_ == JournalExportFormat::kCsv) {
    buffer_ = kCsvHeader;
  } else {
    buffer_ = "[";
  }
}

JournalExportFile::~JournalExportFile() = default;

bool JournalExportFile::Add(const StoredReading& reading) {
  return AddRecord([&] { return RecordOf(reading, titles_); });
}

bool JournalExportFile::FormatFile(const std::string& path, std::string& out, bool first) const {
  std::string bytes;
  try {
    bytes = ReadFileBytesAtMost(path, kMaxReadingFileBytes);
  } catch (const AppError&) {
    return false;
  }
  // The lines as views into the bytes, read once: no copy of the document is made.
  const std::vector<std::string_view> lines = SplitLineViews(bytes);
  const ReadingParts parts = ReadReadingParts(lines);
  const std::span<const std::string_view> all(lines);
  const std::size_t before = out.size();
  try {
    const Record record = RecordOf(
        path, [&](DealtSection section) { return parts.dealt.Of(all, section); }, parts.added,
        titles_);
    if (format_ == JournalExportFormat::kCsv) {
      AppendCsvRecord(out, record);
    } else {
      AppendJsonRecord(out, record, first);
    }
  } catch (const AppError&) {
    out.resize(before);  // nothing of a reading that cannot be read
    return false;
  }
  return true;
}

bool JournalExportFile::AddFile(const std::string& path) {
  if (!file_.Open()) throw CannotCreateFile(path_, EBADF);
  if (!FormatFile(path, buffer_, count_ == 0)) return false;
  ++count_;
  if (buffer_.size() >= write_block_) Flush();
  return true;
}

std::vector<std::string> JournalExportFile::AddFiles(
    const std::string& folder, const std::vector<std::string>& names,
    const std::function<void(std::size_t)>& written, const std::atomic<bool>* cancel) {
  if (!file_.Open()) throw CannotCreateFile(path_, EBADF);
  // The files go in runs: each run is read and formatted into a text of its own by one of the
  // workers, and the texts are written on in the files' order by the calling thread while the
  // workers go on with the next runs (at most a few ahead of the one written).
  constexpr std::size_t kRun = 256;
  struct Run {
    std::string text;
    std::size_t count = 0;
    std::vector<std::size_t> left_out;
    std::exception_ptr failure;
    bool made = false;
  };
  const std::size_t runs = (names.size() + kRun - 1) / kRun;
  const auto format = [&](std::size_t index, Run& run) {
    try {
      const std::size_t to = std::min((index + 1) * kRun, names.size());
      for (std::size_t i = index * kRun; i < to; ++i) {
        // Every record but the first of all has a separator before it; the first's is taken off
        // when the run is written.
        if (FormatFile(folder + names[i], run.text, false)) {
          ++run.count;
        } else {
          run.left_out.push_back(i);
        }
      }
    } catch (...) {
      run.failure = std::current_exception();
    }
    run.made = true;
  };
  std::vector<std::string> left_out;
  std::size_t done = 0;  // the files written
  const auto write = [&](Run& run) {
    if (run.failure) std::rethrow_exception(run.failure);
    if (format_ == JournalExportFormat::kJson && count_ == 0 && run.count > 0) {
      run.text.erase(0, 1);  // the first record's ","
    }
    buffer_ += run.text;
    count_ += run.count;
    for (const std::size_t i : run.left_out) left_out.push_back(names[i]);
    if (buffer_.size() >= write_block_) Flush();
    done += run.count + run.left_out.size();
    if (written) written(done);
  };
  const auto canceled = [cancel] { return cancel != nullptr && cancel->load(); };
  // A single run is formatted on the calling thread: a thread would cost more than it saves.
  if (runs <= 1) {
    if (runs == 1 && !canceled()) {
      Run run;
      format(0, run);
      write(run);
    }
    return left_out;
  }
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  const std::size_t ahead = 2 * workers;  // runs made or under way beyond the one written
  std::vector<Run> slots(ahead);          // run i in slots[i % ahead]
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next = 0;   // the next run to begin
  std::size_t taken = 0;  // the runs taken to be written
  bool stop = false;
  const auto work = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stop || next >= runs || next < taken + ahead; });
      if (stop || next >= runs) return;
      const std::size_t index = next++;
      lock.unlock();
      Run run;
      format(index, run);
      lock.lock();
      slots[index % ahead] = std::move(run);
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  const auto end_workers = [&] {
    {
      const std::lock_guard lock(mutex);
      stop = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
  };
  try {
    for (std::size_t worker = 0; worker < std::min(workers, runs); ++worker) {
      threads.emplace_back(work);
    }
    for (std::size_t index = 0; index < runs; ++index) {
      Run run;
      {
        std::unique_lock lock(mutex);
        if (canceled()) {
          stop = true;
          // What was begun is written; nothing further is begun.
          if (index >= next) break;
        }
        changed.wait(lock, [&] { return slots[index % ahead].made; });
        run = std::move(slots[index % ahead]);
        slots[index % ahead] = Run{};
        ++taken;
      }
      changed.notify_all();
      write(run);
    }
  } catch (...) {
    end_workers();
    throw;
  }
  end_workers();
  return left_out;
}

template <typename MakeRecord>
bool JournalExportFile::AddRecord(MakeRecord make_record) {
  if (!file_.Open()) throw CannotCreateFile(path_, EBADF);
  const std::size_t before = buffer_.size();
  try {
    const Record record = make_record();
    if (format_ == JournalExportFormat::kCsv) {
      AppendCsvRecord(buffer_, record);
    } else {
      AppendJsonRecord(buffer_, record, count_ == 0);
    }
  } catch (const AppError&) {
    buffer_.resize(before);  // nothing of a reading that cannot be read
    return false;
  }
  ++count_;
  if (buffer_.size() >= write_block_) Flush();
  return true;
}

void JournalExportFile::Flush() {
  file_.Write(buffer_);
  buffer_.clear();
}

void JournalExportFile::Commit() {
  if (!file_.Open()) throw CannotCreateFile(path_, EBADF);
  if (format_ == JournalExportFormat::kJson) buffer_ += JsonEnd(count_);
  Flush();
  file_.Commit();
}

}  // namespace sibylon
