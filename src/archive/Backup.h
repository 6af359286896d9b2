#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sibylon {

// A backup is one zip archive of everything the user made in an AppFolder: the data folders whole
// (readings with their photos and notes, spreads, description sets, title sets, decks) and the
// settings files, with a manifest as its first entry that names the format, the program that
// wrote it and every file with its size and SHA-256. Files of other programs (IsOtherProgramsFile:
// a sync tool's markers and temporary files) are not the user's and stay out.

// The manifest's format. A later program reads every earlier format; an archive of a later format
// is refused with a clear message rather than half understood.
inline constexpr int kBackupFormat = 1;
inline constexpr std::string_view kBackupManifestName = "sibylon-backup.toml";

// The folders a backup holds, below the AppFolder, without separator.
const std::vector<std::string>& BackupFolders();
// The single files a backup holds (the settings), relative to the AppFolder.
const std::vector<std::string>& BackupSingleFiles();

struct BackupFile {
  std::string path;  // relative to the AppFolder, "/" between the parts
  std::uint64_t size = 0;
  std::string sha256;  // 64 lower-case hex digits
};

struct BackupManifest {
  int format = kBackupFormat;
  std::string program_version;
  std::string created;               // UTC, "yyyy-mm-ddThh:mm:ssZ"
  std::vector<std::string> folders;  // the folders it replaces on restore, even empty ones
  std::vector<BackupFile> files;
};

std::string ManifestText(const BackupManifest& manifest);
// Fails with "The backup "%1" is damaged: %2" or, for a later format, a message of its own. A text
// of the form ManifestText writes is read directly (ReadWrittenManifest), any other by toml++.
BackupManifest ParseManifest(const std::string& archive, const std::string& text);
// The same, every text read by toml++: what ParseManifest gives for a text of another form.
BackupManifest ParseManifestToml(const std::string& archive, const std::string& text);

// The SHA-256 of some bytes, as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

// Told the bytes done and the bytes in all, as the work goes.
using BackupProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Writes the backup of the AppFolder `root` (with its trailing separator) to `archive_path`
// atomically: into a file without a name in the target's folder (a hidden temporary file beside
// it where the file system cannot), which takes the target's name once whole. A backup stopped
// midway, killed too, leaves nothing. Returns false when `cancel` was set (nothing written then).
// Fails with "Cannot open file" / "Cannot create file".
bool WriteBackup(const std::string& root, const std::string& archive_path,
                 const BackupProgress& progress = {}, const std::atomic<bool>* cancel = nullptr);

class WritebackStarter;

// A backup unpacked and checked, in a folder of its own below the AppFolder's xfiles/.
struct StagedRestore {
  std::string staging;  // with its trailing separator
  BackupManifest manifest;
  // The disk writing its files meanwhile (while the safety backup is made and the question asked),
  // so that the swap's flush finds them written; stopped by ApplyRestore and DiscardRestore.
  std::shared_ptr<WritebackStarter> writeback;
};

// Unpacks the archive with the safe archive reader (no "..", absolute paths, links, bombs) into a
// new folder below `root`/xfiles/ and checks every file against the manifest: each listed file
// there with its size and SHA-256, nothing unlisted, only the folders and files a backup holds.
// Every file is hashed as it is written: the check reads nothing again. On any failure the
// staging folder is removed and nothing else changed. Returns false (nothing left behind) when
// `cancel` was set.
bool StageRestore(const std::string& root, const std::string& archive_path, StagedRestore& staged,
                  const std::atomic<bool>* cancel = nullptr);

// Puts the staged backup in place: each of the manifest's folders replaces the AppFolder's folder
// of the name (the files of other programs in it, such as a sync tool's folder marker, are kept),
// each single file replaces its file. Restored files carry the time of the restore, so a sync tool
// sees every one of them as changed. First every file and folder of the staged backup is flushed
// to the disk (fsync of each, not of the file system); then a journal (xfiles/, named
// kRestoreJournalName) names the staging folder and the folder the replaced ones go to; it is
// removed after the last rename, once the folders the renames changed are flushed. When a step
// fails, what was moved already is moved back and the staging folder removed; should a move back
// fail as well, everything stays for RecoverInterruptedRestore. `step`, when given, is told each
// step before it is taken ("journal", "rename <from> -> <to>", "end").
//
// The replaced folders and files are not removed here: the user has the data sooner, and they go
// with RemoveRestoreLeftovers afterwards (off the window's thread). A program killed before that
// leaves them in temporary folders of xfiles/, which the next start clears (the journal is gone by
// then, so nothing keeps them).
using RestoreStep = std::function<void(const std::string& step)>;
inline constexpr std::string_view kRestoreJournalName = "sibylon-restore.journal";
struct RestoreLeftovers {
  std::string replaced;  // the replaced folders and files, with its trailing separator
  std::string staging;   // the staging folder, emptied but for the manifest
};
RestoreLeftovers ApplyRestore(const std::string& root, const StagedRestore& staged,
                              const RestoreStep& step = {});

// Removes what a restore left (ApplyRestore). Never fails.
void RemoveRestoreLeftovers(const RestoreLeftovers& leftovers);

// Finishes a restore that ended between its journal and its last rename (the program was killed,
// the machine went off): every folder and file of the backup not yet in place is put in place,
// the replaced ones are removed once the new ones are. Run at the start, before anything reads or
// writes the data folders. Returns false when it cannot finish (the journal and every folder then
// stay as they are, and the start must not clear temporary folders of xfiles/); a journal that is
// none of ours is removed.
bool RecoverInterruptedRestore(const std::string& root);

// Whether a restore's journal is there (RecoverInterruptedRestore could not finish it).
bool RestoreInterrupted(const std::string& root);

// Removes a staging folder that is not to be applied.
void DiscardRestore(const StagedRestore& staged);

}  // namespace sibylon
