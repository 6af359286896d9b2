#pragma once

#include <string>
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

// Flushes the file system that holds `path` to the disk (syncfs), so that a rename that follows
// cannot reach the disk before the files it installs. A path that cannot be opened is passed over.
void SyncFileSystem(const std::string& path);

}  // namespace sibylon
