// Backups: everything the user made goes into one archive and comes back byte for byte; a damaged
// or hostile archive is refused with nothing changed; a backup of an earlier format restores.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "archive/Backup.h"
#include "archive/StoredZip.h"
#include "archive/TomlShape.h"
#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/FolderTree.h"
#include "base/TempFileName.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

using test::ErrorOf;
namespace fs = std::filesystem;

// Every regular file below `root` by its relative path, with its bytes.
std::map<std::string, std::string> Tree(const test::TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder.Root())) {
    if (!entry.is_regular_file()) continue;
    const std::string path = fs::relative(entry.path(), folder.Root()).string();
    files[path] = folder.Read(path);
  }
  return files;
}

void FillAppFolder(const test::TempFolder& app) {
  app.Write("database/Anna.srml", "[SRML]\r\nAnna\r\n[/SRML]\r\n");
  app.Write("database/photos/Anna.srml/table.jpg", std::string(3000, '\xff'));
  app.Write("database/.stfolder/marker", "");
  app.Write("database/.syncthing.Boris.srml.tmp", "half");
  app.Write("spreads/Mine.srml", "[SRML]\r\n");
  app.Write("notes/cards.srml", "note\r\n");
  app.Write("xfiles/sibylon.dll", "Custom.srml\r\n");
  app.Write("xfiles/sibylon.ini", "[General]\nlanguage=de\n");
  app.Write("xfiles/index.cache", "the program's own");
  app.Write("sibylon", "the program");
}

TEST(BackupTest, EverythingTheUserMadeComesBackByteForByte) {
  test::TempFolder app, out;
  FillAppFolder(app);
  const std::string archive = out.Path("backup.zip");
  std::uint64_t last_done = 0, last_total = 0;
  ASSERT_TRUE(WriteBackup(app.Root(), archive, [&](std::uint64_t done, std::uint64_t total) {
    last_done = done;
    last_total = total;
  }));
  EXPECT_EQ(last_done, last_total);
  EXPECT_GT(last_total, 3000u);
  EXPECT_EQ(fs::directory_iterator(out.Root())->path().filename(), "backup.zip");  // no temp left
  const auto before = Tree(app);

  // The user goes on: a reading removed, another added, the settings changed.
  fs::remove(app.Path("database/Anna.srml"));
  app.Write("database/Later.srml", "later");
  app.Write("xfiles/sibylon.dll", "Other.srml\r\n");

  StagedRestore staged;
  ASSERT_TRUE(StageRestore(app.Root(), archive, staged));
  EXPECT_EQ(staged.manifest.format, kBackupFormat);
  EXPECT_EQ(staged.manifest.files.size(), 6u);  // neither the other programs' nor our own files
  const RestoreLeftovers leftovers = ApplyRestore(app.Root(), staged);

  // The data is in place at once; what it replaced waits aside until the window shows it.
  EXPECT_EQ(fs::path(leftovers.replaced).parent_path().parent_path(), fs::path(app.Path("xfiles")));
  EXPECT_EQ(app.Read(leftovers.replaced.substr(app.Root().size()) + "database/Later.srml"),
            "later");
  EXPECT_FALSE(RestoreInterrupted(app.Root()));
  RemoveRestoreLeftovers(leftovers);

  // Other programs' files (a sync tool's marker, its transfer in progress) were no part of the
  // backup, and stay where they were.
  EXPECT_TRUE(Tree(app) == before);
  EXPECT_FALSE(fs::exists(staged.staging));
  EXPECT_FALSE(fs::exists(leftovers.replaced));
  // Nothing of the restore is left in xfiles/.
  for (const auto& entry : fs::directory_iterator(app.Path("xfiles"))) {
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
  }
}

// The manifest is read back as it was written, whatever the names hold.
TEST(BackupTest, TheManifestReadsBackAsWritten) {
  for (const std::vector<std::string>& paths : std::vector<std::vector<std::string>>{
           {},
           {"database/O'Brien \"Tom\".srml", "database/back\\slash.srml"},
           {"database/tab\there.srml", "database/Ольга \xE2\x80\x94 Zoë.srml",
            "database/\x7f\x01.srml"},
       }) {
    BackupManifest manifest;
    manifest.program_version = "1.2.3 \"beta\"";
    manifest.created = "2026-12-14T06:00:00Z";
    manifest.folders = {"database", "spreads"};
    for (const std::string& path : paths) {
      manifest.files.push_back({path, path.size() * 1000, Sha256Hex(path)});
    }
    const BackupManifest read = ParseManifest("backup.zip", ManifestText(manifest));
    EXPECT_EQ(read.program_version, manifest.program_version);
    EXPECT_EQ(read.created, manifest.created);
    EXPECT_EQ(read.folders, manifest.folders);
    ASSERT_EQ(read.files.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(read.files[i].path, paths[i]);
      EXPECT_EQ(read.files[i].size, paths[i].size() * 1000);
      EXPECT_EQ(read.files[i].sha256, Sha256Hex(paths[i]));
    }
  }
}

