#include "srml/ReadingSections.h"

#include <array>
#include <cstdint>

namespace sibylon {
namespace {

constexpr std::size_t kShortestName = 5, kLongestName = 11;

// The dealt sections by the length and the first letter of their names (no two share both): the
// section + 1, 0 for none.
constexpr auto kSectionByLengthAndLetter = [] {
  std::array<std::uint8_t, (kLongestName - kShortestName + 1) * 26> table{};
  for (std::size_t i = 0; i < kDealtSectionCount; ++i) {
    const std::string_view name = kDealtSectionNames[i];
    std::uint8_t& slot = table[(name.size() - kShortestName) * 26 + (name[0] - 'A')];
    if (slot != 0) throw "two dealt sections share a length and a first letter";
    slot = static_cast<std::uint8_t>(i + 1);
  }
  return table;
}();

// The dealt section a tag's name names, if any.
int DealtSectionOf(std::string_view name) {
  // Every name is 5 to 11 capital letters: a name is compared with the one of its length and
  // first letter only, most other tags with none.
  if (name.size() < kShortestName || name.size() > kLongestName || name[0] < 'A' || name[0] > 'Z') {
    return -1;
  }
  const int section =
      kSectionByLengthAndLetter[(name.size() - kShortestName) * 26 + (name[0] - 'A')] - 1;
  if (section < 0 || kDealtSectionNames[static_cast<std::size_t>(section)] != name) return -1;
  return section;
}

}  // namespace

DealtSections::DealtSections(std::span<const std::string_view> lines) { Find(lines); }

DealtSections::DealtSections(const Lines& lines) { Find(std::span<const std::string>(lines)); }

template <typename Line>
void DealtSections::Find(std::span<const Line> lines) {
  constexpr std::ptrdiff_t kNone = -1;
  std::array<std::ptrdiff_t, kDealtSectionCount> starts, ends;
  starts.fill(kNone);
  ends.fill(kNone);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // "[NAME]" or "[/NAME]".
    if (line.size() < 3 || line[0] != '[' || line.back() != ']') continue;
    const bool end = line[1] == '/';
    const int section = DealtSectionOf(line.substr(end ? 2 : 1, line.size() - (end ? 3 : 2)));
    if (section < 0) continue;
    (end ? ends : starts)[static_cast<std::size_t>(section)] = static_cast<std::ptrdiff_t>(i);
  }
  for (std::size_t s = 0; s < kDealtSectionCount; ++s) {
    if (starts[s] < 0 || ends[s] < 0 || starts[s] + 1 >= ends[s]) continue;
    places_[s] = {static_cast<std::size_t>(starts[s] + 1),
                  static_cast<std::size_t>(ends[s] - starts[s] - 1)};
  }
}

}  // namespace sibylon
