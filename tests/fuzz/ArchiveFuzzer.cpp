// Unpacking any archive with the safe reader: the input is the archive's bytes. Every file it
// leaves lies inside the target folder, is a regular file or folder, and is counted.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "archive/SafeArchive.h"
#include "base/AppError.h"
#include "base/FolderTree.h"

namespace {

// The entries below `folder`: a link or anything but a file or folder ends the run.
std::size_t CountTree(const std::string& folder) {
  std::size_t files = 0;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) __builtin_trap();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::lstat((folder + name).c_str(), &info) != 0) __builtin_trap();
    if (S_ISDIR(info.st_mode)) {
      files += CountTree(folder + name + "/");
    } else if (S_ISREG(info.st_mode)) {
      ++files;
    } else {
      __builtin_trap();
    }
  }
  ::closedir(dir);
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sibylon;
  // One folder for the whole run, removed when the run ends.
  static const struct WorkFolder {
    std::string path = [] {
      std::string pattern = "/tmp/sibylon-archive-fuzz-XXXXXX";
      if (::mkdtemp(pattern.data()) == nullptr) std::abort();
      return pattern + "/";
    }();
    ~WorkFolder() { RemoveFolderTree(path); }
  } folder;
  const std::string& work = folder.path;
  const std::string archive = work + "in.zip";
  const std::string target = work + "out/";
  {
    std::ofstream out(archive, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  RemoveFolderTree(target);
  if (::mkdir(target.c_str(), 0700) != 0) std::abort();
  ArchiveLimits limits;
  limits.max_entries = 2000;
  limits.max_total_bytes = 64 << 20;
  try {
    const UnpackedArchive unpacked = UnpackZip(archive, target, limits);
    if (unpacked.files.size() != CountTree(target)) __builtin_trap();
    if (unpacked.bytes > limits.max_total_bytes || unpacked.bytes > size * limits.max_ratio) {
      __builtin_trap();
    }
  } catch (const AppError&) {
    // refused with its message
  }
  // Nothing was written beside the target.
  if (CountTree(work) != 1 + CountTree(target)) __builtin_trap();
  return 0;
}
