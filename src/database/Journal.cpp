#include "database/Journal.h"

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "base/FolderChanges.h"
#include "base/SyncToolNames.h"
#include "database/JournalIndex.h"
#include "database/JournalReadAhead.h"
#include "database/JournalSearch.h"
#include "database/ReadingsDatabase.h"

namespace sibylon {

Journal::Journal(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

Journal::~Journal() = default;

void Journal::UseIndex(const std::string& path) { store_ = std::make_unique<JournalIndex>(path); }

bool Journal::Refresh(const std::function<void(std::size_t, std::size_t)>& progress) {
  ReadAlong along;
  along.progress = progress;
  return Refresh(along);
}

void Journal::StorePending() {
  if (!store_pending_) return;
  store_pending_ = false;
  std::vector<const JournalEntry*> entries = std::move(pending_store_);
  std::vector<std::string> gone = std::move(pending_gone_);
  pending_store_.clear();
  pending_gone_.clear();
  if (store_) store_->Store(entries, gone);
}

bool Journal::Refresh(const ReadAlong& along) {
  StorePending();
  abandoned_.clear();
  files_read_ = 0;
  listed_last_ = false;
  if (watched_) {
    FolderChanges::Report report = changes_->Take();
    if (report.complete) {
      report.names.insert(links_.begin(), links_.end());
      if (const std::optional<bool> changed = RefreshNames(report.names)) return *changed;
    }
  }
  // What was told so far is seen by the listing; what changes from now on is told next time.
  watched_ = false;
  if (!changes_) {
    changes_ = std::make_unique<FolderChanges>(folder_);
  } else {
    changes_->Restart();
  }
  const bool changed = RefreshListing(along);
#if defined(__GLIBC__)
  // A listing of a large folder used memory for a moment (the files' states, their sorting keys,
  // the buffers the files were read into): the allocator gives back what it no longer holds.
  if (entries_.size() >= 4096) ::malloc_trim(0);
#endif
  watched_ = changes_->Watching();
  listed_last_ = true;
  read_once_ = true;
  return changed;
}

std::optional<bool> Journal::RefreshNames(const std::set<std::string>& names) {
  // A conflict copy coming or going, or a reading with copies changing, changes which files are
  // versions of which: the folder is listed.
  for (const std::string& name : names) {
    if (!IsListedName(name)) continue;
    if (ConflictCopyOriginal(name) || lone_copy_originals_.contains(name)) return std::nullopt;
    const std::size_t found = Find(name);
    if (found < entries_.size() && !entries_[found]->conflict_copies.empty()) {
      return std::nullopt;
    }
  }
  bool changed = false;
  for (const std::string& name : names) {
    if (!IsListedName(name)) continue;
    const std::string path = folder_ + name;
    struct stat info {};
    const bool present = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    const std::size_t at = Find(name);
    DatabaseFile file;
    if (present) {
      struct stat own {};
      file = DatabaseFileOf(name, info, ::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode));
      if (at < entries_.size() && entries_[at]->file_size == file.size &&
          entries_[at]->file_time_ns == file.time_ns &&
          entries_[at]->file_change_ns == file.change_ns) {
        continue;  // as it was read
      }
    }
    std::optional<JournalEntry> entry;
    if (present) {
      ++files_read_;
      entry = ReadJournalEntry(folder_, file);
    }
    if (!entry) {
      links_.erase(name);
      if (at < entries_.size()) {
        Erase(at);
        if (store_) store_->Store({}, {name});
        changed = true;
      }
      continue;
    }
    if (file.link) links_.insert(name);
    if (store_) store_->Store({&*entry}, {});
    changed = true;
    if (at < entries_.size()) {
      Logged(ChangeKind::kReadAgain, at, entries_[at]);
      *entries_[at] = std::move(*entry);
      if (!haystacks_stale_) *haystacks_[at] = SearchHaystack(*entries_[at], haystack_titles_);
      continue;
    }
    const auto before = [](const JournalEntry& a, const JournalEntry& b) {
      return ListedBefore(a.Name(), a.file, b.Name(), b.file);
    };
    const auto place = std::lower_bound(
        entries_.begin(), entries_.end(), *entry,
        [&](const JournalEntry* a, const JournalEntry& b) { return before(*a, b); });
    const auto where = static_cast<std::size_t>(place - entries_.begin());
    // Where the entries' order does not hold around the place, a listing sorts them all.
    if ((where > 0 && !before(*entries_[where - 1], *entry)) ||
        (where < entries_.size() && !before(*entry, *entries_[where]))) {
      return std::nullopt;
    }
    Insert(where, std::move(*entry));
  }
  return changed;
}

void Journal::Insert(std::size_t at, JournalEntry entry) {
  // The places after it move on by one; the table of names is mended, not made again (that would
  // hash every name).
  for (std::uint32_t& slot : slots_) {
    if (slot > at) ++slot;
  }
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Place(std::move(entry)));
  if (slots_.empty() || entries_.size() * 2 > slots_.size()) {
    Reindex();
  } else {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(entries_[at]->file) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(at + 1);
  }
  if (!haystacks_stale_) {
    haystacks_.insert(haystacks_.begin() + static_cast<std::ptrdiff_t>(at),
                      PlaceHaystack(SearchHaystack(*entries_[at], haystack_titles_)));
  }
  Logged(ChangeKind::kAdded, at);
}

