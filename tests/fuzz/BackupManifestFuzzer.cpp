// Reading any backup manifest: refused with a message, or read; a manifest read is written and
// read back the same; and whatever the direct reader of the written form takes, toml++ reads the
// same.
#include "FuzzInput.h"
#include "archive/Backup.h"
#include "archive/WrittenManifest.h"
#include "base/AppError.h"

namespace {

bool Same(const sibylon::BackupManifest& a, const sibylon::BackupManifest& b) {
  if (a.format != b.format || a.program_version != b.program_version || a.created != b.created ||
      a.folders != b.folders || a.files.size() != b.files.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.files.size(); ++i) {
    if (a.files[i].path != b.files[i].path || a.files[i].size != b.files[i].size ||
        a.files[i].sha256 != b.files[i].sha256) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sibylon;
  const std::string text(fuzz::Text(data, size));
  if (const auto direct = ReadWrittenManifest(text)) {
    try {
      if (!Same(*direct, ParseManifestToml("backup.zip", text))) __builtin_trap();
    } catch (const AppError&) {
      __builtin_trap();
    }
  }
  BackupManifest manifest;
  try {
    manifest = ParseManifest("backup.zip", text);
  } catch (const AppError&) {
    return 0;
  }
  if (manifest.format < 1 || manifest.format > kBackupFormat) __builtin_trap();
  BackupManifest again;
  try {
    again = ParseManifest("backup.zip", ManifestText(manifest));
  } catch (const AppError&) {
    __builtin_trap();
  }
  if (again.folders != manifest.folders || again.files.size() != manifest.files.size()) {
    __builtin_trap();
  }
  for (std::size_t i = 0; i < again.files.size(); ++i) {
    if (again.files[i].path != manifest.files[i].path ||
        again.files[i].size != manifest.files[i].size ||
        again.files[i].sha256 != manifest.files[i].sha256) {
      __builtin_trap();
    }
  }
  return 0;
}
