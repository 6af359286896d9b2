/*
 * Marks, for each line of two texts, whether the other text lacks it: a table of longest common
 * subsequence lengths is filled from the ends backward, then walked from the starts, clearing the
 * mark on each matched pair.
 */
#include "base/LineDiff.h"

#include <cstdint>
#include <set>

namespace sibylon {

LineDiff DiffLines(const std::vector<std::string>& left, const std::vector<std::string>& right) {
  const std::size_t n = left.size(), m = right.size();
  LineDiff diff{std::vector<bool>(n, true), std::vector<bool>(m, true)};
  // Past the limit the (n+1)(m+1) table is skipped, and a line stays unmarked wherever an equal
  // line exists anywhere in the other text, whatever its order or count.
  if (n > kMaxDiffLines || m > kMaxDiffLines) {
    const std::set<std::string> in_left(left.begin(), left.end());
    const std::set<std::string> in_right(right.begin(), right.end());
    for (std::size_t i = 0; i < n; ++i) diff.left[i] = !in_right.count(left[i]);
    for (std::size_t j = 0; j < m; ++j) diff.right[j] = !in_left.count(right[j]);
    return diff;
  }
  // length[i][j]: the longest common subsequence of left[i..] and right[j..].
  std::vector<std::uint32_t> length((n + 1) * (m + 1), 0);
  const auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      length[at(i, j)] = left[i] == right[j] ? length[at(i + 1, j + 1)] + 1
                                             : std::max(length[at(i + 1, j)], length[at(i, j + 1)]);
    }
  }
  for (std::size_t i = 0, j = 0; i < n && j < m;) {
    if (left[i] == right[j]) {
      diff.left[i++] = false;
      diff.right[j++] = false;
    } else if (length[at(i + 1, j)] >= length[at(i, j + 1)]) {
      ++i;
    } else {
      ++j;
    }
  }
  return diff;
}

}  // namespace sibylon