JournalEntry* Journal::Place(JournalEntry&& entry) {
  if (!free_.empty()) {
    JournalEntry* const place = free_.back();
    free_.pop_back();
    *place = std::move(entry);
    return place;
  }
  // A block is never let grow beyond what it holds room for: its entries would move.
  if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
    blocks_.emplace_back().reserve(256);
  }
  return &blocks_.back().emplace_back(std::move(entry));
}

void Journal::Adopt(std::vector<JournalEntry>&& entries) {
  entries_.clear();
  free_.clear();
  blocks_.clear();
  entries_.reserve(entries.size());
  for (JournalEntry& entry : entries) entries_.push_back(&entry);
  // A vector moved keeps its elements where they are.
  blocks_.push_back(std::move(entries));
}

void Journal::Erase(std::size_t at) {
  // Its slot freed (the entries after it in their runs moved back, as linear probing wants), the
  // places after it back by one.
  const std::size_t mask = slots_.size() - 1;
  const auto home = [&](std::size_t slot) {
    return std::hash<std::string_view>()(entries_[slots_[slot] - 1]->file) & mask;
  };
  std::size_t hole = std::hash<std::string_view>()(entries_[at]->file) & mask;
  while (slots_[hole] != at + 1) hole = (hole + 1) & mask;
  for (std::size_t next = (hole + 1) & mask; slots_[next] != 0; next = (next + 1) & mask) {
    if (((next - home(next)) & mask) >= ((next - hole) & mask)) {
      slots_[hole] = slots_[next];
      hole = next;
    }
  }
  slots_[hole] = 0;
  for (std::uint32_t& slot : slots_) {
    if (slot > at + 1) --slot;
  }
  // What it was goes to the log; its place is emptied for the next entry.
  JournalEntry* const place = entries_[at];
  Logged(ChangeKind::kRemoved, at, place);
  *place = JournalEntry();
  free_.push_back(place);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  if (!haystacks_stale_) DropHaystack(at);
}

namespace {
// The changes kept: a view further behind takes the list whole.
constexpr std::size_t kLogged = 1024;
}  // namespace

void Journal::Logged(ChangeKind kind, std::size_t at, JournalEntry* was) {
  log_.push_back({kind, at, was ? std::make_shared<const JournalEntry>(std::move(*was)) : nullptr});
  ++version_;
  if (log_.size() > 2 * kLogged) {
    log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kLogged));
    log_from_ += kLogged;
  }
}

void Journal::LoggedEverything() {
  ++version_;
  log_.clear();
  log_from_ = version_;
}

