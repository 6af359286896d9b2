#include "base/TextLines.h"

#include <algorithm>
#include <cstring>

#include "base/FileBytes.h"

namespace sibylon {

Lines SplitLines(std::string_view text) {
  if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  Lines lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  // About what a reading's lines take (one growth at most for most files).
  lines.reserve(text.size() / 12 + 4);
  // The next CR and the next LF are each looked for with memchr, only once the one before is
  // passed: a line is found without looking at its bytes one by one.
  const char* const end = text.data() + text.size();
  const auto next = [end](const char* from, char c) {
    const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return found != nullptr ? static_cast<const char*>(found) : end;
  };
  const char* start = text.data();
  const char* cr = next(start, '\r');
  const char* lf = next(start, '\n');
  for (;;) {
    const char* const stop = std::min(cr, lf);
    if (stop == end) break;
    lines.emplace_back(start, static_cast<std::size_t>(stop - start));
    start = stop + 1;
    if (stop == cr && start < end && *start == '\n') ++start;
    if (cr < start) cr = next(start, '\r');
    if (lf < start) lf = next(start, '\n');
  }
  if (start < end) lines.emplace_back(start, static_cast<std::size_t>(end - start));
  return lines;
}

std::string JoinLines(const Lines& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

Lines ReadLinesFile(const std::string& path) { return SplitLines(ReadFileBytes(path)); }

void WriteLinesFile(const std::string& path, const Lines& lines) {
  SaveToFile(path, JoinLines(lines));
}

}  // namespace sibylon
