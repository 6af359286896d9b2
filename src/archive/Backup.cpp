#include "archive/Backup.h"

#include <archive.h>
#include <archive_entry.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "archive/SafeArchive.h"
#include "archive/Sha256.h"
#include "archive/TomlShape.h"
#include "archive/WrittenManifest.h"
#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/FolderTree.h"
#include "base/SyncToolNames.h"
#include "base/TempFileName.h"
#include "base/UserText.h"
#include "base/Version.h"

namespace sibylon {
namespace {

// Bounds for reading a backup back: a journal of many years with photos fits easily; an archive
// beyond them is no backup of ours.
ArchiveLimits RestoreLimits() {
  ArchiveLimits limits;
  limits.max_entries = 1000000;
  limits.max_total_bytes = 64ull << 30;
  limits.max_ratio = 100;
  return limits;
}

// A manifest lists a million files in far less.
constexpr std::uint64_t kMaxManifestBytes = 256ull << 20;

struct Source {
  std::string path;  // relative to the AppFolder
  std::uint64_t size = 0;
};

// The regular files below `relative` (a folder of the AppFolder), in byte order of their paths.
// Links are not followed and not taken: a backup holds what the user made, not what a link reaches.
void CollectFiles(const std::string& root, const std::string& relative,
                  std::vector<Source>& sources) {
  DIR* dir = ::opendir((root + relative).c_str());
  if (dir == nullptr) {
    if (errno == ENOENT) return;
    throw CannotOpenFile(root + relative, errno);
  }
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (IsOtherProgramsFile(name) || IsTempFileName(name)) continue;
    names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string path = relative + "/" + name;
    struct stat info {};
    if (::lstat((root + path).c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      CollectFiles(root, path, sources);
    } else if (S_ISREG(info.st_mode)) {
      sources.push_back({path, static_cast<std::uint64_t>(info.st_size)});
    }
  }
}

std::string NowUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

bool IsPicture(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == "jpg" || extension == "jpeg" || extension == "png" || extension == "webp" ||
         extension == "gif";
}

// Files up to this size go into a backup stored as they are.
constexpr std::size_t kStoredUpTo = 64 << 10;

// Whether a file goes into the archive without compression. Pictures are compressed already:
// deflate gains nothing on them. A small file (a reading, a note, a spread) gains a few kilobytes
// at most, and a compressor started anew for each of a hundred thousand of them would cost most of
// the backup's time; the larger texts are deflated, but for the manifest (checksums in hex, which
// deflate shrinks by half at best, at the time of a hundred thousand files' worth of text).
bool StoredAsIs(const std::string& path, std::size_t size) {
  return size <= kStoredUpTo || IsPicture(path) || path == kBackupManifestName;
}

struct WriterDeleter {
  void operator()(archive* a) const { archive_write_free(a); }
};

class ZipWriter {
 public:
  ZipWriter(int fd, std::string path) : archive_(archive_write_new()), path_(std::move(path)) {
    if (!archive_ || archive_write_set_format_zip(archive_.get()) != ARCHIVE_OK ||
        archive_write_open_fd(archive_.get(), fd) != ARCHIVE_OK) {
      Fail();
    }
  }

  void Add(const std::string& name, std::string_view bytes) {
    if ((StoredAsIs(name, bytes.size())
             ? archive_write_zip_set_compression_store(archive_.get())
             : archive_write_zip_set_compression_deflate(archive_.get())) != ARCHIVE_OK) {
      Fail();
    }
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                        archive_entry_free);
    archive_entry_set_pathname_utf8(entry.get(), name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
    archive_entry_set_mtime(entry.get(), std::time(nullptr), 0);
    if (archive_write_header(archive_.get(), entry.get()) != ARCHIVE_OK) Fail();
    if (!bytes.empty() && archive_write_data(archive_.get(), bytes.data(), bytes.size()) !=
                              static_cast<la_ssize_t>(bytes.size())) {
      Fail();
    }
  }

  void Close() {
    if (archive_write_close(archive_.get()) != ARCHIVE_OK) Fail();
  }

 private:
  [[noreturn]] void Fail() {
    const int error = archive_ ? archive_errno(archive_.get()) : ENOMEM;
    throw CannotCreateFile(path_, error > 0 ? error : EIO);
  }

