// Reading any backup manifest: refused with a message, or read; a manifest read is written and
// read back the same.
#include "FuzzInput.h"
#include "archive/Backup.h"
#include "base/AppError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sibylon;
  BackupManifest manifest;
  try {
    manifest = ParseManifest("backup.zip", std::string(fuzz::Text(data, size)));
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
