#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextLines.h"

namespace sibylon {

// The readings database is the `database` folder: one file per stored reading, named after the
// reading with ".srml" added.

// The conflict copies of the folder's files that a sync tool made (ConflictCopyOriginal), by the
// file they are a version of.
using ConflictCopies = std::map<std::string, std::vector<std::string>>;

// Every file of the folder (any extension), in the order of the list: by entry name, without
// regard to letter case. A sync tool's conflict copy of a file is no entry of its own: it goes to
// `conflicts` (when given) under its original.
std::vector<std::string> DatabaseFiles(const std::string& folder,
                                       ConflictCopies* conflicts = nullptr);

// A file of the folder with its state as the listing found it.
struct DatabaseFile {
  std::string name;
  std::int64_t size = 0;
  std::int64_t time_s = 0;   // time of change, seconds since the epoch
  std::int64_t time_ns = 0;  // the same with its nanoseconds
  bool link = false;         // a symbolic link (the state is of what it leads to)
  // Time of the inode's last change, with its nanoseconds: an edit that keeps the size and sets
  // the time of change back (touch) still changes it.
  std::int64_t change_ns = 0;
  // Whether the state above was asked (DatabaseFilesToRead leaves it to the reading).
  bool stated = true;
};

// The file `name` in the state `info` tells (of what a link leads to; `link`: it is one).
DatabaseFile DatabaseFileOf(std::string name, const struct stat& info, bool link = false);

// DatabaseFiles with each file's state: one listing of the folder, one state asked per file.
// The conflict copies go to `conflicts` (when given) as in DatabaseFiles; `lone_copies` (when
// given) tells whether any file left is named as a conflict copy (its original is not there).
std::vector<DatabaseFile> DatabaseFileStates(const std::string& folder,
                                             ConflictCopies* conflicts = nullptr,
                                             bool* lone_copies = nullptr);

// DatabaseFileStates for a reader that reads every file and takes the state of each as it opens
// it: a regular file's state is not asked (`stated` false); a link's, and that of a file whose
// kind the listing does not tell, is, as there.
std::vector<DatabaseFile> DatabaseFilesToRead(const std::string& folder, ConflictCopies* conflicts,
                                              bool* lone_copies);

// Whether `a` comes before `b` in the listing's order (by entry name without regard to case, then
// by file name byte for byte); `entry_a` and `entry_b` are their entry names.
bool ListedBefore(std::string_view entry_a, std::string_view a, std::string_view entry_b,
                  std::string_view b);

// Whether a listing of the folder would take `name` as one of its files (given its state), before
// conflict copies are set apart.
bool IsListedName(std::string_view name);

// The list entry of a file: its name with every ".srml" removed.
std::string EntryName(const std::string& file);
// The entry name as a view of `file` where it can be one: `file` without its final ".srml". It is
// the entry name unless it holds ".srml" once more (then only EntryName gives it).
std::string_view UsualEntryName(std::string_view file);

// The list entries: the entry names of DatabaseFiles, in its order.
std::vector<std::string> DatabaseEntries(const std::string& folder);

// The file behind a list entry.
std::string ReadingFile(const std::string& folder, const std::string& entry);

// Deletes the reading stored as `file` for good, with its photos; what is gone or cannot be
// deleted is passed over. (The program moves readings to the desktop's trash; this is for a
// desktop that has none, once the user agreed.)
void DeleteReadingFile(const std::string& folder, const std::string& file);

}  // namespace sibylon
