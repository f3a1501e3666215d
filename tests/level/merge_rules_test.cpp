/*
 * Checks the planning of a merge on plain values, with no level running. PlanMerge takes a group
 * of touching cells and gives the root that gathers the coins and the ordered transfers towards
 * it, while ChooseSafe spreads a run of coins over several safes. Cells are named by their index
 * in the group, not by coordinate, so the order of each list is part of the test.
 */
#include "level/board/merge_rules.h"

#include <gmock/gmock.h>

#include "level/stacks/collect_stack_coroutine.h"

namespace brim {
namespace {

// The runs of a group are added up for the rule of ten: 8 and 2 make ten, 7 and 2 only nine.
CellFacts Pure(int x, int y, int run, int blockers = 0) { return {{x, y}, 0, run, true, blockers}; }
CellFacts Mixed(int x, int y, int run, int blockers = 0) { return {{x, y}, 0, run, false, blockers}; }

TEST(MergeRules, ChoosesTheRoot) {
  struct Case {
    const char* name;
    std::vector<CellFacts> group;
    int root;
  };
  // Rules earlier in the table win over later ones: a column of 6 and 3 is below ten and gathers
  // far despite two blockers, while 7 and 3 make ten and the longer run wins.
  const std::vector<Case> cases = {
      {"a small column gathers far, whatever the blockers", {Pure(0, 0, 6, 2), Pure(0, 1, 3)}, 1},
      {"also when the far cell comes first", {Pure(0, 1, 1), Pure(0, 0, 8)}, 0},
      {"even on a far mixed cell that came first", {Mixed(0, 1, 1), Pure(0, 0, 8)}, 0},
      {"a column of ten goes by length", {Pure(0, 0, 7), Pure(0, 1, 3)}, 0},
      {"ten go to the most blockers", {Pure(0, 0, 8, 1), Mixed(1, 0, 2, 2)}, 1},
      {"nine do not", {Pure(0, 0, 7), Pure(1, 0, 2, 2)}, 0},
      {"a root beside blockers keeps its place", {Mixed(0, 0, 1, 1), Pure(1, 0, 5)}, 0},
      {"in a small group even against more", {Mixed(0, 0, 1, 1), Pure(1, 0, 5, 2)}, 0},
      {"but not against as many", {Mixed(0, 0, 5, 1), Pure(1, 0, 1, 1)}, 1},
      {"pure beats long", {Pure(0, 0, 1), Mixed(1, 0, 7)}, 0},
      {"ties go to the later cell", {Mixed(0, 0, 3), Mixed(1, 0, 3), Mixed(2, 0, 2)}, 1},
      {"later in the search, not on the board", {Pure(0, 0, 1), Pure(1, 0, 3), Pure(0, 1, 3)}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(PlanMerge(c.group, 0).root, c.root) << c.name;
}

TEST(MergeRules, EveryCellReceivesItsSubtreeBeforeItGives) {
  using testing::ElementsAre, testing::FieldsAre;
  const auto transfers = [](const std::vector<CellFacts>& board) {
    // The plan is local, so its transfers are copied out. Each is a pair of giver and receiver, in
    // the order of execution.
    const MergePlan plan = PlanMerge(board, 0);
    return std::vector(plan.transfers.begin(), plan.transfers.end());
  };
  // An L whose corner is the root: the short arm first, then the long one from its tip.
  EXPECT_THAT(transfers({Pure(0, 0, 5), Pure(1, 0, 1), Pure(0, 1, 1), Pure(0, 2, 1)}),
              ElementsAre(FieldsAre(1, 0), FieldsAre(3, 2), FieldsAre(2, 0)));
  // A square is walked round, not split.
  EXPECT_THAT(transfers({Pure(0, 0, 5), Pure(1, 0, 1), Pure(0, 1, 1), Pure(1, 1, 1)}),
              ElementsAre(FieldsAre(1, 3), FieldsAre(3, 2), FieldsAre(2, 0)));
}

TEST(MergeRules, SafesShareARunWithHalvesRoundedToEven) {
  // The expected digits fit coin / 10 * (safes - 1), rounded. With two safes, coin 5 stands at 0.5
  // and goes to the even 0, while coin 6 at 0.6 goes to safe 1.
  for (const auto& [safes, expected] : {std::pair{1, "0000000000"}, {2, "0000001111"}, {3, "0001111122"}}) {
    std::string chosen;
    for (int coin = 0; coin < 10; ++coin) chosen += std::to_string(ChooseSafe(coin, 10, safes));
    EXPECT_EQ(chosen, expected);
  }
}

}  // namespace
}  // namespace brim
