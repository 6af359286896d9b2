// The journal's CSV and JSON export, Back Up and Restore at 1,000, 10,000 and 100,000 realistic
// readings (with notes, tags and moods), each beside its floor measured in the same run on the
// same folder:
// - export: reading every file once (opened and read whole) and writing a file of the export's
//   bytes (flushed and renamed into place as the export is). Budget: at most 2x the floor.
// - Back Up: the same zip writer (libarchive) storing every file, and a SHA-256 pass over the
//   archive it made (as sha256sum would). Budget: at most 1.2x the floor.
// - Restore (unpacked, checked and swapped in, until the user has the data): a bare unzip into a
//   new folder (libarchive, no checks) and a SHA-256 pass over the files it wrote. Budget: at most
//   2x the floor. The removal of the replaced folders afterwards, off the window's thread, is
//   measured on its own. Both report the process's CPU time (user and system, every thread) as
//   counter "cpu_ms", beside the wall time a busy machine stretches.
// Every benchmark reports the machine's load (the one-minute load average) when it started, as
// counter "load". The folders go to $TMPDIR and are removed at the end.
// Run as build/bench/sibylon_export_backup_bench; --benchmark_filter='-/100000(/|$)' skips the
// largest size.

#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProcessCpu.h"
#include "RealisticReadings.h"
#include "archive/Backup.h"
#include "base/FileBytes.h"
#include "base/TextLines.h"
#include "database/JournalExport.h"
#include "deck/CardCatalogue.h"
#include "srml/ReadingSections.h"
#include "srml/StoredReading.h"

namespace sibylon {
namespace {

// An AppFolder with the shipped data (spreads, texts, the deck's pictures) and `size` realistic
// readings with what a user adds, made once per size for the whole run.
struct AppFolderOf {
  std::string root;                   // with its trailing separator
  std::vector<std::string> readings;  // the database's file names

  explicit AppFolderOf(int size) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sibylon-export-backup-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root = pattern + "/";
    std::filesystem::copy(SIBYLON_DATA, root, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root + "database");
    std::filesystem::create_directories(root + "xfiles");
    std::mt19937 random(7);
    for (int i = 0; i < size; ++i) {
      std::string file;
      const Lines lines = bench::RealisticReading(random, i, file, true);
      std::ofstream(root + "database/" + file, std::ios::binary) << JoinLines(lines);
      readings.push_back(file);
    }
  }
  ~AppFolderOf() {
    std::error_code ignored;
    const std::string folder = root.substr(0, root.size() - 1);
    std::filesystem::remove_all(folder, ignored);
    // The backups the Back Up benchmarks wrote beside it (ArchivePath).
    std::filesystem::remove(folder + "-backup.zip", ignored);
  }
  AppFolderOf(const AppFolderOf&) = delete;
  AppFolderOf& operator=(const AppFolderOf&) = delete;
};

AppFolderOf& FolderOf(std::int64_t size) {
  static std::map<std::int64_t, std::unique_ptr<AppFolderOf>> folders;
  auto& folder = folders[size];
  if (!folder) folder = std::make_unique<AppFolderOf>(static_cast<int>(size));
  return *folder;
}

void RecordLoad(benchmark::State& state) {
  double load = 0;
  if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%lf", &load) != 1) load = 0;
    std::fclose(file);
  }
  state.counters["load"] = load;
}

std::vector<std::string> Titles() {
  std::vector<std::string> titles(kCardCount);
  for (int card = 0; card < kCardCount; ++card) {
    titles[static_cast<std::size_t>(card)] = "Card " + std::to_string(card);
  }
  return titles;
}

// Every benchmark here runs at 1,000, 10,000 and 100,000 readings (the last left out of CI's
// smoke run), `kIterations` times each, in wall time.
template <int kIterations>
void Sizes(benchmark::internal::Benchmark* bench) {
  bench->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(kIterations);
  bench->Unit(benchmark::kMillisecond)->UseRealTime();
}

// ---- Export

using bench::ProcessCpuMs;

void RecordCpu(benchmark::State& state, double cpu_ms) {
  state.counters["cpu_ms"] = benchmark::Counter(cpu_ms, benchmark::Counter::kAvgIterations);
}