  std::unique_ptr<archive, WriterDeleter> archive_;
  std::string path_;
};

// Reads and hashes the files of a backup on a thread of its own, a few files ahead of the archive's
// writer: the second core hashes while the first packs. Each file is hashed from the very bytes
// that go into the archive, so a file that changes meanwhile is described as it was taken.
class FilesAhead {
 public:
  struct Taken {
    std::string bytes;
    std::string sha256;
    std::exception_ptr error;  // reading it failed
  };

  FilesAhead(const std::string& root, const std::vector<Source>& sources)
      : thread_([this, &root, &sources] { Read(root, sources); }) {}

  ~FilesAhead() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  FilesAhead(const FilesAhead&) = delete;
  FilesAhead& operator=(const FilesAhead&) = delete;

  // The next file in the order of `sources`; rethrows the failure of reading it.
  Taken Next() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty(); });
    Taken taken = std::move(ready_.front());
    ready_.pop_front();
    bytes_ahead_ -= taken.bytes.size();
    lock.unlock();
    changed_.notify_all();
    if (taken.error) std::rethrow_exception(taken.error);
    return taken;
  }

 private:
  // At most this much read ahead of the writer: a few files, or one large one.
  static constexpr std::size_t kFilesAhead = 64;
  static constexpr std::size_t kBytesAhead = 16 << 20;

  void Read(const std::string& root, const std::vector<Source>& sources) {
    Sha256 hash;
    for (const Source& source : sources) {
      Taken taken;
      try {
        taken.bytes = ReadFileBytes(root + source.path);
        taken.sha256 = hash.HexOf(taken.bytes);
      } catch (...) {
        taken.error = std::current_exception();
      }
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] {
        return stop_ || ready_.empty() ||
               (ready_.size() < kFilesAhead && bytes_ahead_ < kBytesAhead);
      });
      if (stop_) return;
      bytes_ahead_ += taken.bytes.size();
      const bool failed = taken.error != nullptr;
      ready_.push_back(std::move(taken));
      lock.unlock();
      changed_.notify_all();
      if (failed) return;
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Taken> ready_;
  std::size_t bytes_ahead_ = 0;
  bool stop_ = false;
  std::thread thread_;  // last: it starts once everything it uses is there
};

AppError Damaged(const char* format, const std::string& archive, std::vector<std::string> more) {
  more.insert(more.begin(), archive);
  return AppError(format, std::move(more));
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

void Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) throw CannotCreateFile(to, errno);
}

// The same error with a path inside one of the restore's temporary folders of xfiles/ put as the
// user's own: a full disk is reported for the folder the user knows, not for a hidden one that
// is gone by the time the message is read.
AppError InUserFolder(const std::string& root, const AppError& error) {
  const ErrorMessage& message = error.Message();
  const std::string xfiles = root + "xfiles/";
  if (message.Format() == nullptr || message.Arguments().empty() ||
      message.Arguments()[0].compare(0, xfiles.size(), xfiles) != 0) {
    return error;
  }
  const std::string& path = message.Arguments()[0];
  const std::size_t slash = path.find('/', xfiles.size());
  if (!IsTempFileName(path.substr(xfiles.size(), slash - xfiles.size()))) return error;
  std::vector<std::string> arguments = message.Arguments();
  arguments[0] = slash == std::string::npos ? root : root + path.substr(slash + 1);
  if (arguments[0].size() > 1 && arguments[0].back() == '/') arguments[0].pop_back();
  return message.HasReason()
             ? AppError(message.Format(), std::move(arguments), message.ErrorNumber())
             : AppError(message.Format(), std::move(arguments));
}

std::string MakeStagingFolder(const std::string& root, const char* what) {
  const std::string xfiles = root + "xfiles";
  ::mkdir(xfiles.c_str(), 0755);
  std::string pattern = TempFileTemplate(xfiles + "/" + what);
  if (::mkdtemp(pattern.data()) == nullptr) throw CannotCreateFile(pattern, errno);
  return pattern + "/";
}

