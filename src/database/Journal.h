#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/JournalEntry.h"

namespace sibylon {

class FolderChanges;
class JournalIndex;

// What changed in a journal's entries between two of its versions (Journal::ChangesSince), by
// their places in the list, each list ascending. Applied to the entries as they were: the places
// `removed` (as they were) taken away, then the places `added` (as they are now) put in, leave
// every other entry in its order; `read_again` are the places (now) of files read again in their
// places (written anew, their conflict copies changed).
struct JournalChanges {
  bool everything = false;  // too much to tell, or the list made anew: take it whole
  std::vector<std::size_t> removed, added, read_again;
  // What the entries removed and read again were before (by the lists above), so that a view
  // counting something over the entries takes them out again.
  std::vector<std::shared_ptr<const JournalEntry>> removed_were, read_again_were;
  bool Empty() const {
    return !everything && removed.empty() && added.empty() && read_again.empty();
  }
  std::size_t Count() const { return removed.size() + added.size() + read_again.size(); }
};

// Where each of the `before` entries (of the version the changes are told against) stands now;
// kGone for those removed.
inline constexpr std::size_t kGone = static_cast<std::size_t>(-1);
std::vector<std::size_t> PlacesNow(const JournalChanges& changes, std::size_t before);

// The journal of a database folder: an entry for every file, kept up to the folder. The files
// stay the only truth; the journal holds what it read of them, and reads a file again when its
// time of change or its size differs.
//
// After its first listing the journal watches the folder (FolderChanges): a later Refresh looks
// only at the files the kernel told of, so a folder in which nothing happened costs no question to
// the disk, and one changed file costs that file. Where the folder cannot be watched, or the watch
// lost track (too many changes at once, the folder replaced), Refresh lists the folder as at first.
class Journal {
 public:
  explicit Journal(std::string folder);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Keeps what was read of each file in the index at `path` (JournalIndex), and takes it from
  // there at the first Refresh for the files unchanged since; before the first Refresh.
  void UseIndex(const std::string& path);

  // Brings the entries up to the folder: new and changed files are read, those gone are dropped,
  // the rest kept as read. The entries are in the Database list's order. Returns whether anything
  // changed. A folder that cannot be listed fails with "Cannot open file".
  // `progress`, when given, is told the files looked at so far and their number as it goes.
  bool Refresh(const std::function<void(std::size_t done, std::size_t total)>& progress = {});

  // What a first reading of the folder tells as it goes, for a view that shows the entries while
  // the rest are still read (Refresh on a thread of its own).
  struct ReadAlong {
    // The files looked at so far and their number.
    std::function<void(std::size_t done, std::size_t total)> progress;
    // The entries made since the last call, in the list's order, the first of them first: each
    // stays where it is (the journal takes them as they are at the end) and is not changed again
    // by this Refresh. Told only where the journal held nothing before; the batches grow as the
    // reading goes on (the first after a few hundred files), so that a view that sorts them in
    // does so a few times only.
    std::function<void(std::vector<JournalEntry*> made)> made;
    // The index is written by StorePending afterwards, not by Refresh: the entries are there
    // before the index is written.
    bool store_later = false;
  };
  bool Refresh(const ReadAlong& along);
  // Writes to the index what the last Refresh left for later (ReadAlong::store_later); nothing
  // where nothing was left. Every change of the entries writes it first.
  void StorePending();

  // Reads the one file `file` again, which the program has just changed: its entry and its
  // haystack are made anew, nothing else is looked at. A file the journal does not know, or one
  // that is gone, is left to the next Refresh. Returns whether its entry was read again.
  bool RefreshFile(const std::string& file);
  // The same for the file `file` that the program has just written as `bytes`: the entry is made
  // from them, without reading the file again.
  bool TakeWrittenFile(const std::string& file, std::string_view bytes);

