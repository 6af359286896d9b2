#pragma once

#include <set>
#include <string>

namespace sibylon {

// The names in one folder that were created, written, renamed, removed or touched since they were
// last taken, as the kernel tells them (inotify): no listing and no question to the disk is needed
// to learn that nothing changed. The watch is of the folder's entries, not of what a link points
// to, and a folder on a network or FUSE file system is not watched (a change made on another
// machine would not be told).
class FolderChanges {
 public:
  // Starts watching `folder`; Watching() says whether it could.
  explicit FolderChanges(const std::string& folder);
  ~FolderChanges();
  FolderChanges(const FolderChanges&) = delete;
  FolderChanges& operator=(const FolderChanges&) = delete;

  bool Watching() const { return fd_ >= 0; }

  struct Report {
    // False when what changed is not known name by name: not watching, the kernel's queue ran
    // over, or the folder itself was removed, moved or replaced. Everything must be looked at.
    bool complete = false;
    std::set<std::string> names;  // what changed, when complete
  };
  // What was told since the last Take. Once incomplete, the watch has ended: Restart().
  Report Take();
  // Watches the folder anew and forgets what was told so far (before a full listing).
  void Restart();

 private:
  void Stop();
  std::string folder_;
  int fd_ = -1;
};

}  // namespace sibylon
