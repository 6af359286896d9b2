#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sibylon {

// Removes a folder with everything in it. Symbolic links are removed, never followed. Never fails:
// what cannot be removed stays, as deleting a file never reports failure.
void RemoveFolderTree(const std::string& path);

// Makes the renames and removals in a folder durable: until the folder's entries reach the disk,
// a power cut can bring back what was there before. A folder that cannot be synced (some file
// systems refuse) is passed over.
void SyncFolder(const std::string& folder);

// Flushes each of the files or folders `paths` to the disk (fsync), several at a time: the file
// system's journal then commits many of them at once, where one after the other each waits for a
// commit of its own (on a busy ext4, ten thousand files took 31 s one by one, 0.2 s together).
// Fails with "Cannot create file" for a file that cannot be opened or flushed; a file system that
// cannot flush (EINVAL) is passed over.
void SyncFiles(const std::vector<std::string>& paths);

// Starts writing files to the disk, one after the other, on a thread of its own and without
// waiting for the disk (sync_file_range): a flush of them later (SyncFiles) finds most of their
// bytes written and mostly waits for the file system's commit. It makes nothing durable by itself
// and never fails: a file it cannot open is left to the flush. Only paths are held, never open
// files.
class WritebackStarter {
 public:
  explicit WritebackStarter(std::vector<std::string> paths);
  ~WritebackStarter();
  WritebackStarter(const WritebackStarter&) = delete;
  WritebackStarter& operator=(const WritebackStarter&) = delete;

  // Stops after the file under way: the files not started yet are left to the flush.
  void Stop();

 private:
  std::vector<std::string> paths_;
  std::atomic<bool> stop_ = false;
  std::mutex stopping_;
  std::thread thread_;  // last: it starts once everything it uses is there
};

// Flushes the file system that holds `path` to the disk (syncfs), so that a rename that follows
// cannot reach the disk before the files it installs. A path that cannot be opened is passed over.
void SyncFileSystem(const std::string& path);

}  // namespace sibylon
