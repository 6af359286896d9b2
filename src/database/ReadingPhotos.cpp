#include "database/ReadingPhotos.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/AppError.h"
#include "base/FileBytes.h"

namespace sibylon {
namespace {

void MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) throw CannotCreateFile(path, errno);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string PhotoFolder(const std::string& database_folder, const std::string& file) {
  return database_folder + std::string(kPhotosFolder) + file + "/";
}

std::string CopyPhotoIn(const std::string& database_folder, const std::string& file,
                        const std::string& source) {
  struct stat info {};
  if (::stat(source.c_str(), &info) != 0) throw CannotOpenFile(source, errno);
  // A device or a pipe would be read for ever.
  if (!S_ISREG(info.st_mode)) throw CannotOpenFile(source, EINVAL);
  const std::string bytes = ReadFileBytes(source);

  MakeFolder(database_folder + std::string(kPhotosFolder));
  const std::string folder = PhotoFolder(database_folder, file);
  MakeFolder(folder);

  std::string name = source.substr(source.find_last_of('/') + 1);
  // A hidden name would look like the temporary file of a save.
  while (!name.empty() && name[0] == '.') name.erase(0, 1);
  if (name.empty()) name = "photo";
  const std::size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string extension = stem.size() == name.size() ? "" : name.substr(dot);
  for (int n = 2; Exists(folder + name); ++n) {
    name = stem + " (" + std::to_string(n) + ")" + extension;
  }
  SaveToFile(folder + name, bytes);
  return name;
}

}  // namespace sibylon