JournalChanges Journal::ChangesSince(std::uint64_t version) const {
  JournalChanges changes;
  if (version > version_ || version < log_from_ || version_ - version > kLogged) {
    changes.everything = true;
    return changes;
  }
  // The entries changed since, followed through the changes by their places now: those added
  // since, and those there before but read again. The places (before) of those removed are found
  // by counting back.
  struct Followed {
    std::size_t now;
    bool added;
    std::shared_ptr<const JournalEntry> was;  // of an entry there before
  };
  std::vector<Followed> followed;
  std::vector<std::size_t> removed;  // ascending
  std::vector<std::shared_ptr<const JournalEntry>> removed_were;
  const auto place_before = [&](std::size_t now) {
    // The entry now at `now` was there before: it is the n-th of those there before that are
    // still there, n being its place among the entries not added.
    std::size_t before = now;
    for (const Followed& entry : followed) {
      if (entry.added && entry.now < now) --before;
    }
    for (const std::size_t gone : removed) {
      if (gone <= before) ++before;
    }
    return before;
  };
  for (auto change = log_.begin() + static_cast<std::ptrdiff_t>(version - log_from_);
       change != log_.end(); ++change) {
    const std::size_t at = change->at;
    const auto here = std::find_if(followed.begin(), followed.end(),
                                   [&](const Followed& entry) { return entry.now == at; });
    switch (change->kind) {
      case ChangeKind::kAdded:
        for (Followed& entry : followed) {
          if (entry.now >= at) ++entry.now;
        }
        followed.push_back({at, true, nullptr});
        break;
      case ChangeKind::kRemoved: {
        if (here == followed.end() || !here->added) {
          const std::size_t before = place_before(at);
          const auto place = std::upper_bound(removed.begin(), removed.end(), before);
          removed_were.insert(removed_were.begin() + (place - removed.begin()),
                              here == followed.end() ? change->was : here->was);
          removed.insert(place, before);
        }
        if (here != followed.end()) followed.erase(here);
        for (Followed& entry : followed) {
          if (entry.now > at) --entry.now;
        }
        break;
      }
      case ChangeKind::kReadAgain:
        if (here == followed.end()) followed.push_back({at, false, change->was});
        break;
    }
  }
  changes.removed = std::move(removed);
  changes.removed_were = std::move(removed_were);
  std::sort(followed.begin(), followed.end(),
            [](const Followed& a, const Followed& b) { return a.now < b.now; });
  for (Followed& entry : followed) {
    if (entry.added) {
      changes.added.push_back(entry.now);
    } else {
      changes.read_again.push_back(entry.now);
      changes.read_again_were.push_back(std::move(entry.was));
    }
  }
  return changes;
}

