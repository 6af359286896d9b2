#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/JournalEntry.h"
#include "database/ReadingsDatabase.h"

struct sqlite3;

namespace sibylon {

// The journal's index, below the AppFolder (with SQLite's "-wal" and "-shm" beside it).
inline constexpr std::string_view kJournalIndexFile = "xfiles/journal-index.sqlite";

// What the journal read of each reading, kept between runs of the program (SQLite, in the
// program's own folder) so that a start with an unchanged database folder reads no reading file.
// An entry is keyed by its file's name, size and time of change: a file whose size or time differs
// is read again. The index is never the only copy of anything: the files are the truth, and an
// index that is missing, damaged, unreadable or written by another version of the program is
// removed and made anew from them. It never fails the journal; where it cannot be used, the files
// are read as without it.
class JournalIndex {
 public:
  // The layout of a stored entry and the way entries are made from files; a change of either
  // takes another number (as does another version of the program).
  static constexpr int kLayout = 5;

  explicit JournalIndex(std::string path);
  ~JournalIndex();
  JournalIndex(const JournalIndex&) = delete;
  JournalIndex& operator=(const JournalIndex&) = delete;

  // What the index holds of a file as it is now (same size and time of change).
  enum class Stored : std::uint8_t {
    kNothing,    // nothing, or another state of the file: it is read (and stored anew)
    kEntry,      // its entry
    kNoReading,  // that it is no reading (it is read again for its reason, but not stored again)
  };
  // An entry for each of `files` (in any order): the stored one where the index holds the file
  // with the same size and time of change (`stored` says what it holds of each), an empty one
  // where it does not. One pass over the index. The name of each file whose entry was found
  // moves into the entry (`files` keeps it only for the others).
  std::vector<JournalEntry> Lookup(std::vector<DatabaseFile>& files, std::vector<Stored>& stored);

  // Stores `entries` (an unreadable one as a row without an entry: it is read again anyway) and
  // removes the files `gone`, in one transaction.
  void Store(const std::vector<const JournalEntry*>& entries, const std::vector<std::string>& gone);

  // Whether the index could be opened (or made) and used so far.
  bool Usable() const { return db_ != nullptr; }

 private:
  bool Open();
  void Close();
  void Discard();  // removes the file (damaged or of another version); a new one is made
  std::string path_;
  sqlite3* db_ = nullptr;
};

// One entry as bytes, and back (nothing where the bytes are no entry of this layout).
std::string EncodeJournalEntry(const JournalEntry& entry);
std::optional<JournalEntry> DecodeJournalEntry(std::string_view bytes);

}  // namespace sibylon
