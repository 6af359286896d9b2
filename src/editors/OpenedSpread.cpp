#include "editors/OpenedSpread.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/TextReplace.h"
#include "database/ReadingFileName.h"

namespace sibylon {
namespace {

constexpr std::string_view kExtension = ".srml";
constexpr std::size_t kMaxNameBytes = 200;
constexpr int kMaxNumber = 9999;

bool EndsWithExtension(std::string_view name) {
  if (name.size() < kExtension.size()) return false;
  const std::string_view end = name.substr(name.size() - kExtension.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
    if (c != kExtension[i]) return false;
  }
  return true;
}

// The name the spread takes in the folder, without its extension.
std::string BaseName(std::string_view file_name) {
  if (EndsWithExtension(file_name)) file_name.remove_suffix(kExtension.size());
  std::string name;
  for (const char c : RemoveRestrictedSymbols(std::string(file_name))) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) name += c;
  }
  name = Trim(name);
  // Not hidden (a name beginning with "." is left out of folder listings).
  name.erase(0, name.find_first_not_of('.'));
  if (name.size() > kMaxNameBytes) {
    std::size_t cut = kMaxNameBytes;
    // Not within a character of several bytes.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name = Trim(name.substr(0, cut));
  }
  return name.empty() ? std::string("Spread") : name;
}

// The folder's path as the file system resolves it (nothing where it cannot).
std::string Resolved(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

// The first of "<base>.srml", "<base> (2).srml" ... that the folder does not hold, or holds with
// the same bytes.
OpenedSpread FreeName(const std::string& folder, const std::string& base, std::string bytes) {
  for (int number = 1; number <= kMaxNumber; ++number) {
    OpenedSpread spread;
    spread.name = number == 1
                      ? base + std::string(kExtension)
                      : base + " (" + std::to_string(number) + ")" + std::string(kExtension);
    const std::string path = folder + spread.name;
    struct stat state {};
    if (::lstat(path.c_str(), &state) != 0 && errno == ENOENT) {
      spread.add = true;
      spread.bytes = std::move(bytes);
      return spread;
    }
    if (S_ISREG(state.st_mode) && static_cast<std::uint64_t>(state.st_size) == bytes.size()) {
      try {
        if (ReadFileBytesAtMost(path, kMaxSpreadFileBytes) == bytes) {
          spread.bytes = std::move(bytes);
          return spread;
        }
      } catch (const AppError&) {
        // Unreadable: another file.
      }
    }
  }
  throw CannotCreateFile(folder + base + std::string(kExtension), EEXIST);
}

}  // namespace

OpenedSpread PlaceOpenedSpread(const std::string& spreads_folder, const std::string& path) {
  std::string bytes = ReadFileBytesAtMost(path, kMaxSpreadFileBytes);
  const std::size_t slash = path.rfind('/');
  const std::string file_name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string folder =
      slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  const std::string spreads = Resolved(spreads_folder);
  if (!spreads.empty() && Resolved(folder) == spreads && file_name.ends_with(kExtension)) {
    OpenedSpread spread;
    spread.name = file_name;
    spread.bytes = std::move(bytes);
    return spread;
  }
  return FreeName(spreads_folder, BaseName(file_name), std::move(bytes));
}

std::string AddOpenedSpread(const std::string& spreads_folder, const OpenedSpread& spread) {
  if (!spread.add) return spread.name;
  // A file that took the name since it was chosen is not written over: the next free name.
  const std::string base = spread.name.substr(0, spread.name.size() - kExtension.size());
  const OpenedSpread now = FreeName(spreads_folder, base, spread.bytes);
  if (now.add) SaveToFile(spreads_folder + now.name, spread.bytes);
  return now.name;
}

}  // namespace sibylon
