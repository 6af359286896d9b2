// Backups: everything the user made goes into one archive and comes back byte for byte; a damaged
// or hostile archive is refused with nothing changed; a backup of an earlier format restores.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>

#include "archive/Backup.h"
#include "archive/StoredZip.h"
#include "base/AppError.h"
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
  ApplyRestore(app.Root(), staged);

  // Other programs' files (a sync tool's marker, its transfer in progress) were no part of the
  // backup, and stay where they were.
  EXPECT_TRUE(Tree(app) == before);
  EXPECT_FALSE(fs::exists(staged.staging));
  // Nothing of the restore is left in xfiles/.
  for (const auto& entry : fs::directory_iterator(app.Path("xfiles"))) {
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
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

// A backup that an earlier version wrote (format 1, by another zip writer) restores.
TEST(BackupTest, ABackupOfFormatOneRestores) {
  test::TempFolder app;
  app.Write("database/Today.srml", "today");
  app.Write("cards/Celestine/00.jpg", "card");
  StagedRestore staged;
  ASSERT_TRUE(StageRestore(app.Root(), SIBYLON_FIXTURES "/backup/format1.zip", staged));
  EXPECT_EQ(staged.manifest.program_version, "1.0.0");
  ApplyRestore(app.Root(), staged);
  const auto tree = Tree(app);
  EXPECT_FALSE(tree.count("database/Today.srml"));
  EXPECT_EQ(tree.at("cards/Celestine/00.jpg"), "card");  // not in that backup: left alone
  EXPECT_EQ(tree.at("database/photos/Anna 2026-12-01.srml/table.jpg").size(), 1024u);
  EXPECT_EQ(tree.at("xfiles/sibylon.dll"), "Custom.srml\r\n");
  EXPECT_TRUE(fs::is_directory(app.Path("descriptions")));  // an empty folder of the backup
}

}  // namespace
}  // namespace sibylon