// As the journal's export runs: every file read, formatted once and written on; the target
// replaced at the end.
void BM_ExportProgram(benchmark::State& state, JournalExportFormat format) {
  AppFolderOf& folder = FolderOf(state.range(0));
  RecordLoad(state);
  const std::vector<std::string> titles = Titles();
  const std::string target = folder.root + "journal.out";
  std::size_t exported = 0;
  const double cpu = ProcessCpuMs();
  for (auto _ : state) {
    JournalExportFile out(target, format, titles);
    out.AddFiles(folder.root + "database/", folder.readings);
    exported = out.Count();
    out.Commit();
  }
  RecordCpu(state, ProcessCpuMs() - cpu);
  state.counters["readings"] = static_cast<double>(exported);
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(target)) / 1e6;
}
BENCHMARK_CAPTURE(BM_ExportProgram, csv, JournalExportFormat::kCsv)->Apply(Sizes<3>);
BENCHMARK_CAPTURE(BM_ExportProgram, json, JournalExportFormat::kJson)->Apply(Sizes<3>);

// The export as it was made before, for comparison: every reading read and kept, formatted alone
// (to find the ones that cannot be), then the whole document made and saved.
void BM_ExportBefore(benchmark::State& state, JournalExportFormat format) {
  AppFolderOf& folder = FolderOf(state.range(0));
  RecordLoad(state);
  const bool json = format == JournalExportFormat::kJson;
  const std::vector<std::string> titles = Titles();
  const std::string target = folder.root + "journal.out";
  for (auto _ : state) {
    std::vector<StoredReading> readings, exported;
    for (const std::string& file : folder.readings) {
      try {
        StoredReading reading = StoredReading::Read(folder.root + "database/" + file);
        if (!reading.Section(DealtSection::kCards).empty()) readings.push_back(std::move(reading));
      } catch (const AppError&) {
      }
    }
    for (StoredReading& reading : readings) {
      try {
        json ? JournalJson({reading}, titles) : JournalCsv({reading}, titles);
        exported.push_back(std::move(reading));
      } catch (const AppError&) {
      }
    }
    SaveToFile(target, json ? JournalJson(exported, titles) : JournalCsv(exported, titles));
  }
}
BENCHMARK_CAPTURE(BM_ExportBefore, csv, JournalExportFormat::kCsv)->Apply(Sizes<1>);
BENCHMARK_CAPTURE(BM_ExportBefore, json, JournalExportFormat::kJson)->Apply(Sizes<1>);

// The floor: every file read whole, and the export's bytes written, flushed and renamed in.
void BM_ExportFloor(benchmark::State& state, JournalExportFormat format) {
  AppFolderOf& folder = FolderOf(state.range(0));
  RecordLoad(state);
  const std::string made = folder.root + "journal.floor";
  {
    const std::vector<std::string> titles = Titles();
    JournalExportFile out(made, format, titles);
    for (const std::string& file : folder.readings) {
      try {
        out.Add(StoredReading::Read(folder.root + "database/" + file));
      } catch (const AppError&) {
      }
    }
    out.Commit();
  }
  const std::string output = ReadFileBytes(made);
  std::vector<char> buffer(1 << 20);
  const std::string database = folder.root + "database/";
  const double cpu = ProcessCpuMs();
  for (auto _ : state) {
    for (const std::string& file : folder.readings) {
      const int fd = ::open((database + file).c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      while (::read(fd, buffer.data(), buffer.size()) > 0) {
      }
      ::close(fd);
    }
    const std::string temp = folder.root + ".journal.floor.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::size_t at = 0; at < output.size(); at += 1 << 20) {
      const std::size_t size = std::min<std::size_t>(1 << 20, output.size() - at);
      if (::write(fd, output.data() + at, size) != static_cast<ssize_t>(size)) {
        state.SkipWithError("write failed");
      }
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), made.c_str());
  }
  RecordCpu(state, ProcessCpuMs() - cpu);
}
BENCHMARK_CAPTURE(BM_ExportFloor, csv, JournalExportFormat::kCsv)->Apply(Sizes<3>);
BENCHMARK_CAPTURE(BM_ExportFloor, json, JournalExportFormat::kJson)->Apply(Sizes<3>);

