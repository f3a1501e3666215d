#include "platform/desktop/edge_choice.h"

#include <gtest/gtest.h>

namespace brim {
namespace {

using Duration = EdgeChoice::Duration;

constexpr Duration kSlow = EdgeChoice::kBudget * 1.5, kQuick = EdgeChoice::kBudget * 0.25;

// Draws `count` pictures as the window does, smooth or rough as it chooses, each taking `total` smooth, of which
// `drawing` is the drawing. Rough drawing takes two thirds as long.
void Draw(EdgeChoice& edges, int count, Duration total, Duration drawing) {
  for (int picture = 0; picture < count; ++picture) {
    const bool smooth = edges.Smooth(/*resting=*/false);
    edges.Took(smooth ? total : total - drawing / 3, smooth ? drawing : drawing * 2 / 3, smooth);
  }
}

TEST(EdgeChoiceTest, SlowPicturesTurnRoughAndQuickOnesSmoothAgain) {
  EdgeChoice edges;
  Draw(edges, EdgeChoice::kMostStrain - 1, kSlow, kSlow);
  EXPECT_TRUE(edges.Smooth(false));
  Draw(edges, 1, kSlow, kSlow);
  EXPECT_FALSE(edges.Smooth(false));
  EXPECT_TRUE(edges.Smooth(/*resting=*/true));

  // Rough pictures that would still be slow smooth keep it rough; once they would be quick, it is smooth again.
  Draw(edges, 100, kSlow, kSlow);
  EXPECT_FALSE(edges.Smooth(false));
  Draw(edges, EdgeChoice::kMostStrain - 1, kQuick, kQuick);
  EXPECT_FALSE(edges.Smooth(false)) << "one quick picture does not undo a strain";
  Draw(edges, 1, kQuick, kQuick);
  EXPECT_TRUE(edges.Smooth(false));
}

TEST(EdgeChoiceTest, ARoughPictureCountsItsDrawingAsSmoothDrawingWouldTakeAndItsShowingAsItIs) {
  const Duration showing = EdgeChoice::kBudget * 0.35;
  // Rough drawing that would be quick enough smooth, and that would not.
  const Duration quick_enough = EdgeChoice::kBudget * 0.4, too_slow = EdgeChoice::kBudget * 0.5;
  EdgeChoice edges;
  Draw(edges, EdgeChoice::kMostStrain, kSlow, kSlow);
  ASSERT_FALSE(edges.Smooth(false));
  for (int picture = 0; picture < 100; ++picture) edges.Took(showing + quick_enough, quick_enough, false);
  EXPECT_TRUE(edges.Smooth(false));
  for (int picture = 0; picture < 100; ++picture) edges.Took(showing + too_slow, too_slow, false);
  EXPECT_FALSE(edges.Smooth(false));

  edges.Reset();
  EXPECT_TRUE(edges.Smooth(false));
}

}  // namespace
}  // namespace brim
