#include "srml/ReadingSections.h"

namespace sibylon {
namespace {

// The dealt section a tag's name names, if any.
int DealtSectionOf(std::string_view name) {
  // Every name is 5 to 11 capital letters: most other tags are passed over without a comparison,
  // and a name is compared with those of its length and first letter only.
  if (name.size() < 5 || name.size() > 11 || name[0] < 'A' || name[0] > 'Z') return -1;
  for (std::size_t i = 0; i < kDealtSectionCount; ++i) {
    const std::string_view known = kDealtSectionNames[i];
    if (known.size() == name.size() && known[0] == name[0] && known == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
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