// The file a backup is written to before it is whole. Where the file system can (O_TMPFILE) it has
// no name until it is whole: a backup killed midway leaves nothing behind. Elsewhere it is a
// hidden temporary file beside the target, and such files of killed backups (unchanged for a
// while: a backup being written changes its file all the time) go at the next backup there.
struct PendingArchive {
  int fd = -1;
  std::string temp;  // the named temporary file, if any

  void Install(const std::string& target) {
    ::fchmod(fd, 0644);
    if (temp.empty()) {
      const std::string link = "/proc/self/fd/" + std::to_string(fd);
      // A new name is taken at once; an existing backup is replaced by a rename, whole.
      if (::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return;
      }
      if (errno != EEXIST) throw CannotCreateFile(target, errno);
      std::string name = TempFileTemplate(target);
      const int reserved = ::mkstemp(name.data());
      if (reserved < 0) throw CannotCreateFile(target, errno);
      ::close(reserved);
      ::unlink(name.c_str());
      if (::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        throw CannotCreateFile(target, errno);
      }
      temp = name;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) throw CannotCreateFile(target, errno);
    temp.clear();
  }
};

constexpr std::time_t kStaleBackupSeconds = 10 * 60;

void RemoveStaleBackupFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    // A backup's temporary file: ".<name>_zip.sibylon-tmp-XXXXXX".
    if (!IsTempFileName(name) || name.find("_zip.sibylon-tmp-") == std::string::npos) continue;
    struct stat info {};
    if (::lstat((folder + name).c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        now - info.st_mtime > kStaleBackupSeconds) {
      stale.push_back(folder + name);
    }
  }
  ::closedir(dir);
  for (const std::string& path : stale) ::unlink(path.c_str());
}

PendingArchive CreatePendingArchive(const std::string& archive_path) {
  const std::size_t slash = archive_path.rfind('/');
  const std::string folder = slash == std::string::npos ? "./" : archive_path.substr(0, slash + 1);
  PendingArchive file;
  file.fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
  if (file.fd >= 0) return file;
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    throw CannotCreateFile(archive_path, errno);
  }
  RemoveStaleBackupFiles(folder);
  file.temp = TempFileTemplate(archive_path);
  file.fd = ::mkstemp(file.temp.data());
  if (file.fd < 0) throw CannotCreateFile(archive_path, errno);
  return file;
}

}  // namespace

const std::vector<std::string>& BackupFolders() {
  static const std::vector<std::string> folders = {"database", "spreads", "descriptions",
                                                   "titles",   "cards",   "notes"};
  return folders;
}

const std::vector<std::string>& BackupSingleFiles() {
  static const std::vector<std::string> files = {"xfiles/sibylon.dll", "xfiles/sibylon.ini"};
  return files;
}

std::string Sha256Hex(std::string_view bytes) { return Sha256().HexOf(bytes); }