// What the flush of an export costs, each step on its own (counters in milliseconds, per
// iteration): the export's bytes written to a new file beside the target ("write_ms"), that file
// flushed to the disk ("fsync_ms", which keeps the user's file whole whatever happens), renamed
// over the target ("rename_ms"), and the folder flushed so that the rename is on the disk
// ("folder_fsync_ms"), as JournalExportFile::Commit does them.
void BM_ExportFlush(benchmark::State& state, JournalExportFormat format) {
  AppFolderOf& folder = FolderOf(state.range(0));
  RecordLoad(state);
  const std::string made = folder.root + "journal.flush";
  {
    JournalExportFile out(made, format, Titles());
    out.AddFiles(folder.root + "database/", folder.readings);
    out.Commit();
  }
  const std::string output = ReadFileBytes(made);
  const std::string temp = folder.root + ".journal.flush.tmp";
  double write_ms = 0, fsync_ms = 0, rename_ms = 0, folder_fsync_ms = 0;
  const auto since = [](timespec& from) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const double ms = static_cast<double>(now.tv_sec - from.tv_sec) * 1e3 +
                      static_cast<double>(now.tv_nsec - from.tv_nsec) / 1e6;
    from = now;
    return ms;
  };
  for (auto _ : state) {
    timespec at{};
    ::clock_gettime(CLOCK_MONOTONIC, &at);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || WriteAll(fd, output) != 0) state.SkipWithError("write failed");
    write_ms += since(at);
    if (::fsync(fd) != 0) state.SkipWithError("fsync failed");
    fsync_ms += since(at);
    ::close(fd);
    if (::rename(temp.c_str(), made.c_str()) != 0) state.SkipWithError("rename failed");
    rename_ms += since(at);
    const int dir = ::open(folder.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) state.SkipWithError("folder fsync failed");
    ::close(dir);
    folder_fsync_ms += since(at);
  }
  const auto per_iteration = [](double ms) {
    return benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
  };
  state.counters["write_ms"] = per_iteration(write_ms);
  state.counters["fsync_ms"] = per_iteration(fsync_ms);
  state.counters["rename_ms"] = per_iteration(rename_ms);
  state.counters["folder_fsync_ms"] = per_iteration(folder_fsync_ms);
  state.counters["MB"] = static_cast<double>(output.size()) / 1e6;
}
BENCHMARK_CAPTURE(BM_ExportFlush, csv, JournalExportFormat::kCsv)->Apply(Sizes<5>);
BENCHMARK_CAPTURE(BM_ExportFlush, json, JournalExportFormat::kJson)->Apply(Sizes<5>);

// ---- Back Up

std::string ArchivePath(const AppFolderOf& folder) {
  std::string path = folder.root;
  path.pop_back();
  return path + "-backup.zip";
}

void BM_BackUpProgram(benchmark::State& state) {
  AppFolderOf& folder = FolderOf(state.range(0));
  RecordLoad(state);
  const std::string archive = ArchivePath(folder);
  for (auto _ : state) {
    if (!WriteBackup(folder.root, archive)) state.SkipWithError("not written");
  }
  state.counters["archive_MB"] = static_cast<double>(std::filesystem::file_size(archive)) / 1e6;
}
BENCHMARK(BM_BackUpProgram)->Apply(Sizes<3>);

// Every regular file below `folder`, relative to it.
void FilesBelow(const std::string& folder, const std::string& relative,
                std::vector<std::string>& files) {
  DIR* dir = ::opendir((folder + relative).c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = relative.empty() ? name : relative + "/" + name;
    struct stat info {};
    if (::lstat((folder + path).c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      FilesBelow(folder, path, files);
    } else if (S_ISREG(info.st_mode)) {
      files.push_back(path);
    }
  }
  ::closedir(dir);
}

struct DigestFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// The SHA-256 of a file read in blocks, as sha256sum does.
std::string FileSha256(const std::string& path, std::vector<char>& buffer) {
  std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
  EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
    EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(got));
  }
  if (fd >= 0) ::close(fd);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), digest, &length);
  return std::string(reinterpret_cast<char*>(digest), length);
}