TEST(BackupTest, ACancelledBackupLeavesNothing) {
  test::TempFolder app, out;
  FillAppFolder(app);
  std::atomic<bool> cancel = true;
  EXPECT_FALSE(WriteBackup(app.Root(), out.Path("backup.zip"), {}, &cancel));
  EXPECT_TRUE(fs::is_empty(out.Root()));
}

// Each archive fails with its own message, and the AppFolder is as it was.
TEST(BackupTest, DamagedAndHostileArchivesAreRefusedWithNothingChanged) {
  test::TempFolder app, out;
  FillAppFolder(app);
  const std::string good = out.Path("good.zip");
  ASSERT_TRUE(WriteBackup(app.Root(), good, {}));
  StagedRestore read;
  ASSERT_TRUE(StageRestore(app.Root(), good, read));
  const BackupManifest manifest = read.manifest;
  DiscardRestore(read);

  // The archive's files with the manifest as written, and ways to spoil them.
  std::vector<ZipEntry> files;
  for (const BackupFile& file : manifest.files) files.push_back({file.path, app.Read(file.path)});
  const auto with_manifest = [&](std::vector<ZipEntry> entries, const BackupManifest& m) {
    entries.push_back({std::string(kBackupManifestName), ManifestText(m)});
    return entries;
  };
  BackupManifest later = manifest;
  later.format = kBackupFormat + 1;
  BackupManifest foreign = manifest;
  foreign.files.push_back({"bin/evil", 1, Sha256Hex("x")});
  auto changed = files;
  changed[0].bytes += "tampered";
  auto unlisted = files;
  unlisted.push_back({"database/extra.srml", "x"});

  std::string deep_table = "format = 1\n[a";
  for (int level = 1; level < 40000; ++level) deep_table += ".a";
  deep_table += "]\n";
  const std::string deep_array = "format = 1\nfolders = " + std::string(40000, '[');

  const std::string a = out.Path("bad.zip");
  const struct {
    std::vector<ZipEntry> entries;
    std::string message;
  } cases[] = {
      {files, "The backup \"" + a +
                  "\" has no manifest: it was not made by this program, or it is damaged"},
      {with_manifest(changed, manifest), "The backup \"" + a + "\" is damaged: the file \"" +
                                             changed[0].name + "\" differs from its manifest"},
      {with_manifest(unlisted, manifest),
       "The backup \"" + a +
           "\" holds the file \"database/extra.srml\", which its manifest does not list"},
      {with_manifest(files, later),
       "The backup \"" + a + "\" was made by a later version of the program (format " +
           std::to_string(kBackupFormat + 1) + "); this version reads format " +
           std::to_string(kBackupFormat) + " and earlier"},
      {with_manifest(files, foreign),
       "The backup \"" + a + "\" holds \"bin/evil\", which is no part of a backup"},
      {{{"../escape.srml", "x"}},
       "Cannot unpack \"" + a + "\": the entry \"../escape.srml\" goes up out of its folder"},
      {{{"/tmp/escape.srml", "x"}},
       "Cannot unpack \"" + a + "\": the entry \"/tmp/escape.srml\" has an absolute path"},
      {{{std::string(kBackupManifestName), "format = \"one\""}},
       "The backup \"" + a +
           "\" is damaged: its manifest cannot be read (missing or wrong fields)"},
      // A float where an integer belongs is no integer, however it would convert.
      {{{std::string(kBackupManifestName), "format = 1.0\nfolders = []\nfiles = []\n"}},
       "The backup \"" + a +
           "\" is damaged: its manifest cannot be read (missing or wrong fields)"},
      {{{std::string(kBackupManifestName), "format = 1e300\nfolders = []\nfiles = []\n"}},
       "The backup \"" + a +
           "\" is damaged: its manifest cannot be read (missing or wrong fields)"},
      {{{std::string(kBackupManifestName),
         "format = 1\nfolders = [\"notes\"]\nfiles = [{path = \"notes/a\", size = 1.5, "
         "sha256 = \"\"}]\n"}},
       "The backup \"" + a +
           "\" is damaged: its manifest cannot be read (missing or wrong fields)"},
      // Nested too deep for the parser's stack: refused before it is parsed.
      {{{std::string(kBackupManifestName), deep_table}},
       "The backup \"" + a + "\" is damaged: its manifest cannot be read (a key of more than " +
           std::to_string(kMaxTomlKeyParts) + " parts)"},
      {{{std::string(kBackupManifestName), deep_array}},
       "The backup \"" + a + "\" is damaged: its manifest cannot be read (nested more than " +
           std::to_string(kMaxTomlNesting) + " deep)"},
  };
  const auto before = Tree(app);
  for (const auto& row : cases) {
    fs::remove(a);
    { std::ofstream(a, std::ios::binary) << StoredZip(row.entries); }
    StagedRestore staged;
    EXPECT_EQ(ErrorOf([&] { StageRestore(app.Root(), a, staged); }), row.message);
    EXPECT_EQ(Tree(app), before) << row.message;
  }
  // Not a zip at all.
  { std::ofstream(a, std::ios::binary) << "PK\x03\x04 not really"; }
  StagedRestore staged;
  EXPECT_NE(ErrorOf([&] { StageRestore(app.Root(), a, staged); }), "no error");
  EXPECT_EQ(Tree(app), before);
}