namespace {

// A TOML basic string: the quote, the backslash and the control characters escaped, everything
// else (UTF-8) as it is.
void AppendTomlString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

// Written directly, not through a TOML library's tables: a manifest of a hundred thousand files
// is made in a few milliseconds instead of a large part of the backup's time.
std::string ManifestText(const BackupManifest& manifest) {
  std::string text(kManifestComment);
  text.reserve(text.size() + 256 + manifest.files.size() * 140);
  const auto line = [&text](std::string_view key, std::string_view value) {
    text += key;
    text += " = ";
    AppendTomlString(text, value);
    text += '\n';
  };
  line("created", manifest.created);
  if (manifest.files.empty()) text += "files = []\n";
  text += "folders = [";
  for (std::size_t i = 0; i < manifest.folders.size(); ++i) {
    text += i == 0 ? " " : ", ";
    AppendTomlString(text, manifest.folders[i]);
  }
  text += manifest.folders.empty() ? "]\n" : " ]\n";
  text += "format = " + std::to_string(manifest.format) + "\n";
  line("program", "Sibylon");
  line("program_version", manifest.program_version);
  for (const BackupFile& file : manifest.files) {
    text += "\n[[files]]\n";
    line("path", file.path);
    line("sha256", file.sha256);
    text += "size = " + std::to_string(static_cast<std::int64_t>(file.size)) + "\n";
  }
  return text;
}

BackupManifest ParseManifest(const std::string& archive, const std::string& text) {
  if (std::optional<BackupManifest> written = ReadWrittenManifest(text)) return *std::move(written);
  return ParseManifestToml(archive, text);
}

BackupManifest ParseManifestToml(const std::string& archive, const std::string& text) {
  // The parser recurses for every level: a manifest nested deeper than ours ever are is refused
  // before it can run the parser out of stack.
  if (const std::string shape = TomlNestingProblem(text); !shape.empty()) {
    throw Damaged(
        USER_TEXT("AppError", "The backup \"%1\" is damaged: its manifest cannot be read (%2)"),
        archive, {shape});
  }
  toml::table table;
  try {
    table = toml::parse(text);
  } catch (const toml::parse_error& error) {
    throw Damaged(
        USER_TEXT("AppError", "The backup \"%1\" is damaged: its manifest cannot be read (%2)"),
        archive, {std::string(error.description())});
  }
  const auto bad = [&] {
    return Damaged(
        USER_TEXT("AppError", "The backup \"%1\" is damaged: its manifest cannot be read (%2)"),
        archive, {"missing or wrong fields"});
  };
  BackupManifest manifest;
  // Integers only: a float read as one would be converted, out of range undefined.
  const auto format = table["format"].value_exact<std::int64_t>();
  if (!format || *format < 1) throw bad();
  if (*format > kBackupFormat) {
    throw Damaged(USER_TEXT("AppError",
                            "The backup \"%1\" was made by a later version of the program "
                            "(format %2); this version reads format %3 and earlier"),
                  archive, {std::to_string(*format), std::to_string(kBackupFormat)});
  }
  manifest.format = static_cast<int>(*format);
  manifest.program_version = table["program_version"].value_or(std::string());
  manifest.created = table["created"].value_or(std::string());
  const toml::array* folders = table["folders"].as_array();
  const toml::array* files = table["files"].as_array();
  if (!folders || !files) throw bad();
  for (const toml::node& folder : *folders) {
    const auto name = folder.value<std::string>();
    if (!name) throw bad();
    manifest.folders.push_back(*name);
  }
  for (const toml::node& node : *files) {
    const toml::table* file = node.as_table();
    if (!file) throw bad();
    const auto path = (*file)["path"].value<std::string>();
    const auto size = (*file)["size"].value_exact<std::int64_t>();
    const auto sha = (*file)["sha256"].value<std::string>();
    if (!path || !size || *size < 0 || !sha) throw bad();
    manifest.files.push_back({*path, static_cast<std::uint64_t>(*size), *sha});
  }
  return manifest;
}

bool WriteBackup(const std::string& root, const std::string& archive_path,
                 const BackupProgress& progress, const std::atomic<bool>* cancel) {
  std::vector<Source> sources;
  BackupManifest manifest;
  manifest.program_version = SIBYLON_VERSION;
  manifest.created = NowUtc();
  for (const std::string& folder : BackupFolders()) {
    struct stat info {};
    if (::stat((root + folder).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
    manifest.folders.push_back(folder);
    CollectFiles(root, folder, sources);
  }
  for (const std::string& file : BackupSingleFiles()) {
    struct stat info {};
    if (::lstat((root + file).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      sources.push_back({file, static_cast<std::uint64_t>(info.st_size)});
    }
  }
  std::uint64_t total = 0, done = 0;
  for (const Source& source : sources) total += source.size;

  PendingArchive file = CreatePendingArchive(archive_path);
  const int fd = file.fd;
  bool finished = false;
  try {
    {
      ZipWriter zip(fd, archive_path);
      FilesAhead ahead(root, sources);
      for (const Source& source : sources) {
        if (cancel && cancel->load()) break;
        FilesAhead::Taken taken = ahead.Next();
        manifest.files.push_back({source.path, taken.bytes.size(), std::move(taken.sha256)});
        zip.Add(source.path, taken.bytes);
        done += source.size;
        if (progress) progress(done, total);
      }
      if (!(cancel && cancel->load())) {
        zip.Add(std::string(kBackupManifestName), ManifestText(manifest));
        zip.Close();
        finished = true;
      }
    }
    if (finished && ::fsync(fd) != 0) throw CannotCreateFile(archive_path, errno);
    if (finished) file.Install(archive_path);
    ::close(fd);
  } catch (...) {
    ::close(fd);
    if (!file.temp.empty()) ::unlink(file.temp.c_str());
    throw;
  }
  if (!finished) {
    if (!file.temp.empty()) ::unlink(file.temp.c_str());
    return false;
  }
  const std::size_t slash = archive_path.rfind('/');
  if (slash != std::string::npos) SyncFolder(archive_path.substr(0, slash + 1));
  return true;
}

bool StageRestore(const std::string& root, const std::string& archive_path, StagedRestore& staged,
                  const std::atomic<bool>* cancel) {
  try {
    staged.staging = MakeStagingFolder(root, "restore");
  } catch (const AppError& error) {
    throw InUserFolder(root, error);
  }
  try {
    // Each file is hashed as it is written: the check reads nothing again. (The files are flushed
    // to the disk together before the swap: flushed one by one as they are written, each would
    // wait for a commit of the file system's journal of its own.)
    UnpackOptions options;
    options.hash_files = true;
    const UnpackedArchive unpacked =
        UnpackZip(archive_path, staged.staging, RestoreLimits(), cancel, options);
    if (unpacked.cancelled) {
      DiscardRestore(staged);
      return false;
    }
    const std::string manifest_name(kBackupManifestName);
    if (std::find(unpacked.files.begin(), unpacked.files.end(), manifest_name) ==
        unpacked.files.end()) {
      throw Damaged(USER_TEXT("AppError",
                              "The backup \"%1\" has no manifest: it was not made by this "
                              "program, or it is damaged"),
                    archive_path, {});
    }
    std::string manifest_text;
    try {
      manifest_text = ReadFileBytesAtMost(staged.staging + manifest_name, kMaxManifestBytes);
    } catch (const AppError&) {
      throw Damaged(
          USER_TEXT("AppError", "The backup \"%1\" is damaged: its manifest cannot be read (%2)"),
          archive_path, {"larger than " + ByteSizeText(kMaxManifestBytes)});
    }
    staged.manifest = ParseManifest(archive_path, manifest_text);
    const BackupManifest& manifest = staged.manifest;
    const auto& known_folders = BackupFolders();
    const auto& known_files = BackupSingleFiles();
    for (const std::string& folder : manifest.folders) {
      if (std::find(known_folders.begin(), known_folders.end(), folder) == known_folders.end()) {
        throw Damaged(
            USER_TEXT("AppError", "The backup \"%1\" holds \"%2\", which is no part of a backup"),
            archive_path, {folder});
      }
    }
    // What was written of each file: its size and SHA-256.
    std::unordered_map<std::string_view, std::size_t> written;
    written.reserve(unpacked.files.size());
    for (std::size_t i = 0; i < unpacked.files.size(); ++i) written.emplace(unpacked.files[i], i);
    std::vector<bool> listed(unpacked.files.size());
    for (const BackupFile& file : manifest.files) {
      const std::size_t slash = file.path.find('/');
      const std::string top = file.path.substr(0, slash);
      const bool in_folder = slash != std::string::npos &&
                             std::find(manifest.folders.begin(), manifest.folders.end(), top) !=
                                 manifest.folders.end();
      const bool single =
          std::find(known_files.begin(), known_files.end(), file.path) != known_files.end();
      if (!EntryNameProblem(file.path).empty() || (!in_folder && !single)) {
        throw Damaged(
            USER_TEXT("AppError", "The backup \"%1\" holds \"%2\", which is no part of a backup"),
            archive_path, {file.path});
      }
      const auto found = written.find(file.path);
      if (found == written.end()) {
        throw Damaged(
            USER_TEXT("AppError", "The backup \"%1\" is damaged: the file \"%2\" is missing"),
            archive_path, {file.path});
      }
      listed[found->second] = true;
      if (unpacked.sizes[found->second] != file.size ||
          unpacked.sha256[found->second] != file.sha256) {
        throw Damaged(USER_TEXT("AppError",
                                "The backup \"%1\" is damaged: the file \"%2\" differs from its "
                                "manifest"),
                      archive_path, {file.path});
      }
      if (cancel && cancel->load()) {
        DiscardRestore(staged);
        return false;
      }
    }
    for (std::size_t i = 0; i < unpacked.files.size(); ++i) {
      const std::string& file = unpacked.files[i];
      if (file != manifest_name && !listed[i]) {
        throw Damaged(USER_TEXT("AppError",
                                "The backup \"%1\" holds the file \"%2\", which its manifest does "
                                "not list"),
                      archive_path, {file});
      }
    }
  } catch (const AppError& error) {
    DiscardRestore(staged);
    throw InUserFolder(root, error);
  } catch (...) {
    DiscardRestore(staged);
    throw;
  }
  // The disk writes the files while the safety backup is made and the question asked: started
  // while they were unpacked, it took the unpacking's core on a busy machine.
  std::vector<std::string> files;
  files.reserve(staged.manifest.files.size());
  for (const BackupFile& file : staged.manifest.files) files.push_back(staged.staging + file.path);
  staged.writeback = std::make_shared<WritebackStarter>(std::move(files));
  return true;
}

namespace {

// The journal of a restore under way: written (and on the disk) before its first rename, removed
// after its last, so that a restore killed between two renames is finished at the next start
// instead of leaving a folder only in a temporary place that the start would clear away.
//   sibylon-restore 1
//   staging <name in xfiles/>   what the backup brings, unpacked and checked
//   aside <name in xfiles/>     where what it replaces goes
//   folder <name>               one line per folder it replaces
//   file <path>                 one line per single file it replaces
constexpr char kJournalHeader[] = "sibylon-restore 1";

std::string JournalPath(const std::string& root) {
  return root + "xfiles/" + std::string(kRestoreJournalName);
}

struct RestorePlan {
  std::string staging;  // with its trailing separator
  std::string aside;    // with its trailing separator
  std::vector<std::string> folders;
  std::vector<std::string> files;
};

std::string JournalText(const std::string& root, const RestorePlan& plan) {
  const std::string xfiles = root + "xfiles/";
  const auto name = [&](const std::string& folder) {
    return folder.substr(xfiles.size(), folder.size() - xfiles.size() - 1);
  };
  std::string text = std::string(kJournalHeader) + "\n";
  text += "staging " + name(plan.staging) + "\n";
  text += "aside " + name(plan.aside) + "\n";
  for (const std::string& folder : plan.folders) text += "folder " + folder + "\n";
  for (const std::string& file : plan.files) text += "file " + file + "\n";
  return text;
}

// The plan a journal names, or nothing when it is no journal of ours. The journal lies in a folder
// a sync tool may fill: it names only temporary folders of xfiles/ and the folders and files a
// backup holds, so whatever it says, nothing outside them is moved.
std::optional<RestorePlan> ReadJournal(const std::string& root, const std::string& text) {
  const auto is_ours = [](const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != ".." &&
           IsTempFileName(name);
  };
  RestorePlan plan;
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kJournalHeader) return std::nullopt;
  while (std::getline(lines, line)) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) return std::nullopt;
    const std::string key = line.substr(0, space);
    const std::string value = line.substr(space + 1);
    const auto& folders = BackupFolders();
    const auto& files = BackupSingleFiles();
    if ((key == "staging" || key == "aside") && is_ours(value)) {
      (key == "staging" ? plan.staging : plan.aside) = root + "xfiles/" + value + "/";
    } else if (key == "folder" &&
               std::find(folders.begin(), folders.end(), value) != folders.end()) {
      plan.folders.push_back(value);
    } else if (key == "file" && std::find(files.begin(), files.end(), value) != files.end()) {
      plan.files.push_back(value);
    } else {
      return std::nullopt;
    }
  }
  if (plan.staging.empty() || plan.aside.empty()) return std::nullopt;
  return plan;
}

std::string FlatName(const std::string& path) {
  std::string flat = path;
  std::replace(flat.begin(), flat.end(), '/', '_');
  return flat;
}

bool IsEmptyFolder(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return false;
  bool empty = true;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") {
      empty = false;
      break;
    }
  }
  ::closedir(dir);
  return empty;
}