bool Journal::RefreshListing(const ReadAlong& along) {
  const auto& progress = along.progress;
  // One listing of the folder, one state per file.
  ConflictCopies conflicts;
  bool lone_copies = false;
  // A journal that holds nothing yet has the index's rows read (and their entries made) while the
  // folder is listed.
  const bool from_index = store_ && entries_.empty();
  // A first reading without an index (or with one that holds nothing yet) reads every file: the
  // state of each is taken as it is opened, rather than asked by the listing first.
  const bool states_as_read = entries_.empty() && (!store_ || store_->HoldsNoRows());
  if (from_index) store_->ReadRowsAhead();
  std::vector<DatabaseFile> files;
  try {
    files = states_as_read ? DatabaseFilesToRead(folder_, &conflicts, &lone_copies)
                           : DatabaseFileStates(folder_, &conflicts, &lone_copies);
  } catch (...) {
    if (from_index) store_->StopRowsAhead();
    throw;
  }
  if (from_index && files.empty()) store_->StopRowsAhead();
  links_.clear();
  lone_copy_originals_.clear();
  for (const DatabaseFile& file : files) {
    if (file.link) links_.insert(file.name);
    if (!lone_copies) continue;
    if (std::optional<std::string> original = ConflictCopyOriginal(file.name)) {
      lone_copy_originals_.insert(std::move(*original));
    }
  }
  const std::vector<std::string> none;
  const auto copies_of = [&](const std::string& file) -> const std::vector<std::string>& {
    const auto found = conflicts.find(file);
    return found == conflicts.end() ? none : found->second;
  };
  const auto as_read = [](const JournalEntry& entry, const DatabaseFile& file) {
    return entry.file_size == file.size && entry.file_time_ns == file.time_ns &&
           entry.file_change_ns == file.change_ns;
  };
  // Nothing changed (the same files, each as it was read, with the same conflict copies): nothing
  // is moved or made again.
  if (files.size() == entries_.size() &&
      std::equal(files.begin(), files.end(), entries_.begin(),
                 [&](const DatabaseFile& file, const JournalEntry* entry) {
                   return entry->file == file.name && as_read(*entry, file) &&
                          entry->conflict_copies == copies_of(file.name);
                 })) {
    return false;
  }
  // A journal that holds nothing yet takes what the index kept of the files as they are now,
  // each in its place: the entries of the files read are put between them.
  // The files are taken in order as the index's rows are looked up (streamed: the first entries
  // are told while the rest of the rows are still read).
  std::vector<JournalEntry> fresh;
  // (The names of the files found there move into their entries: below, a file's name is its
  // entry's.)
  std::vector<JournalIndex::Stored> stored;
  const bool in_place = store_ && entries_.empty() && !files.empty();
  // Where each file's entry was before, where the journal held entries (else none was).
  std::vector<std::size_t> found_at;
  if (!entries_.empty()) {
    found_at.reserve(files.size());
    for (const DatabaseFile& file : files) found_at.push_back(Find(file.name));
  }
  const auto kept_as_read = [&](std::size_t at) {
    return !found_at.empty() && found_at[at] < entries_.size() &&
           as_read(*entries_[found_at[at]], files[at]);
  };
  // The files to read are read side by side (JournalReadAhead) where they are many: each into its
  // file's place in `fresh`, from which it is put in order as any other entry.
  std::unique_ptr<JournalReadAhead> ahead;
  std::size_t planned = 0;  // the files looked at for a read ahead
  const auto plan = [&](std::size_t upto) {
    for (; planned < upto; ++planned) {
      if (kept_as_read(planned)) continue;
      if (in_place && stored[planned] == JournalIndex::Stored::kEntry) continue;
      ahead->Plan(planned);
    }
  };
  if (in_place) {
    ahead = std::make_unique<JournalReadAhead>(folder_, files, fresh);
  } else {
    std::size_t to_read = 0;
    for (std::size_t at = 0; at < files.size(); ++at) to_read += kept_as_read(at) ? 0 : 1;
    if (to_read >= JournalReadAhead::kSideBySideFrom) {
      fresh.resize(files.size());
      ahead = std::make_unique<JournalReadAhead>(folder_, files, fresh);
      plan(files.size());
    } else {
      fresh.reserve(files.size());
    }
  }
  const bool sized = in_place || ahead;
  std::size_t made = 0;  // the entries at the front of `fresh`
  const auto put = [&](JournalEntry&& entry) {
    if (!sized) {
      fresh.push_back(std::move(entry));
    } else if (&entry != &fresh[made]) {
      fresh[made] = std::move(entry);
    }
    return made++;
  };
  std::vector<bool> kept(entries_.size());
  std::vector<std::size_t> read;  // in `fresh`
  // Where each entry of `fresh` was among the entries before (kNone: it is new), and whether it
  // was read again: what the views are told.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> origin;
  std::vector<std::size_t> read_again;                               // in `fresh`
  std::vector<std::pair<std::size_t, JournalEntry>> copies_changed;  // in `fresh`, as they were
  origin.reserve(files.size());
  bool changed = files.size() != entries_.size();
  // A first reading tells its entries as they are made, in batches that grow with what was told.
  const bool telling = along.made && entries_.empty();
  std::size_t handed = 0;  // the entries told so far
  const auto tell = [&] {
    std::vector<JournalEntry*> batch;
    batch.reserve(made - handed);
    for (; handed < made; ++handed) batch.push_back(&fresh[handed]);
    along.made(std::move(batch));
  };
  constexpr std::size_t kFirstBatch = 256;
  std::size_t taken = 0;  // the files taken
  bool index_made_anew = false;
  // Takes the next file.
  const auto take = [&] {
    const std::size_t done = taken++;
    if (telling && made - handed >= std::max(kFirstBatch, handed)) tell();
    const DatabaseFile& file = files[done];
    if (progress && done % 256 == 0) progress(done, files.size());
    // (A journal taking entries from the index holds none: its names are not looked up.)
    const std::size_t found = entries_.empty() ? 0 : found_at[done];
    bool again = false;
    if (found < entries_.size() && as_read(*entries_[found], file)) {
      kept[found] = true;
      put(std::move(*entries_[found]));
    } else if (in_place && stored[done] == JournalIndex::Stored::kEntry) {
      changed = true;
      put(std::move(fresh[done]));
    } else {
      ++files_read_;
      changed = true;
      std::optional<JournalEntry> one;
      JournalEntry* entry = nullptr;
      if (ahead) {
        if (ahead->Take(done)) entry = &fresh[done];
      } else if ((one = ReadJournalEntry(folder_, file))) {
        entry = &*one;
      }
      // A file removed since the folder was listed is gone from the journal at once.
      if (entry == nullptr) return;
      // A file the index already knows as no reading, unchanged, is not stored again (a row
      // written again goes to the end of the index, out of the listing's order).
      const bool known =
          in_place && stored[done] == JournalIndex::Stored::kNoReading && !entry->readable;
      const std::size_t at = put(std::move(*entry));
      if (!known) read.push_back(at);
      again = true;
    }
    origin.push_back(found < entries_.size() ? found : kNone);
    // A conflict copy is a version of its reading, not a reading: one row, counted once.
    const std::vector<std::string>& now = copies_of(fresh[made - 1].file);
    if (now != fresh[made - 1].conflict_copies) {
      // An entry kept as it was read: what it was is told (the one read again is still there).
      if (!again && origin.back() != kNone) copies_changed.emplace_back(made - 1, fresh[made - 1]);
      fresh[made - 1].conflict_copies = now;
      changed = true;
      again = true;
    }
    if (again && origin.back() != kNone) read_again.push_back(made - 1);
  };
  try {
    if (in_place) {
      // The files whose rows were looked up are taken while the rest are.
      index_made_anew = !store_->Lookup(files, stored, fresh, [&](std::size_t decided) {
        plan(decided);
        while (taken < decided) take();
      });
      plan(files.size());
    }
    while (taken < files.size()) take();
    if (telling && made > handed) tell();
  } catch (...) {
    // (Nothing reads into `fresh` any more.)
    ahead.reset();
    // Entries told are in a view's hands: they stay until the next Refresh.
    if (telling && handed > 0) abandoned_.push_back(std::move(fresh));
    throw;
  }
  ahead.reset();
  fresh.resize(made);
  if (fresh.size() != entries_.size()) changed = true;
  // The entries there before that are still there kept their order (the usual case): the views
  // are told which were removed, added and read again, and the haystacks kept for the others.
  bool in_order = !entries_.empty();
  std::vector<bool> still(entries_.size());
  std::size_t added = 0;
  for (std::size_t i = 0, next = 0; i < origin.size() && in_order; ++i) {
    if (origin[i] == kNone) {
      ++added;
      continue;
    }
    in_order = origin[i] >= next;
    still[origin[i]] = true;
    next = origin[i] + 1;
  }
  const std::size_t told = entries_.size() - (origin.size() - added) + added + read_again.size();
  if (changed && in_order && told <= kLogged) {
    for (std::size_t i = entries_.size(); i-- > 0;) {
      if (!still[i]) Logged(ChangeKind::kRemoved, i, entries_[i]);
    }
    for (std::size_t i = 0; i < origin.size(); ++i) {
      if (origin[i] == kNone) Logged(ChangeKind::kAdded, i);
    }
    auto copies = copies_changed.begin();
    for (const std::size_t at : read_again) {
      if (copies != copies_changed.end() && copies->first == at) {
        Logged(ChangeKind::kReadAgain, at, &copies->second);
        ++copies;
      } else {
        Logged(ChangeKind::kReadAgain, at, entries_[origin[at]]);
      }
    }
    if (!haystacks_stale_) {
      std::vector<std::string*> haystacks(fresh.size());
      std::vector<bool> made_again(fresh.size());
      for (const std::size_t at : read_again) made_again[at] = true;
      for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (origin[i] == kNone) {
          haystacks[i] = PlaceHaystack(SearchHaystack(fresh[i], haystack_titles_));
          continue;
        }
        haystacks[i] = haystacks_[origin[i]];
        if (made_again[i]) *haystacks[i] = SearchHaystack(fresh[i], haystack_titles_);
      }
      // Those of the entries gone are emptied for the next ones (after the new ones were placed:
      // no place is taken twice).
      for (std::size_t i = 0; i < still.size(); ++i) {
        if (still[i]) continue;
        std::string().swap(*haystacks_[i]);
        haystack_free_.push_back(haystacks_[i]);
      }
      haystacks_ = std::move(haystacks);
    }
  } else if (changed) {
    LoggedEverything();
    haystacks_stale_ = true;
  }
  if (index_made_anew) {
    // The entries taken from the index before it was found damaged go to the new one too.
    read.resize(fresh.size());
    for (std::size_t at = 0; at < fresh.size(); ++at) read[at] = at;
  }
  if (store_) {
    std::vector<const JournalEntry*> to_store;
    to_store.reserve(read.size());
    for (const std::size_t at : read) to_store.push_back(&fresh[at]);
    // The files no longer listed leave the index (those changed were stored anew above).
    std::vector<std::string> gone;
    if (std::find(kept.begin(), kept.end(), false) != kept.end()) {
      std::unordered_set<std::string_view> listed;
      listed.reserve(files.size());
      for (const DatabaseFile& file : files) listed.insert(file.name);
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!kept[i] && !listed.contains(entries_[i]->file)) gone.push_back(entries_[i]->file);
      }
    }
    if (along.store_later) {
      pending_store_ = std::move(to_store);
      pending_gone_ = std::move(gone);
      store_pending_ = true;
    } else {
      store_->Store(to_store, gone);
    }
  }
  Adopt(std::move(fresh));
  Reindex();
  return changed;
}