// The floor: the same files (the folders a backup holds, listed) into a zip by the same writer,
// every entry stored, flushed; then the archive hashed once.
void BM_BackUpFloor(benchmark::State& state) {
  AppFolderOf& folder = FolderOf(state.range(0));
  RecordLoad(state);
  const std::string archive = ArchivePath(folder) + ".floor.zip";
  std::vector<char> buffer(1 << 20);
  for (auto _ : state) {
    std::vector<std::string> files;
    for (const std::string& top : BackupFolders()) FilesBelow(folder.root, top, files);
    struct archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    archive_write_zip_set_compression_store(writer);
    const int fd = ::open(archive.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    archive_write_open_fd(writer, fd);
    for (const std::string& file : files) {
      const std::string bytes = ReadFileBytes(folder.root + file);
      archive_entry* entry = archive_entry_new();
      archive_entry_set_pathname_utf8(entry, file.c_str());
      archive_entry_set_filetype(entry, AE_IFREG);
      archive_entry_set_perm(entry, 0644);
      archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
      archive_entry_set_mtime(entry, std::time(nullptr), 0);
      archive_write_header(writer, entry);
      archive_write_data(writer, bytes.data(), bytes.size());
      archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
    ::fsync(fd);
    ::close(fd);
    benchmark::DoNotOptimize(FileSha256(archive, buffer));
  }
  state.counters["archive_MB"] = static_cast<double>(std::filesystem::file_size(archive)) / 1e6;
  std::filesystem::remove(archive);
}
BENCHMARK(BM_BackUpFloor)->Apply(Sizes<3>);

// ---- Restore

// The folder's backup, written by the program once for every Restore benchmark.
std::string BackupOf(const AppFolderOf& folder) {
  const std::string archive = ArchivePath(folder);
  if (!std::filesystem::exists(archive)) WriteBackup(folder.root, archive);
  return archive;
}

// A restore of the folder's backup, timed whole (`after_question` false) or from the swap only,
// as the user waits for it after answering the question: in the program the safety backup and the
// question come between the unpacking and the swap (a second here).
void RestoreTimed(benchmark::State& state, bool after_question) {
  AppFolderOf& folder = FolderOf(state.range(0));
  RecordLoad(state);
  const std::string archive = BackupOf(folder);
  double cpu_ms = 0;
  for (auto _ : state) {
    if (after_question) state.PauseTiming();
    double cpu_before = ProcessCpuMs();
    StagedRestore staged;
    if (!StageRestore(folder.root, archive, staged)) state.SkipWithError("not staged");
    if (after_question) {
      ::sleep(1);
      state.ResumeTiming();
      cpu_before = ProcessCpuMs();
    }
    const RestoreLeftovers leftovers = ApplyRestore(folder.root, staged);
    cpu_ms += ProcessCpuMs() - cpu_before;
    state.PauseTiming();
    RemoveRestoreLeftovers(leftovers);
    state.ResumeTiming();
  }
  RecordCpu(state, cpu_ms);
}

// Unpacked, checked and put in place: what the user waits for (the safety backup of what is there
// is a Back Up, measured above).
void BM_RestoreProgram(benchmark::State& state) { RestoreTimed(state, false); }
BENCHMARK(BM_RestoreProgram)->Apply(Sizes<3>);

// The swap alone, after the question.
void BM_RestoreSwapAfterQuestion(benchmark::State& state) { RestoreTimed(state, true); }
BENCHMARK(BM_RestoreSwapAfterQuestion)->Apply(Sizes<3>);

// The replaced folders removed after a restore (off the window's thread, after the data shows).
void BM_RestoreLeftoversRemoved(benchmark::State& state) {
  AppFolderOf& folder = FolderOf(state.range(0));
  RecordLoad(state);
  const std::string archive = BackupOf(folder);
  for (auto _ : state) {
    state.PauseTiming();
    StagedRestore staged;
    StageRestore(folder.root, archive, staged);
    const RestoreLeftovers leftovers = ApplyRestore(folder.root, staged);
    state.ResumeTiming();
    RemoveRestoreLeftovers(leftovers);
  }
}
BENCHMARK(BM_RestoreLeftoversRemoved)->Apply(Sizes<2>);

// The floor: the archive unpacked by the same reader into a new folder, no check of any kind and
// nothing flushed; then every file it wrote hashed once.
void BM_RestoreFloor(benchmark::State& state) {
  AppFolderOf& folder = FolderOf(state.range(0));
  RecordLoad(state);
  const std::string archive = BackupOf(folder);
  std::vector<char> buffer(1 << 20);
  double cpu_ms = 0;
  for (auto _ : state) {
    const double cpu_before = ProcessCpuMs();
    std::string target = folder.root + "xfiles/floor-XXXXXX";
    if (::mkdtemp(target.data()) == nullptr) state.SkipWithError("mkdtemp failed");
    target += "/";
    struct archive* reader = archive_read_new();
    archive_read_support_format_zip_seekable(reader);
    archive_read_open_filename(reader, archive.c_str(), 1 << 16);
    std::vector<std::string> files;
    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
      const std::string name = archive_entry_pathname(entry);
      const std::string path = target + name;
      for (std::size_t slash = name.find('/'); slash != std::string::npos;
           slash = name.find('/', slash + 1)) {
        ::mkdir((target + name.substr(0, slash)).c_str(), 0755);
      }
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      for (la_ssize_t got; (got = archive_read_data(reader, buffer.data(), buffer.size())) > 0;) {
        if (::write(fd, buffer.data(), static_cast<std::size_t>(got)) != got) {
          state.SkipWithError("write failed");
        }
      }
      ::close(fd);
      files.push_back(path);
    }
    archive_read_free(reader);
    for (const std::string& file : files) benchmark::DoNotOptimize(FileSha256(file, buffer));
    cpu_ms += ProcessCpuMs() - cpu_before;
    state.PauseTiming();
    std::filesystem::remove_all(target);
    state.ResumeTiming();
  }
  RecordCpu(state, cpu_ms);
}
BENCHMARK(BM_RestoreFloor)->Apply(Sizes<3>);

}  // namespace
}  // namespace sibylon

BENCHMARK_MAIN();