// Brings every folder and file of the plan from wherever the restore left it to its end: the
// backup's in place, the replaced one aside (with what other programs keep in a folder moved into
// the new one). Each step looks at what is there, so it finishes a restore stopped at any point,
// and a step that cannot be taken throws with the rest as it is. Every rename is told to `moved`
// first (the live restore undoes them on failure; a test stops there).
void CarryOut(const RestorePlan& plan, const std::string& root,
              const std::function<void(const std::string& from, const std::string& to)>& moved) {
  const auto move = [&](const std::string& from, const std::string& to) {
    moved(from, to);
    Rename(from, to);
  };
  const auto place = [&](const std::string& target, const std::string& fresh,
                         const std::string& old) {
    if (!Exists(fresh)) return;  // in place already
    if (Exists(target)) {
      if (Exists(old)) {
        // Something made the place anew since the replaced one went aside (an empty folder
        // that a start made); anything more is not ours to decide about.
        if (!IsEmptyFolder(target) || ::rmdir(target.c_str()) != 0) {
          throw CannotCreateFile(target, EEXIST);
        }
      } else {
        move(target, old);
      }
    }
    move(fresh, target);
  };
  for (const std::string& folder : plan.folders) {
    const std::string target = root + folder;
    place(target, plan.staging + folder, plan.aside + folder);
    // What other programs keep in the folder (a sync tool's marker and settings) stays.
    DIR* dir = ::opendir((plan.aside + folder).c_str());
    if (dir == nullptr) continue;
    std::vector<std::string> keep;
    while (dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != ".." && IsOtherProgramsFile(name) && !IsTempFileName(name)) {
        keep.push_back(name);
      }
    }
    ::closedir(dir);
    std::sort(keep.begin(), keep.end());
    for (const std::string& name : keep) {
      if (!Exists(target + "/" + name)) {
        move(plan.aside + folder + "/" + name, target + "/" + name);
      }
    }
  }
  for (const std::string& file : plan.files) {
    place(root + file, plan.staging + file, plan.aside + FlatName(file));
  }
}