bool Journal::RefreshFile(const std::string& file) {
  StorePending();
  const std::size_t at = Find(file);
  if (at == entries_.size()) return false;
  struct stat info {};
  if (::stat((folder_ + file).c_str(), &info) != 0) return false;
  return TakeEntry(at, ReadJournalEntry(folder_, file));
}

bool Journal::TakeWrittenFile(const std::string& file, std::string_view bytes) {
  StorePending();
  const std::size_t at = Find(file);
  if (at == entries_.size()) return false;
  return TakeEntry(at, WrittenJournalEntry(folder_, file, bytes));
}

bool Journal::TakeEntry(std::size_t at, std::optional<JournalEntry> entry) {
  if (!entry) return false;  // gone meanwhile: the whole folder is read again
  // The sync tools' other versions of the reading belong to the folder's listing, not the file.
  entry->conflict_copies = entries_[at]->conflict_copies;
  if (store_) store_->Store({&*entry}, {});
  Logged(ChangeKind::kReadAgain, at, entries_[at]);
  *entries_[at] = std::move(*entry);
  if (!haystacks_stale_ && at < haystacks_.size()) {
    *haystacks_[at] = SearchHaystack(*entries_[at], haystack_titles_);
  }
  return true;
}

void Journal::Reindex() {
  std::size_t size = 16;
  while (size < entries_.size() * 2) size *= 2;
  slots_.assign(size, 0);
  const std::size_t mask = size - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // The names stand apart in memory: the next ones are fetched while this one is hashed.
    if (i + 8 < entries_.size()) __builtin_prefetch(entries_[i + 8]->file.data());
    std::size_t slot = std::hash<std::string_view>()(entries_[i]->file) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

std::size_t Journal::Find(std::string_view file) const {
  if (slots_.empty()) return entries_.size();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = std::hash<std::string_view>()(file) & mask; slots_[slot] != 0;
       slot = (slot + 1) & mask) {
    const std::size_t at = slots_[slot] - 1;
    if (at < entries_.size() && entries_[at]->file == file) return at;
  }
  return entries_.size();
}

