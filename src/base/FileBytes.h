#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sibylon {

// Reads a whole file; fails with "Cannot open file".
std::string ReadFileBytes(const std::string& path);

// Replaces the file's content atomically: the bytes go to a temporary file in the same folder
// (named by TempFileTemplate), which is flushed to disk and renamed over the target, and the
// folder is flushed after the rename, so a crash, a power cut or a full disk leaves the old file
// or the new one whole. A file whose owner-write permission is off counts as write-protected and is
// not replaced. Fails with "Cannot create file".
void SaveToFile(const std::string& path, std::string_view bytes);

// Replaces several files, each atomically as SaveToFile does, with one flush of the file system for
// all of them instead of one per file: every file is written to its temporary file, the file
// system is flushed (SyncFileSystem), then the temporary files are renamed over their targets and
// the folders flushed. A failure before the renames leaves every target as it was; a failure in
// them leaves the files before it replaced and the rest as they were. Fails with "Cannot create
// file" for the file that failed.
void SaveFilesTogether(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace sibylon
