#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/JournalEntry.h"

namespace sibylon {

// The journal of a database folder: an entry for every file, kept up to the folder. The files
// stay the only truth; the journal holds what it read of them, and reads a file again when its
// time of change or its size differs.
class Journal {
 public:
  explicit Journal(std::string folder);

  // Brings the entries up to the folder: new and changed files are read, those gone are dropped,
  // the rest kept as read. The entries are in the Database list's order. Returns whether anything
  // changed. A folder that cannot be listed fails with "Cannot open file".
  // `progress`, when given, is told the files looked at so far and their number as it goes.
  bool Refresh(const std::function<void(std::size_t done, std::size_t total)>& progress = {});

  // Reads the one file `file` again, which the program has just changed: its entry and its
  // haystack are made anew, nothing else is looked at. A file the journal does not know, or one
  // that is gone, is left to the next Refresh. Returns whether its entry was read again.
  bool RefreshFile(const std::string& file);

  const std::vector<JournalEntry>& Entries() const { return entries_; }
  // How many files the last Refresh read: only those new or changed since the one before.
  std::size_t FilesReadLastRefresh() const { return files_read_; }

  // What each entry offers to the search with the card titles `titles`; made again only when the
  // entries or the titles changed.
  const std::vector<std::string>& Haystacks(const std::vector<std::string>& titles);

 private:
  std::string folder_;
  std::vector<JournalEntry> entries_;
  std::vector<std::string> haystacks_, haystack_titles_;
  std::unordered_map<std::string, std::size_t> index_;  // file name -> entry
  bool haystacks_stale_ = true;
  std::size_t files_read_ = 0;
};

}  // namespace sibylon
