#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sibylon {

// Which lines of two versions of a text the other version lacks: a longest common subsequence of
// lines is kept in both, every other line is marked. For versions too long for the table
// (more than `kMaxDiffLines` lines each), a line is marked where the other version holds no equal
// line anywhere.
inline constexpr std::size_t kMaxDiffLines = 4000;

struct LineDiff {
  std::vector<bool> left;   // by line of the first version: not in the second
  std::vector<bool> right;  // by line of the second version: not in the first
};

LineDiff DiffLines(const std::vector<std::string>& left, const std::vector<std::string>& right);

}  // namespace sibylon