// Flushes the folders to the disk together (the file system's journal commits them at once, where
// one after the other each would wait for a commit of its own). Never fails: a folder that cannot
// be flushed is passed over, as SyncFolder does.
void SyncFolders(const std::vector<std::string>& folders) {
  try {
    SyncFiles(folders);
  } catch (const AppError&) {
    for (const std::string& folder : folders) SyncFolder(folder);
  }
}

// Makes a restore whose every step is done durable and ends it: the folders the renames changed
// reach the disk, then the journal goes (from then on the temporary folders are leftovers the
// start may clear).
void FinishRestore(const std::string& root, const RestorePlan& plan) {
  std::vector<std::string> changed;
  for (const std::string& folder : plan.folders) changed.push_back(root + folder);
  changed.insert(changed.end(), {plan.staging, plan.aside, root, root + "xfiles/"});
  SyncFolders(changed);
  ::unlink(JournalPath(root).c_str());
  SyncFolder(root + "xfiles/");
}

// Flushes every file and folder of the staged backup to the disk: what the renames install is
// there before the journal and the renames are. Only what the restore wrote is flushed, not the
// whole file system (which may hold gigabytes of other programs' writes).
void SyncStaged(const StagedRestore& staged, const std::vector<std::string>& more_folders) {
  std::vector<std::string> files;
  files.reserve(staged.manifest.files.size());
  for (const BackupFile& file : staged.manifest.files) files.push_back(staged.staging + file.path);
  SyncFiles(files);
  // Then the folders that hold them, and `more_folders`.
  std::set<std::string> folders;
  for (const std::string& folder : staged.manifest.folders) folders.insert(folder);
  for (const BackupFile& file : staged.manifest.files) {
    for (std::size_t slash = file.path.find('/'); slash != std::string::npos;
         slash = file.path.find('/', slash + 1)) {
      folders.insert(file.path.substr(0, slash));
    }
  }
  std::vector<std::string> paths;
  for (const std::string& folder : folders) paths.push_back(staged.staging + folder);
  paths.push_back(staged.staging);
  paths.insert(paths.end(), more_folders.begin(), more_folders.end());
  SyncFiles(paths);
}

}  // namespace