// Runs `work` in a child process, as the program would run it until it is killed: a stop within
// `work` (Killed) ends the child with SIGKILL, no destructor, catch block or exit handler run, and
// its threads stopped where they stand. The child's exit code (kStopped when it was killed, 0 when
// it ran through, 3 when it threw), and what it wrote to `said`.
constexpr int kStopped = 42;
[[noreturn]] void Killed() {
  ::kill(::getpid(), SIGKILL);
  ::_exit(kStopped);  // (never reached)
}
int InChild(const std::function<void()>& work, std::string* said = nullptr) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    int code = 0;
    try {
      work();
    } catch (const std::exception& error) {
      const std::string text = error.what();
      if (::write(pipe_ends[1], text.data(), text.size()) < 0) code = 4;
      code = 3;
    }
    ::_exit(code);
  }
  ::close(pipe_ends[1]);
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, got);
  ::close(pipe_ends[0]);
  if (said != nullptr) *said = text;
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return kStopped;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The temporary folders left in xfiles/.
std::vector<std::string> TempFolders(const test::TempFolder& app) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(app.Path("xfiles"))) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  return names;
}

// A restore killed at each of its steps in turn: the next start (RecoverInterruptedRestore, then
// the clearing of temporary folders as the window's start does it) leaves either what was there
// (killed before the journal) or the backup's folders whole, never a folder lost.
TEST(BackupTest, ARestoreKilledAtAnyStepIsFinishedAtTheNextStart) {
  std::vector<std::string> steps;
  for (int stop = 0;; ++stop) {
    test::TempFolder app, out;
    FillAppFolder(app);
    const std::string archive = out.Path("backup.zip");
    ASSERT_TRUE(WriteBackup(app.Root(), archive));
    const auto restored = Tree(app);
    // The user goes on: a reading removed, another added, the settings changed, a folder of the
    // backup gone (its place is empty when the restore comes).
    fs::remove(app.Path("database/Anna.srml"));
    app.Write("database/Later.srml", "later");
    app.Write("xfiles/sibylon.dll", "Other.srml\r\n");
    fs::remove_all(app.Path("notes"));
    const auto before = Tree(app);
    StagedRestore staged;
    ASSERT_TRUE(StageRestore(app.Root(), archive, staged));
    // The child of a fork has none of its parent's threads, and could wait for ever for the one
    // that starts the staged files' writing: it is stopped here, as applying the restore would.
    if (staged.writeback) staged.writeback->Stop();

    int step = 0;
    const int code = InChild([&] {
      ApplyRestore(app.Root(), staged, [&](const std::string&) {
        if (step++ == stop) Killed();
      });
    });
    if (code == 0) {
      // Ran through: every step was stopped at once. Killed before the replaced folders went,
      // the next start clears them.
      EXPECT_FALSE(RestoreInterrupted(app.Root()));
      EXPECT_FALSE(TempFolders(app).empty());
      RemoveTempFolderLeftovers(app.Path("xfiles"),
                                std::chrono::system_clock::now() + std::chrono::hours(1));
      EXPECT_EQ(Tree(app), restored);
      EXPECT_TRUE(TempFolders(app).empty());
      EXPECT_GT(stop, 10);
      break;
    }
    ASSERT_EQ(code, kStopped) << stop;
    // The start may make a missing data folder anew (empty) before the restore is finished.
    for (const std::string& folder : BackupFolders()) fs::create_directories(app.Path(folder));
    EXPECT_TRUE(RecoverInterruptedRestore(app.Root())) << "stopped at step " << stop;
    EXPECT_FALSE(RestoreInterrupted(app.Root()));
    RemoveTempFolderLeftovers(app.Path("xfiles"),
                              std::chrono::system_clock::now() + std::chrono::hours(1));
    // Killed before the journal was written, nothing was moved: what was there stays.
    EXPECT_EQ(Tree(app), stop == 0 ? before : restored) << "stopped at step " << stop;
    EXPECT_TRUE(TempFolders(app).empty()) << "stopped at step " << stop;
  }
}

