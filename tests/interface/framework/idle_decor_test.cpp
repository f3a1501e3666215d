/*
 * Puts one of each moving decoration on a canvas and compares snapshots of their poses over time.
 * Two snapshots that differ mean motion, and two that are equal mean rest. Time passes with or
 * without a touch to show what sends the decoration to rest and what wakes it.
 */
#include "interface/framework/kit/kit.h"
#include "interface/framework/widgets/cloud.h"
#include "tests/support/touch_test.h"

namespace brim {
namespace {

class IdleDecorTest : public TouchTest {
 protected:
  // Where all the decoration stands now, in one value to compare.
  std::vector<float> Poses() const {
    std::vector<float> poses;
    for (const Node* node : {&pulse_, &bob_, &sunburst_, &scenery_}) {
      const Mat4 transform = node->WorldMatrix();
      // The matrix holds its 16 floats in a row, so this pointer range copies all of it.
      poses.insert(poses.end(), &transform[0][0], &transform[0][0] + 16);
    }
    for (const Node* glint : sparkles_.children()) poses.push_back(glint->scale().x);
    return poses;
  }

  Node& pulse_ = kit::AddNode(canvas_, "Pulse", Vec2(100), {-300, 300}).Add<kit::Pulse>().node();
  Node& bob_ = kit::AddNode(canvas_, "Bob", Vec2(100), {300, 300}).Add<kit::Bob>().node();
  Node& sunburst_ = kit::AddSunburst(canvas_, 300).node();
  Node& sparkles_ = kit::AddSparkles(canvas_, Vec2(300));
  // This cloud is told to rest; the race cloud below is not, and is left out of Poses() because it
  // would never settle.
  Node& scenery_ = kit::AddNode(canvas_, "Scenery", {}, {0, -400}).Add<Cloud>().SetRestsWhenLeftAlone().node();
  // The solo race's clouds are part of its screen, not decoration.
  Node& race_cloud_ = kit::AddNode(canvas_, "RaceCloud", {}, {0, -700}).Add<Cloud>().node();
};

TEST_F(IdleDecorTest, LeftAloneItComesToRestInItsRestPosesUntilATouch) {
  // Read before the first frame, while the node is still where it was placed.
  const Vec3 bob_home = bob_.position();
  RunFor(1);
  const std::vector<float> lively = Poses();
  RunFor(0.5);
  EXPECT_NE(Poses(), lively);

  // The three extra seconds give the motions time to run out after the idle limit.
  RunFor(kit::kIdleRestSeconds + 3);
  const std::vector<float> rested = Poses();
  EXPECT_EQ(pulse_.scale(), Vec3(1));
  EXPECT_NEAR(glm::distance(bob_.position(), bob_home), 0, 1e-3f);
  for (const Node* glint : sparkles_.children()) EXPECT_EQ(glint->scale(), Vec3(0));
  const float race_cloud_x = race_cloud_.position().x;
  RunFor(5);
  EXPECT_EQ(Poses(), rested);
  EXPECT_GT(race_cloud_.position().x, race_cloud_x);

  Tap({0, 0});
  RunFor(0.5);
  EXPECT_NE(pulse_.scale(), Vec3(1));
  EXPECT_NE(Poses(), rested);
  const std::vector<float> woken = Poses();
  // With the half second before, this ends 1.5 seconds short of a full idle period since the tap.
  RunFor(kit::kIdleRestSeconds - 2);
  EXPECT_NE(Poses(), woken);
}

TEST_F(IdleDecorTest, AHeldFingerKeepsItMoving) {
  // One press with no movement or release after it: holding alone must count as activity.
  Press({0, 0});
  RunFor(kit::kIdleRestSeconds + 3);
  const std::vector<float> held = Poses();
  RunFor(0.5);
  EXPECT_NE(Poses(), held);
}

}  // namespace
}  // namespace brim
