/*
 * Splits text into lines at CR, LF or CR LF, as owned strings or as views into the text, and joins
 * lines back with CR LF after each. SplitLineViews finds each line end with NextLineEnd, which
 * checks sixteen bytes at once where SSE2 is available. The file functions pair these with
 * ReadFileBytes and SaveToFile.
 */
#include "base/TextLines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // A CR followed directly by LF ends one line, not two: "a\r\nb" gives "a", "b", while "a\r\rb"
    // gives "a", "", "b".
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A line end at the very end adds no empty last line: "a\n" gives only "a", and an empty text
  // gives no lines.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

namespace {

// The first CR or LF at or after `from`, or `end`.
const char* NextLineEnd(const char* from, const char* end) {
#if defined(__SSE2__)
  // Sixteen bytes at a time: a reading's lines are short, so most lines take one or two looks.
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; end - from >= 16; from += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const int found =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
    // Bit k of the mask is set where byte k matched, so the lowest set bit is the first line end
    // of these sixteen bytes.
    if (found != 0) return from + __builtin_ctz(static_cast<unsigned>(found));
  }
#endif
  // The last fewer than sixteen bytes, or all of them without SSE2, are checked one at a time.
  for (; from < end; ++from) {
    if (*from == '\r' || *from == '\n') return from;
  }
  return end;
}

}  // namespace

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  SplitLineViews(text, lines);
  return lines;
}

void SplitLineViews(std::string_view text, std::vector<std::string_view>& lines) {
  lines.clear();
  if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  if (text.empty()) return;
  // More than a reading's lines take (their tags and numbers are short): no growth for most files.
  lines.reserve(text.size() / 8 + 4);
  const char* const end = text.data() + text.size();
  const char* start = text.data();
  for (;;) {
    const char* const stop = NextLineEnd(start, end);
    if (stop == end) break;
    lines.emplace_back(start, static_cast<std::size_t>(stop - start));
    start = stop + 1;
    if (*stop == '\r' && start < end && *start == '\n') ++start;
  }
  if (start < end) lines.emplace_back(start, static_cast<std::size_t>(end - start));
}

std::string JoinLines(const Lines& lines) {
  std::size_t size = 0;
  // Two more bytes per line for its CR LF, so the text is sized once.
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