// A journal that is none of ours (another machine's, through a sync; one naming places outside
// xfiles/) moves nothing and is removed.
TEST(BackupTest, AForeignRestoreJournalMovesNothing) {
  const std::string journal = "xfiles/" + std::string(kRestoreJournalName);
  for (const std::string& text : std::vector<std::string>{
           "sibylon-restore 1\nstaging ../outside\naside .x.sibylon-tmp-abcdef\n"
           "folder database\n",
           "sibylon-restore 1\nstaging .a.sibylon-tmp-abcdef\naside .b.sibylon-tmp-abcdef\n"
           "folder ../secret\n",
           "sibylon-restore 1\nstaging .a.sibylon-tmp-abcdef\naside .b.sibylon-tmp-abcdef\n"
           "file /etc/passwd\n",
           "something else\n",
           // Ours, from a machine whose staging folders are not here: nothing to move.
           "sibylon-restore 1\nstaging .a.sibylon-tmp-abcdef\naside .b.sibylon-tmp-abcdef\n"
           "folder database\nfile xfiles/sibylon.dll\n",
           // Larger than any journal.
           "sibylon-restore 1\n" + std::string(70000, '#'),
       }) {
    test::TempFolder app;
    FillAppFolder(app);
    app.Write("outside/database/x.srml", "not to be moved");
    app.Write(journal, text);
    auto before = Tree(app);
    before.erase(journal);
    EXPECT_TRUE(RecoverInterruptedRestore(app.Root())) << text;
    EXPECT_EQ(Tree(app), before) << text;
  }
}

// A disk that fills while the backup is unpacked is reported for the user's folder, not for the
// hidden folder the backup is unpacked in (here the file size limit stands for the full disk).
TEST(BackupTest, AFullDiskIsReportedForTheUsersFolder) {
  test::TempFolder app, out;
  FillAppFolder(app);
  app.Write("database/photos/Anna.srml/big.jpg", std::string(200000, 'x'));
  const std::string archive = out.Path("backup.zip");
  ASSERT_TRUE(WriteBackup(app.Root(), archive));
  std::string said;
  EXPECT_EQ(InChild(
                [&] {
                  ::signal(SIGXFSZ, SIG_IGN);
                  const rlimit limit{100000, 100000};
                  ::setrlimit(RLIMIT_FSIZE, &limit);
                  StagedRestore staged;
                  StageRestore(app.Root(), archive, staged);
                },
                &said),
            3);
  EXPECT_EQ(said, "Cannot create file \"" + app.Path("database/photos/Anna.srml/big.jpg") + "\". " +
                      std::strerror(EFBIG));
  EXPECT_TRUE(TempFolders(app).empty());
}

// A restore flushes many files at once, but never holds so many open that it runs out of them: a
// process allowed 128 open files restores 1,500.
TEST(BackupTest, ARestoreOfManyFilesStaysWithinTheOpenFilesAllowed) {
  test::TempFolder app, out;
  FillAppFolder(app);
  for (int i = 0; i < 1500; ++i) {
    app.Write("database/r" + std::to_string(i) + ".srml", "[SRML]\r\n" + std::to_string(i));
  }
  const std::string archive = out.Path("backup.zip");
  ASSERT_TRUE(WriteBackup(app.Root(), archive, {}));
  const auto before = Tree(app);
  std::string said;
  EXPECT_EQ(InChild(
                [&] {
                  const rlimit limit{128, 128};
                  ::setrlimit(RLIMIT_NOFILE, &limit);
                  StagedRestore staged;
                  if (!StageRestore(app.Root(), archive, staged)) ::_exit(5);
                  RemoveRestoreLeftovers(ApplyRestore(app.Root(), staged));
                },
                &said),
            0)
      << said;
  EXPECT_EQ(Tree(app), before);
}

