#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sibylon {

// Whether the bytes begin as a gzip stream does (a compressed SVG picture, for one).
bool IsGzip(std::string_view bytes);

// What a gzip stream inflates to, when that is at most `max_bytes`: inflating stops as soon as
// more would come, so a small stream that would inflate to gigabytes costs no more memory than
// the bound.
struct Inflated {
  enum Status { kDone, kTooLarge, kDamaged };
  Status status = kDamaged;
  std::string bytes;  // with kDone
};
Inflated InflateGzipAtMost(std::string_view gzip, std::uint64_t max_bytes);

}  // namespace sibylon
