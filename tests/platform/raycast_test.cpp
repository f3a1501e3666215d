/*
 * Places named boxes in a scene and casts rays at them. AddBox builds a node with a collider, and
 * Hit reduces a raycast to the name of the node it struck, so that a test compares plain words. No
 * frame is stepped in between: moves, deactivation and destruction must count for the very next
 * ray.
 */
#include "platform/physics/box_collider.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

class RaycastTest : public EngineTest {
 protected:
  Node& AddBox(std::string name, Vec3 position, Vec3 size = Vec3(1), Layer layer = 1) {
    Node& node = root().AddChild(std::move(name)).SetPosition(position).SetLayer(layer);
    node.Add<BoxCollider>(size);
    return node;
  }
  static std::string Hit(Vec3 origin, Vec3 direction, LayerMask layers = MaskOf(1)) {
    const auto hit = Raycast(origin, direction, layers);
    return hit ? hit->node->name() : "nothing";
  }
};

TEST_F(RaycastTest, FindsTheNearestLiveBoxAheadOnItsLayers) {
  AddBox("behind", {0, 0, -3});
  AddBox("far", {0, 0, 9});
  Node& near = AddBox("near", {0, 0, 5});
  AddBox("other layer", {0, 0, 2}, Vec3(1), 2);

  EXPECT_EQ(Hit(Vec3(0), kForward), "near");
  EXPECT_EQ(Hit(Vec3(0), kForward, kAllLayers), "other layer");
  // A box of size 1 reaches 0.5 to each side, so a ray at x = 0.6 passes it.
  EXPECT_EQ(Hit({0.6f, 0, 0}, kForward), "nothing");
  near.SetActive(false);
  EXPECT_EQ(Hit(Vec3(0), kForward), "far");
  root().Find("far")->Destroy();
  EXPECT_EQ(Hit(Vec3(0), kForward), "nothing");
}

TEST_F(RaycastTest, AFlatBoxTurnsAndScalesWithItsNode) {
  // Scaled, the mat is 8 by 2 with no thickness; the quarter turn then puts the long side on z,
  // giving x within 1 and z within 4 of the centre.
  Node& mat = AddBox("mat", Vec3(0), {4, 0, 1}).SetScale(2).SetEuler({0, 90, 0});
  // The direction has length 5 and is not normalised. It meets y = 0 after one whole length, at z
  // = 0.5 + 3 = 3.5, and the distance is still in world units: 5, not 1.
  const auto hit = Raycast({0, 4, 0.5f}, {0, -4, 3}, kAllLayers);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5, 1e-4);
  EXPECT_NEAR(hit->point.z, 3.5f, 1e-4);
  EXPECT_EQ(Hit({1.5f, 4, 0}, -kUp), "nothing");

  // A scale of zero cannot be inverted to bring the ray into the box's space; the cast must report
  // a miss.
  mat.SetScale(0);
  EXPECT_EQ(Hit({0, 4, 0}, -kUp), "nothing");
}

}  // namespace
}  // namespace brim
