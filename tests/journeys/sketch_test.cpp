#include "tools/solver/sketch.h"

#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/holder/holder_controller.h"
#include "level/stacks/stack_component.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

struct PicturedThrow {
  std::string_view board;
  std::string_view fields;
  int column;
  std::string_view stack;
  int collections;
  std::vector<int> stacks_merged;
};

class SketchTest : public LevelTest, public testing::WithParamInterface<PicturedThrow> {};

// What the player could not see may have been uncovered since.
bool Agrees(const std::vector<int>& pictured, const std::vector<int>& coins) {
  return pictured.size() == coins.size() &&
         std::ranges::equal(pictured, coins, [](int seen, int coin) { return seen == kUnseenKind || seen == coin; });
}

// The planning player is only as strong as its picture: after the throw, every cell holds what the game put there.
TEST_P(SketchTest, PicturesTheBoardThatTheGameMakes) {
  const PicturedThrow& test = GetParam();
  Open(test.board, test.fields);
  Sketch sketch(board());
  Hold(test.stack);
  const std::vector<int> coins = SeenCoins(*holder().GetCurrentStack());
  int lane = 0;
  while (lane < sketch.lane_count() && sketch.ColumnOf(lane) != test.column) ++lane;
  ThrowResult result;
  ASSERT_TRUE(sketch.Throw(lane, coins, result));
  Throw(test.column);

  const Cells& cells = board().GetCellComponents();
  for (int index = 0; index < std::ssize(cells); ++index) {
    const StackComponent* stack = cells[index]->GetStackComponent();
    const std::vector<int> coins = stack ? SeenCoins(*stack) : std::vector<int>{};
    EXPECT_TRUE(Agrees(sketch.CoinsOn(index), coins))
        << "at " << cells[index]->GetCoordinate().x << "," << cells[index]->GetCoordinate().y << " of " << Board();
  }
  EXPECT_EQ(result.collections, test.collections);
  EXPECT_EQ(result.stacks_merged, test.stacks_merged);
}

INSTANTIATE_TEST_SUITE_P(Throws, SketchTest,
                         testing::Values(
                             // Lands in front of the stack in its lane and pours onto it; nothing to collect.
                             PicturedThrow{". 1x2 / . . / . .", {}, 1, "1x3", 0, {0, 1}},
                             // Ten are collected, and the upgraded coin jumps to the one neighbour of its kind.
                             PicturedThrow{"0x4 1x2 / . . / . .", {}, 0, "0x6", 1, {1}},
                             // The jump makes another ten, collected in turn; the fall then closes the gap.
                             PicturedThrow{"0x4 1x9 / . . / . .", {}, 0, "2x1,0x6", 2, {1}},
                             // A wall stops the fall, and the stacks either side of it merge across the lanes.
                             PicturedThrow{"1x3 Wood / . 1x4 / . .", {}, 0, "1x2", 0, {0, 2}},
                             // Hidden coins stay unknown, and the run above them still merges away.
                             PicturedThrow{"?2x3,0x5 . / . . / . .", {}, 1, "0x2", 0, {1}}));

}  // namespace
}  // namespace brim