RestoreLeftovers ApplyRestore(const std::string& root, const StagedRestore& staged,
                              const RestoreStep& step) {
  const auto at = [&](const std::string& what) {
    if (step) step(what);
  };
  RestorePlan plan;
  plan.staging = staged.staging;
  plan.folders = staged.manifest.folders;
  for (const BackupFile& file : staged.manifest.files) {
    const auto& singles = BackupSingleFiles();
    if (std::find(singles.begin(), singles.end(), file.path) != singles.end()) {
      plan.files.push_back(file.path);
    }
  }
  struct Move {
    std::string from, to;
  };
  std::vector<Move> done;
  bool journal_written = false;
  if (staged.writeback) staged.writeback->Stop();
  try {
    plan.aside = MakeStagingFolder(root, "replaced");
    // A folder of the backup that holds nothing is in the archive by the manifest only.
    for (const std::string& folder : plan.folders) {
      const std::string source = staged.staging + folder;
      if (!Exists(source) && ::mkdir(source.c_str(), 0755) != 0) {
        throw CannotCreateFile(source, errno);
      }
    }
    // Everything the renames install reaches the disk before the journal and the renames do.
    SyncStaged(staged, {plan.aside, root + "xfiles/"});
    at("journal");
    SaveToFile(JournalPath(root), JournalText(root, plan));
    journal_written = true;
    CarryOut(plan, root, [&](const std::string& from, const std::string& to) {
      at("rename " + from.substr(root.size()) + " -> " + to.substr(root.size()));
      done.push_back({from, to});
    });
    at("end");
  } catch (...) {
    // What was moved goes back. Should any of it not go back, the journal stays and the next start
    // finishes the restore: nothing is removed that may be the only copy of a folder.
    bool undone = true;
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      if (Exists(it->to) && ::rename(it->to.c_str(), it->from.c_str()) != 0) undone = false;
    }
    if (undone) {
      if (journal_written) {
        ::unlink(JournalPath(root).c_str());
        SyncFolder(root + "xfiles/");
      }
      if (!plan.aside.empty()) RemoveFolderTree(plan.aside);
      DiscardRestore(staged);
    }
    try {
      throw;
    } catch (const AppError& error) {
      throw InUserFolder(root, error);
    }
  }
  FinishRestore(root, plan);
  return {plan.aside, plan.staging};
}

