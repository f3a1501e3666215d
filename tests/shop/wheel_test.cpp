/*
 * Checks two pure rules of the wheel, with no engine: which piece a weight picks, and which piece
 * an angle points at.
 */
#include <gtest/gtest.h>

#include "shop/wheel/ui_wheel_of_fortune.h"

namespace brim {
namespace {

// The running sums are 10, 10 and 40, so 10.5 passes over the weightless piece to index 2, and
// 40.5 is beyond them all. With only zero weights, even a pick of 0 finds nothing.
TEST(WheelOfFortuneRules, APickGoesToTheFirstPieceWhoseRunningSumReachesIt) {
  const std::vector<float> weights{10, 0, 30};
  const std::pair<float, int> kCases[] = {{0, 0}, {10, 0}, {10.5f, 2}, {40, 2}, {40.5f, -1}};
  for (const auto& [weight, index] : kCases) EXPECT_EQ(FindIndexByWeight(weights, weight), index) << weight;
  EXPECT_EQ(FindIndexByWeight(std::vector<float>{0, 0}, 0), -1);
}

// Eight pieces span 45 degrees each. The offset is added before dividing and rounding down: 22.4 -
// 22.5 falls just below 0 and wraps to piece 7. Likewise -200 becomes 160, which lies in piece 3.
// Zero pieces answer 0.
TEST(WheelOfFortuneRules, ThePieceFromRestChangesAtEachWholePieceOrEachBoundary) {
  struct Case {
    float angle;
    float offset;
    int part;
  };
  const Case kCases[] = {{0, 0, 0},      {44.9f, 0, 0},      {45, 0, 1},         {-1, 0, 7},  {360 + 91, 0, 2},
                         {0, -22.5f, 7}, {22.4f, -22.5f, 7}, {22.6f, -22.5f, 0}, {-200, 0, 3}};
  for (const Case& c : kCases) EXPECT_EQ(PartIndexFromTop(c.angle, c.offset, 8), c.part) << c.angle << " " << c.offset;
  EXPECT_EQ(PartIndexFromTop(123, 0, 0), 0);
}

}  // namespace
}  // namespace brim
