#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
// An entry is keyed by its file's name, size, time of change and its inode's time of change
// (which no program can set back): a file where any of them differs is read again. The index is
// never the only copy of anything: the files are the truth, and an index that is missing, damaged,
// unreadable or written by another version of the program is removed and made anew from them. It
// never fails the journal; where it cannot be used, the files are read as without it.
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
  // The same into `entries`, told as it goes: `decided(n)` is called now and then during the pass
  // (and once at its end with every file) with the number of files, from the first on, whose
  // entries and `stored` are final (and whose names moved into their entries where found), so
  // that a reader takes the first of them while the rest are looked up. The index's rows mostly
  // stand in the listing's order: a file whose row is out of it (written again later) holds back
  // what follows it until the pass ends. False where the index was found damaged and made anew:
  // the entries told before stand (each was found as its file is now), but in no index now.
  bool Lookup(std::vector<DatabaseFile>& files, std::vector<Stored>& stored,
              std::vector<JournalEntry>& entries, const std::function<void(std::size_t)>& decided);

  // Begins reading the index's rows (and making their entries) on a thread of its own, while the
  // caller lists the folder for Lookup, which takes them from there. Anything else done with the
  // index first stops that reading.
  void ReadRowsAhead();
  // Stops that reading and drops what it read (a listing that found no file has no use for it).
  void StopRowsAhead();

  // Stores `entries` (an unreadable one as a row without an entry: it is read again anyway) and
  // removes the files `gone`, in one transaction. Where removing left most of the file unused, the
  // index is written anew (CompactIfMostlyFree).
  void Store(const std::vector<const JournalEntry*>& entries, const std::vector<std::string>& gone);

  // The pages a removed row frees stay in the file for rows to come: a file never shrinks by
  // itself, and a large journal emptied would leave its index at its old size. Where more than
  // half of the file is dead (free pages, or pages that rows removed here and there left mostly
  // empty: what the rows take is counted from the start's read of them on) and that is
  // kFreePagesAtLeast pages at least, the index is written anew with its rows only (SQLite's
  // VACUUM, one transaction: a stop midway leaves the index as it was) and its write-ahead
  // journal emptied. Looked at by Lookup (an index left large before) and by Store after a
  // removal; a failure leaves the index as it is.
  void CompactIfMostlyFree();
  static constexpr std::int64_t kFreePagesAtLeast = 16;  // of 16 kB

  // Whether the index holds no row (a new one, or none usable): a Lookup then finds nothing, and
  // the files' states need not be known before they are read. False where it cannot tell.
  bool HoldsNoRows();

  // Whether the index could be opened (or made) and used so far.
  bool Usable() const { return db_ != nullptr; }

 private:
  struct RowsAhead;
  bool Open();
  void Close();
  void Discard();  // removes the file (damaged or of another version); a new one is made
  std::string path_;
  sqlite3* db_ = nullptr;
  // About what the rows take (RowBytes), from the start's read of them; -1 where not known.
  std::int64_t live_bytes_ = -1;
  std::int64_t compacted_pages_ = 0;  // the file's pages when it was written anew last
  std::unique_ptr<RowsAhead> ahead_;
};

// One entry as bytes, and back (nothing where the bytes are no entry of this layout).
std::string EncodeJournalEntry(const JournalEntry& entry);
std::optional<JournalEntry> DecodeJournalEntry(std::string_view bytes);

}  // namespace sibylon