void RemoveRestoreLeftovers(const RestoreLeftovers& leftovers) {
  if (!leftovers.replaced.empty()) RemoveFolderTree(leftovers.replaced);
  if (!leftovers.staging.empty()) RemoveFolderTree(leftovers.staging);
}

bool RestoreInterrupted(const std::string& root) { return Exists(JournalPath(root)); }

bool RecoverInterruptedRestore(const std::string& root) {
  const std::string journal = JournalPath(root);
  if (!Exists(journal)) return true;
  std::optional<RestorePlan> plan;
  try {
    plan = ReadJournal(root, ReadFileBytesAtMost(journal, 64 * 1024));
  } catch (const AppError&) {
    // Not a regular file of a journal's size: none of ours.
  }
  if (!plan) {
    // No journal of ours: nothing of it is followed, and it no longer keeps the start from
    // clearing temporary folders.
    ::unlink(journal.c_str());
    return true;
  }
  try {
    CarryOut(*plan, root, [](const std::string&, const std::string&) {});
  } catch (const AppError&) {
    return false;
  }
  FinishRestore(root, *plan);
  RemoveRestoreLeftovers({plan->aside, plan->staging});
  return true;
}

void DiscardRestore(const StagedRestore& staged) {
  if (staged.writeback) staged.writeback->Stop();
  if (staged.staging.empty()) return;
  // A restore that could not be undone leaves its journal: its staging folder may hold the only
  // copy of a folder until the next start finishes it.
  const std::size_t xfiles = staged.staging.rfind("/xfiles/");
  if (xfiles != std::string::npos &&
      Exists(staged.staging.substr(0, xfiles + 8) + std::string(kRestoreJournalName))) {
    return;
  }
  RemoveFolderTree(staged.staging);
}

}  // namespace sibylon
