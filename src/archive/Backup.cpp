#include "archive/Backup.h"

#include <archive.h>
#include <archive_entry.h>
#include <dirent.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <set>
#include <sstream>

#include "archive/SafeArchive.h"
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
    // Pictures are compressed already: stored, they cost no time.
    if ((IsPicture(name)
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

std::string MakeStagingFolder(const std::string& root, const char* what) {
  const std::string xfiles = root + "xfiles";
  ::mkdir(xfiles.c_str(), 0755);
  std::string pattern = TempFileTemplate(xfiles + "/" + what);
  if (::mkdtemp(pattern.data()) == nullptr) throw CannotCreateFile(pattern, errno);
  return pattern + "/";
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

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw AppError("SHA-256 is not available");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

std::string ManifestText(const BackupManifest& manifest) {
  toml::array folders;
  for (const std::string& folder : manifest.folders) folders.push_back(folder);
  toml::array files;
  for (const BackupFile& file : manifest.files) {
    files.push_back(toml::table{{"path", file.path},
                                {"size", static_cast<std::int64_t>(file.size)},
                                {"sha256", file.sha256}});
  }
  const toml::table table{{"format", manifest.format},
                          {"program", "Sibylon"},
                          {"program_version", manifest.program_version},
                          {"created", manifest.created},
                          {"folders", folders},
                          {"files", files}};
  std::ostringstream text;
  text << "# A backup of Sibylon's data: every file of the archive with its size and SHA-256.\n"
       << table << "\n";
  return text.str();
}

BackupManifest ParseManifest(const std::string& archive, const std::string& text) {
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
  const auto format = table["format"].value<std::int64_t>();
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
    const auto size = (*file)["size"].value<std::int64_t>();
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

  std::string temp = TempFileTemplate(archive_path);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw CannotCreateFile(archive_path, errno);
  bool finished = false;
  try {
    {
      ZipWriter zip(fd, archive_path);
      for (const Source& source : sources) {
        if (cancel && cancel->load()) break;
        // The bytes are hashed as they go into the archive: a file that changes meanwhile is
        // described as it was taken.
        const std::string bytes = ReadFileBytes(root + source.path);
        manifest.files.push_back({source.path, bytes.size(), Sha256Hex(bytes)});
        zip.Add(source.path, bytes);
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
    ::close(fd);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (!finished) {
    ::unlink(temp.c_str());
    return false;
  }
  ::chmod(temp.c_str(), 0644);
  if (::rename(temp.c_str(), archive_path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throw CannotCreateFile(archive_path, error);
  }
  const std::size_t slash = archive_path.rfind('/');
  if (slash != std::string::npos) SyncFolder(archive_path.substr(0, slash + 1));
  return true;
}

bool StageRestore(const std::string& root, const std::string& archive_path, StagedRestore& staged,
                  const std::atomic<bool>* cancel) {
  staged.staging = MakeStagingFolder(root, "restore");
  try {
    const UnpackedArchive unpacked =
        UnpackZip(archive_path, staged.staging, RestoreLimits(), cancel);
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
    staged.manifest = ParseManifest(archive_path, ReadFileBytes(staged.staging + manifest_name));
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
    std::set<std::string> listed;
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
      listed.insert(file.path);
      std::string bytes;
      try {
        bytes = ReadFileBytes(staged.staging + file.path);
      } catch (const AppError&) {
        throw Damaged(
            USER_TEXT("AppError", "The backup \"%1\" is damaged: the file \"%2\" is missing"),
            archive_path, {file.path});
      }
      if (bytes.size() != file.size || Sha256Hex(bytes) != file.sha256) {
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
    for (const std::string& file : unpacked.files) {
      if (file != manifest_name && !listed.count(file)) {
        throw Damaged(USER_TEXT("AppError",
                                "The backup \"%1\" holds the file \"%2\", which its manifest does "
                                "not list"),
                      archive_path, {file});
      }
    }
  } catch (...) {
    DiscardRestore(staged);
    throw;
  }
  return true;
}

void ApplyRestore(const std::string& root, const StagedRestore& staged) {
  struct Move {
    std::string from, to;
  };
  std::vector<Move> done;
  std::string aside;
  try {
    aside = MakeStagingFolder(root, "replaced");
    // Everything the renames install reaches the disk before the renames do.
    SyncFileSystem(staged.staging);
    const auto move = [&](const std::string& from, const std::string& to) {
      Rename(from, to);
      done.push_back({from, to});
    };
    for (const std::string& folder : staged.manifest.folders) {
      const std::string target = root + folder;
      const std::string source = staged.staging + folder;
      if (!Exists(source) && ::mkdir(source.c_str(), 0755) != 0) {
        throw CannotCreateFile(source, errno);
      }
      const bool had = Exists(target);
      if (had) move(target, aside + folder);
      move(source, target);
      // What other programs keep in the folder (a sync tool's marker and settings) stays.
      if (!had) continue;
      if (DIR* dir = ::opendir((aside + folder).c_str())) {
        std::vector<std::string> keep;
        while (dirent* entry = ::readdir(dir)) {
          const std::string name = entry->d_name;
          if (name != "." && name != ".." && IsOtherProgramsFile(name) && !IsTempFileName(name)) {
            keep.push_back(name);
          }
        }
        ::closedir(dir);
        for (const std::string& name : keep) {
          if (!Exists(target + "/" + name)) move(aside + folder + "/" + name, target + "/" + name);
        }
      }
    }
    for (const BackupFile& file : staged.manifest.files) {
      const auto& singles = BackupSingleFiles();
      if (std::find(singles.begin(), singles.end(), file.path) == singles.end()) continue;
      const std::string target = root + file.path;
      std::string flat = file.path;
      std::replace(flat.begin(), flat.end(), '/', '_');
      if (Exists(target)) move(target, aside + flat);
      move(staged.staging + file.path, target);
    }
  } catch (...) {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      ::rename(it->to.c_str(), it->from.c_str());
    }
    if (!aside.empty()) RemoveFolderTree(aside);
    DiscardRestore(staged);
    throw;
  }
  SyncFolder(root);
  SyncFolder(root + "xfiles/");
  RemoveFolderTree(aside);
  DiscardRestore(staged);
}

void DiscardRestore(const StagedRestore& staged) {
  if (!staged.staging.empty()) RemoveFolderTree(staged.staging);
}

}  // namespace sibylon
