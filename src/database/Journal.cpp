#include "database/Journal.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "database/JournalSearch.h"
#include "database/ReadingsDatabase.h"

namespace sibylon {

Journal::Journal(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

bool Journal::Refresh(const std::function<void(std::size_t, std::size_t)>& progress) {
  files_read_ = 0;
  // One listing of the folder, one state per file.
  ConflictCopies conflicts;
  const std::vector<DatabaseFile> files = DatabaseFileStates(folder_, &conflicts);
  const std::vector<std::string> none;
  const auto copies_of = [&](const std::string& file) -> const std::vector<std::string>& {
    const auto found = conflicts.find(file);
    return found == conflicts.end() ? none : found->second;
  };
  const auto as_read = [](const JournalEntry& entry, const DatabaseFile& file) {
    return entry.file_size == file.size && entry.file_time_ns == file.time_ns;
  };
  // Nothing changed (the same files, each as it was read, with the same conflict copies): nothing
  // is moved or made again.
  if (files.size() == entries_.size() &&
      std::equal(files.begin(), files.end(), entries_.begin(),
                 [&](const DatabaseFile& file, const JournalEntry& entry) {
                   return entry.file == file.name && as_read(entry, file) &&
                          entry.conflict_copies == copies_of(file.name);
                 })) {
    return false;
  }
  std::vector<JournalEntry> fresh;
  fresh.reserve(files.size());
  bool changed = files.size() != entries_.size();
  for (std::size_t done = 0; done < files.size(); ++done) {
    const DatabaseFile& file = files[done];
    if (progress && done % 256 == 0) progress(done, files.size());
    const auto found = index_.find(file.name);
    if (found != index_.end() && as_read(entries_[found->second], file)) {
      fresh.push_back(std::move(entries_[found->second]));
    } else {
      ++files_read_;
      changed = true;
      std::optional<JournalEntry> entry = ReadJournalEntry(folder_, file);
      // A file removed since the folder was listed is gone from the journal at once.
      if (!entry) continue;
      fresh.push_back(std::move(*entry));
    }
    // A conflict copy is a version of its reading, not a reading: one row, counted once.
    const std::vector<std::string>& now = copies_of(file.name);
    if (now != fresh.back().conflict_copies) {
      fresh.back().conflict_copies = now;
      changed = true;
    }
  }
  if (fresh.size() != entries_.size()) changed = true;
  entries_ = std::move(fresh);
  index_.clear();
  index_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].file, i);
  if (changed) haystacks_stale_ = true;
  return changed;
}

bool Journal::RefreshFile(const std::string& file) {
  const auto found = index_.find(file);
  if (found == index_.end()) return false;
  struct stat info {};
  if (::stat((folder_ + file).c_str(), &info) != 0) return false;
  std::optional<JournalEntry> entry = ReadJournalEntry(folder_, file);
  if (!entry) return false;  // gone meanwhile: the whole folder is read again
  // The sync tools' other versions of the reading belong to the folder's listing, not the file.
  entry->conflict_copies = std::move(entries_[found->second].conflict_copies);
  entries_[found->second] = std::move(*entry);
  if (!haystacks_stale_ && found->second < haystacks_.size()) {
    haystacks_[found->second] = SearchHaystack(entries_[found->second], haystack_titles_);
  }
  return true;
}

const std::vector<std::string>& Journal::Haystacks(const std::vector<std::string>& titles) {
  if (haystacks_stale_ || titles != haystack_titles_) {
    haystacks_.clear();
    haystacks_.reserve(entries_.size());
    for (const JournalEntry& entry : entries_) haystacks_.push_back(SearchHaystack(entry, titles));
    haystack_titles_ = titles;
    haystacks_stale_ = false;
  }
  return haystacks_;
}

}  // namespace sibylon
