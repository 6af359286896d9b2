/*
 * Checks DiffLines, which gives one mark per line on each side, set where the other version lacks
 * that line.
 */
#include <gtest/gtest.h>

#include "base/LineDiff.h"

namespace sibylon {
namespace {

using Marks = std::vector<bool>;

TEST(LineDiffTest, MarksTheLinesTheOtherVersionLacks) {
  const struct {
    std::vector<std::string> left, right;
    Marks left_marks, right_marks;
  } cases[] = {
      {{"a", "b", "c"}, {"a", "b", "c"}, {0, 0, 0}, {0, 0, 0}},
      // A note added on each side at the same place.
      {{"head", "[NOTE]", "mine", "[/NOTE]", "end"},
       {"head", "[NOTE]", "theirs", "[/NOTE]", "end"},
       {0, 0, 1, 0, 0},
       {0, 0, 1, 0, 0}},
      {{"a", "c"}, {"a", "b", "c", "d"}, {0, 0}, {0, 1, 0, 1}},
      {{}, {"x"}, {}, {1}},
      // A line that moved is marked on one side only, once.
      {{"x", "a", "b"}, {"a", "b", "x"}, {1, 0, 0}, {0, 0, 1}},
  };
  // The marks are written as 0 and 1, which the vector turns into false and true.
  for (const auto& row : cases) {
    const LineDiff diff = DiffLines(row.left, row.right);
    EXPECT_EQ(diff.left, row.left_marks);
    EXPECT_EQ(diff.right, row.right_marks);
  }
}

// With one line more than kMaxDiffLines on each side, only the two changed lines are marked.
// right[7] holds "same" opposite "only left" and stays unmarked.
TEST(LineDiffTest, VeryLongVersionsAreComparedLineByLine) {
  std::vector<std::string> left(kMaxDiffLines + 1, "same"), right(kMaxDiffLines + 1, "same");
  left[7] = "only left";
  right[0] = "only right";
  const LineDiff diff = DiffLines(left, right);
  EXPECT_TRUE(diff.left[7]);
  EXPECT_FALSE(diff.left[8]);
  EXPECT_TRUE(diff.right[0]);
  EXPECT_FALSE(diff.right[7]);
}

}  // namespace
}  // namespace sibylon
