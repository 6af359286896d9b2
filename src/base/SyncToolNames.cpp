#include "base/SyncToolNames.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace sibylon {
namespace {

constexpr std::size_t npos() { return std::string_view::npos; }

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool Digits(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// "yyyy-mm-dd"
bool IsDashedDate(std::string_view text) {
  return text.size() == 10 && Digits(text.substr(0, 4), 4) && text[4] == '-' &&
         Digits(text.substr(5, 2), 2) && text[7] == '-' && Digits(text.substr(8, 2), 2);
}

// The extension of a name: from its last "." on, or nothing where the dot begins the name.
std::size_t ExtensionStart(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? name.size() : dot;
}

// Syncthing puts the marker before the last extension; the device is 7 characters of base32.
std::optional<std::string> SyncthingOriginal(std::string_view name) {
  static constexpr std::string_view kMarker = ".sync-conflict-";
  const std::size_t at = name.rfind(kMarker);
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  const std::string_view rest = name.substr(at + kMarker.size());
  // yyyymmdd-hhmmss-DEVICE then maybe ".ext"
  if (rest.size() < 23 || !Digits(rest.substr(0, 8), 8) || rest[8] != '-' ||
      !Digits(rest.substr(9, 6), 6) || rest[15] != '-') {
    return std::nullopt;
  }
  for (std::size_t i = 16; i < 23; ++i) {
    const char c = rest[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7'))) return std::nullopt;
  }
  const std::string_view extension = rest.substr(23);
  if (!extension.empty() && (extension[0] != '.' || extension.find('.', 1) != npos())) {
    return std::nullopt;
  }
  return std::string(name.substr(0, at)) + std::string(extension);
}

// Nextcloud and Dropbox put the marker in brackets before the extension.
std::optional<std::string> BracketedOriginal(std::string_view name) {
  const std::size_t extension = ExtensionStart(name);
  std::string_view stem = name.substr(0, extension);
  if (!EndsWith(stem, ")")) return std::nullopt;
  // Dropbox numbers a second copy of the same day inside the brackets: "... 2026-12-12 (1))".
  std::string_view inner = stem.substr(0, stem.size() - 1);
  if (EndsWith(inner, ")")) {
    const std::size_t open = inner.rfind(" (");
    if (open == npos()) return std::nullopt;
    const std::string_view number = inner.substr(open + 2, inner.size() - open - 3);
    if (number.empty() || !Digits(number, number.size())) return std::nullopt;
    inner = inner.substr(0, open);
  }
  static constexpr std::string_view kCopy = "conflicted copy ";
  const std::size_t copy = inner.rfind(kCopy);
  if (copy == npos()) return std::nullopt;
  const std::string_view when = inner.substr(copy + kCopy.size());
  const std::size_t open = inner.rfind(" (", copy);
  if (open == npos() || open == 0) return std::nullopt;
  const std::string_view who = inner.substr(open + 2, copy - open - 2);
  bool valid = false;
  if (who.empty()) {
    // Nextcloud: "yyyy-mm-dd hhmmss"
    valid = when.size() == 17 && IsDashedDate(when.substr(0, 10)) && when[10] == ' ' &&
            Digits(when.substr(11), 6);
  } else {
    // Dropbox: "<who>'s " then "yyyy-mm-dd"
    valid = (EndsWith(who, "'s ") || EndsWith(who, "\xE2\x80\x99s ")) && IsDashedDate(when);
  }
  if (!valid) return std::nullopt;
  return std::string(name.substr(0, open)) + std::string(name.substr(extension));
}

}  // namespace

bool IsOtherProgramsFile(std::string_view name) {
  // Dot names take in ".syncthing.*.tmp", ".~lock.*#", a sync tool's ".stfolder" and our own
  // saves' temporary files.
  if (name.empty() || name.front() == '.' || name.front() == '~') return true;
  return EndsWith(name, ".part") || EndsWith(name, ".crdownload");
}

std::optional<std::string> ConflictCopyOriginal(std::string_view name) {
  // Every tool's marker holds "conflict": one forward scan passes over the ordinary names (the
  // journal asks this of every file of the folder).
  if (name.find("conflict") == npos() || IsOtherProgramsFile(name)) return std::nullopt;
  if (auto original = SyncthingOriginal(name)) return original;
  return BracketedOriginal(name);
}

std::map<std::string, std::vector<std::string>> TakeConflictCopies(
    std::vector<std::string>& names) {
  std::map<std::string, std::vector<std::string>> copies;
  const std::unordered_set<std::string> present(names.begin(), names.end());
  std::erase_if(names, [&](const std::string& name) {
    const std::optional<std::string> original = ConflictCopyOriginal(name);
    if (!original || !present.contains(*original)) return false;
    copies[*original].push_back(name);
    return true;
  });
  for (auto& [original, list] : copies) std::sort(list.begin(), list.end());
  return copies;
}

}  // namespace sibylon