// A backup killed midway leaves no temporary file beside its target.
TEST(BackupTest, ABackupKilledMidwayLeavesNothing) {
  test::TempFolder app, out;
  FillAppFolder(app);
  out.Write("earlier.zip", "an earlier backup");
  const std::string archive = out.Path("backup.zip");
  EXPECT_EQ(InChild([&] {
              WriteBackup(app.Root(), archive, [](std::uint64_t, std::uint64_t) { Killed(); });
            }),
            kStopped);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(out.Root())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"earlier.zip"});
  // A backup over an existing file replaces it whole.
  ASSERT_TRUE(WriteBackup(app.Root(), out.Path("earlier.zip")));
  StagedRestore staged;
  ASSERT_TRUE(StageRestore(app.Root(), out.Path("earlier.zip"), staged));
  DiscardRestore(staged);
  EXPECT_EQ(fs::status(out.Path("earlier.zip")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

// A zip archive of `entries`, each deflated where `deflated` says so, else stored: the archives
// other zip writers make of a backup's files (every one deflated, as an earlier version did, or
// the pictures only).
std::string MixedZip(const std::vector<ZipEntry>& entries,
                     const std::function<bool(const std::string&)>& deflated) {
  const auto put16 = [](std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
  };
  const auto put32 = [&](std::string& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
  };
  std::string out, directory;
  for (const ZipEntry& entry : entries) {
    const bool compress = deflated(entry.name);
    std::string data = entry.bytes;
    if (compress) {
      z_stream stream{};
      EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
      data.assign(deflateBound(&stream, entry.bytes.size()), '\0');
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entry.bytes.data()));
      stream.avail_in = static_cast<uInt>(entry.bytes.size());
      stream.next_out = reinterpret_cast<Bytef*>(data.data());
      stream.avail_out = static_cast<uInt>(data.size());
      EXPECT_EQ(::deflate(&stream, Z_FINISH), Z_STREAM_END);
      data.resize(stream.total_out);
      deflateEnd(&stream);
    }
    const auto crc =
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()),
                                         static_cast<uInt>(entry.bytes.size())));
    const auto header = [&](std::string& to, bool central) {
      put32(to, central ? 0x02014b50 : 0x04034b50);
      if (central) put16(to, 20);
      put16(to, 20);
      put16(to, 1 << 11);
      put16(to, compress ? 8 : 0);
      put16(to, 0);
      put16(to, 33);  // 1980-01-01
      put32(to, crc);
      put32(to, static_cast<std::uint32_t>(data.size()));
      put32(to, static_cast<std::uint32_t>(entry.bytes.size()));
      put16(to, static_cast<std::uint32_t>(entry.name.size()));
      put16(to, 0);
    };
    const auto offset = static_cast<std::uint32_t>(out.size());
    header(out, false);
    out += entry.name + data;
    header(directory, true);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put32(directory, 0100644u << 16);
    put32(directory, offset);
    directory += entry.name;
  }
  const auto directory_offset = static_cast<std::uint32_t>(out.size());
  out += directory;
  put32(out, 0x06054b50);
  put32(out, 0);
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put32(out, static_cast<std::uint32_t>(directory.size()));
  put32(out, directory_offset);
  put16(out, 0);
  return out;
}

// The compression method of each entry of a zip archive, by the archive's central directory.
std::map<std::string, int> ZipMethods(const std::string& zip) {
  const auto at16 = [&](std::size_t i) {
    return static_cast<unsigned char>(zip[i]) | static_cast<unsigned char>(zip[i + 1]) << 8;
  };
  const auto at32 = [&](std::size_t i) {
    return static_cast<std::uint32_t>(at16(i)) | static_cast<std::uint32_t>(at16(i + 2)) << 16;
  };
  const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
  std::map<std::string, int> methods;
  if (end == std::string::npos) return methods;
  std::size_t entry = at32(end + 16);
  for (int i = 0, count = at16(end + 10); i < count && at32(entry) == 0x02014b50; ++i) {
    const std::size_t name = at16(entry + 28), extra = at16(entry + 30), comment = at16(entry + 32);
    methods[zip.substr(entry + 46, name)] = at16(entry + 10);
    entry += 46 + name + extra + comment;
  }
  return methods;
}