std::vector<std::size_t> PlacesNow(const JournalChanges& changes, std::size_t before) {
  std::vector<std::size_t> places(before);
  std::size_t removed = 0, added = 0, now = 0;
  for (std::size_t place = 0; place < before; ++place) {
    if (removed < changes.removed.size() && changes.removed[removed] == place) {
      places[place] = kGone;
      ++removed;
      continue;
    }
    while (added < changes.added.size() && changes.added[added] == now) {
      ++added;
      ++now;
    }
    places[place] = now++;
  }
  return places;
}

JournalHaystacks Journal::Haystacks(const std::vector<std::string>& titles) {
  if (haystacks_stale_ || titles != haystack_titles_) {
    haystacks_.clear();
    haystack_free_.clear();
    haystack_store_.clear();
    haystacks_.reserve(entries_.size());
    for (const JournalEntry* entry : entries_) {
      haystacks_.push_back(PlaceHaystack(SearchHaystack(*entry, titles)));
    }
    haystack_titles_ = titles;
    haystacks_stale_ = false;
  }
  return JournalHaystacks(haystacks_);
}

std::string* Journal::PlaceHaystack(std::string&& haystack) {
  if (haystack_free_.empty()) return &haystack_store_.emplace_back(std::move(haystack));
  std::string* const place = haystack_free_.back();
  haystack_free_.pop_back();
  *place = std::move(haystack);
  return place;
}

void Journal::DropHaystack(std::size_t at) {
  std::string().swap(*haystacks_[at]);
  haystack_free_.push_back(haystacks_[at]);
  haystacks_.erase(haystacks_.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace sibylon