  // The entries in the list's order (a view that follows them as they change).
  JournalEntries Entries() const { return JournalEntries(entries_); }
  // The entries' version: it grows with every change of them. A view that keeps what it showed of
  // version `v` asks ChangesSince(v) and acts on those entries only.
  std::uint64_t Version() const { return version_; }
  // What changed since `version`; everything where that is no longer known (a version older than
  // the changes kept, the list made anew).
  JournalChanges ChangesSince(std::uint64_t version) const;
  // How many files the last Refresh read: only those new or changed since the one before.
  std::size_t FilesReadLastRefresh() const { return files_read_; }
  // Whether a Refresh brought the entries up to the folder at least once.
  bool ReadOnce() const { return read_once_; }
  // Whether the last Refresh listed the whole folder (rather than only what the watch told).
  bool ListedLastRefresh() const { return listed_last_; }

  // What each entry offers to the search with the card titles `titles`; made again only when the
  // entries or the titles changed.
  // (A view that follows them, as Entries().)
  JournalHaystacks Haystacks(const std::vector<std::string>& titles);

 private:
  bool RefreshListing(const ReadAlong& along);
  // Looks at `names` only; nothing when the whole folder must be listed instead.
  std::optional<bool> RefreshNames(const std::set<std::string>& names);
  void Insert(std::size_t at, JournalEntry entry);
  void Erase(std::size_t at);
  // A place for `entry` that will not move: a removed entry's, or a new one.
  JournalEntry* Place(JournalEntry&& entry);
  // `entries` become the journal's, as they are (their vector's elements stay where they are).
  void Adopt(std::vector<JournalEntry>&& entries);

  // The changes of the entries, one by one, each place as the entries stood just then.
  enum class ChangeKind : std::uint8_t { kAdded, kRemoved, kReadAgain };
  struct Change {
    ChangeKind kind;
    std::size_t at;
    std::shared_ptr<const JournalEntry> was;  // the entry removed or read again
  };
  void Logged(ChangeKind kind, std::size_t at, JournalEntry* was = nullptr);
  // The entries were made anew as a whole: no change before is told.
  void LoggedEverything();

  std::string folder_;
  std::unique_ptr<FolderChanges> changes_;
  std::unique_ptr<JournalIndex> store_;
  // What a Refresh left for StorePending: the entries to store, the files gone.
  std::vector<const JournalEntry*> pending_store_;
  std::vector<std::string> pending_gone_;
  bool store_pending_ = false;
  // The entries made by a reading that failed midway, some told already (ReadAlong::made): kept
  // until the next Refresh, so that a view still showing them does not lose them under it.
  std::vector<std::vector<JournalEntry>> abandoned_;
  bool watched_ = false;      // the watch has held since the last listing
  bool listed_last_ = false;  // the last Refresh listed the folder
  bool read_once_ = false;
  // What the watch of the folder's entries does not tell of: the links among them (a change of
  // what they lead to), and the originals of conflict copies that stand alone (their original
  // coming back makes them its versions).
  std::set<std::string> links_, lone_copy_originals_;
  // The entries stay where they were made: in blocks that never grow, a removed entry's place
  // emptied and used again. Their order is a list of their places, so one added or removed moves
  // 100,000 pointers, not 100,000 entries.
  std::vector<std::vector<JournalEntry>> blocks_;
  std::vector<JournalEntry*> free_;
  std::vector<JournalEntry*> entries_;  // in the list's order
  // The haystacks kept as the entries are: where they were made, their order a list of places.
  std::deque<std::string> haystack_store_;
  std::vector<std::string*> haystack_free_, haystacks_;
  std::string* PlaceHaystack(std::string&& haystack);
  void DropHaystack(std::size_t at);
  std::vector<std::string> haystack_titles_;
  // The entries by file name: an open-addressed table of their places in `entries_` (each place
  // + 1; 0 is a free slot), made again whenever the entries move. Find gives the place, or the
  // number of entries for a file the journal does not hold.
  std::vector<std::uint32_t> slots_;
  // Puts `entry` (read or written anew) in the place `at`; false where there is none.
  bool TakeEntry(std::size_t at, std::optional<JournalEntry> entry);
  void Reindex();
  std::size_t Find(std::string_view file) const;
  bool haystacks_stale_ = true;
  std::size_t files_read_ = 0;
  // The changes numbered log_from_ .. version_ - 1, the oldest first (a bounded number).
  std::vector<Change> log_;
  std::uint64_t log_from_ = 0, version_ = 0;
};

}  // namespace sibylon