// A backup stores the small files as they are and deflates the large texts only (pictures are
// compressed already); it restores byte for byte, as do the archives of other zip writers: every
// entry deflated (as an earlier version wrote them) or the pictures only.
TEST(BackupTest, StoredAndDeflatedEntriesRestoreByteForByte) {
  test::TempFolder app, out;
  FillAppFolder(app);
  std::string long_text;
  for (int line = 0; long_text.size() < 200000; ++line) {
    long_text += "The card of the day, line " + std::to_string(line) + "\r\n";
  }
  app.Write("descriptions/Long.srml", long_text);
  app.Write("database/photos/Anna.srml/large.png", std::string(300000, '\x89'));
  const std::string archive = out.Path("backup.zip");
  ASSERT_TRUE(WriteBackup(app.Root(), archive));
  const auto methods = ZipMethods(ReadFileBytes(archive));
  EXPECT_EQ(methods.at("database/Anna.srml"), 0);
  EXPECT_EQ(methods.at("database/photos/Anna.srml/table.jpg"), 0);
  EXPECT_EQ(methods.at("database/photos/Anna.srml/large.png"), 0);
  EXPECT_EQ(methods.at("descriptions/Long.srml"), 8);
  EXPECT_LT(fs::file_size(archive), 300000u + long_text.size() / 4);
  const auto backed_up = Tree(app);

  StagedRestore read;
  ASSERT_TRUE(StageRestore(app.Root(), archive, read));
  const BackupManifest manifest = read.manifest;
  DiscardRestore(read);
  std::vector<ZipEntry> entries;
  for (const BackupFile& file : manifest.files) entries.push_back({file.path, app.Read(file.path)});
  entries.push_back({std::string(kBackupManifestName), ManifestText(manifest)});
  const auto is_picture = [](const std::string& name) {
    return name.ends_with(".jpg") || name.ends_with(".png");
  };
  const struct {
    const char* name;
    std::string bytes;
  } archives[] = {
      {"ours", ReadFileBytes(archive)},
      {"all deflated", MixedZip(entries, [](const std::string&) { return true; })},
      {"pictures deflated", MixedZip(entries, is_picture)},
  };
  for (const auto& row : archives) {
    const std::string other = out.Path("other.zip");
    { std::ofstream(other, std::ios::binary) << row.bytes; }
    // The user goes on after the backup.
    fs::remove(app.Path("database/Anna.srml"));
    app.Write("database/photos/Anna.srml/large.png", "changed");
    app.Write("descriptions/Later.srml", "later");
    StagedRestore staged;
    ASSERT_TRUE(StageRestore(app.Root(), other, staged)) << row.name;
    RemoveRestoreLeftovers(ApplyRestore(app.Root(), staged));
    EXPECT_TRUE(Tree(app) == backed_up) << row.name;
    EXPECT_TRUE(TempFolders(app).empty()) << row.name;
  }
  EXPECT_EQ(ZipMethods(archives[2].bytes).at("database/photos/Anna.srml/large.png"), 8);
  EXPECT_EQ(ZipMethods(archives[2].bytes).at("database/Anna.srml"), 0);
}

// A backup that an earlier version wrote (format 1, by another zip writer) restores.
TEST(BackupTest, ABackupOfFormatOneRestores) {
  test::TempFolder app;
  app.Write("database/Today.srml", "today");
  app.Write("cards/Celestine/00.jpg", "card");
  StagedRestore staged;
  ASSERT_TRUE(StageRestore(app.Root(), SIBYLON_FIXTURES "/backup/format1.zip", staged));
  EXPECT_EQ(staged.manifest.program_version, "1.0.0");
  RemoveRestoreLeftovers(ApplyRestore(app.Root(), staged));
  EXPECT_TRUE(TempFolders(app).empty());
  const auto tree = Tree(app);
  EXPECT_FALSE(tree.count("database/Today.srml"));
  EXPECT_EQ(tree.at("cards/Celestine/00.jpg"), "card");  // not in that backup: left alone
  EXPECT_EQ(tree.at("database/photos/Anna 2026-12-01.srml/table.jpg").size(), 1024u);
  EXPECT_EQ(tree.at("xfiles/sibylon.dll"), "Custom.srml\r\n");
  EXPECT_TRUE(fs::is_directory(app.Path("descriptions")));  // an empty folder of the backup
}

}  // namespace
}  // namespace sibylon
