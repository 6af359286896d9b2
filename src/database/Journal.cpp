#include "database/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "database/JournalSearch.h"
#include "database/ReadingsDatabase.h"

namespace sibylon {

Journal::Journal(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

bool Journal::Refresh(const std::function<void(std::size_t, std::size_t)>& progress) {
  std::unordered_map<std::string, JournalEntry*> known;
  for (JournalEntry& entry : entries_) known.emplace(entry.file, &entry);
  std::vector<JournalEntry> fresh;
  bool changed = false;
  files_read_ = 0;
  ConflictCopies conflicts;
  const std::vector<std::string> files = DatabaseFiles(folder_, &conflicts);
  fresh.reserve(files.size());
  // Each file's state is asked relative to the open folder: no path to resolve again per file.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (std::size_t done = 0; done < files.size(); ++done) {
    const std::string& file = files[done];
    if (progress && done % 256 == 0) progress(done, files.size());
    struct stat info {};
    const auto found = known.find(file);
    if (found != known.end() && dir >= 0 && ::fstatat(dir, file.c_str(), &info, 0) == 0 &&
        found->second->file_size == static_cast<std::int64_t>(info.st_size) &&
        found->second->file_time_ns ==
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec) {
      fresh.push_back(std::move(*found->second));
    } else {
      ++files_read_;
      changed = true;
      std::optional<JournalEntry> entry = ReadJournalEntry(folder_, file);
      // A file removed since the folder was listed is gone from the journal at once.
      if (!entry) continue;
      fresh.push_back(std::move(*entry));
    }
    // A conflict copy is a version of its reading, not a reading: one row, counted once.
    const auto copies = conflicts.find(file);
    std::vector<std::string> now =
        copies == conflicts.end() ? std::vector<std::string>{} : std::move(copies->second);
    if (now != fresh.back().conflict_copies) {
      fresh.back().conflict_copies = std::move(now);
      changed = true;
    }
  }
  if (dir >= 0) ::close(dir);
  if (fresh.size() != entries_.size()) changed = true;
  entries_ = std::move(fresh);
  index_.clear();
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
