/*
 * Builds a broom from simple shapes and moves it across the board with a single tween sequence.
 * The outer node carries position, scale and lean, while the child model swings on its own, so the
 * two motions do not disturb each other. LivesCleanupEffect starts the sweep and times its events
 * by the same two public constants, not by the broom's position.
 */
#include "level/board/broom.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "platform/draw/shapes.h"

namespace brim {
namespace {

constexpr float kHeight = 0.9f;
constexpr float kSize = 1.25f;
constexpr float kLeaveSeconds = 0.2f;
// Leaning away from the viewer shows its whole length.
constexpr Vec3 kLean{50, 0, 0};
constexpr float kSwishDegrees = 22;

// It stands on the tips of its bristles.
Mesh BroomMesh() {
  return GeneratedMesh("broom", [](MeshBuilder& m) {
    constexpr Color kStraw = Color::Hex(0xffd04a), kDarkStraw = Color::Hex(0xf0ab2e);
    constexpr Color kBand = Color::Hex(0xff4d5e), kWood = Color::Hex(0xb9743a);
    for (int tuft = -3; tuft <= 3; ++tuft) {
      const float side = static_cast<float>(tuft);
      // The squared term lifts the outer tufts: tuft 3 sits at x 0.375 and y 0.472, turned by 21
      // degrees, while tuft 0 stands upright at y 0.4.
      m.Cone(0.13f, 0.08f, 0.8f, tuft % 2 == 0 ? kStraw : kDarkStraw,
             {.at = {side * 0.125f, 0.4f + side * side * 0.008f, 0}, .turn = {0, 0, side * 7}});
    }
    m.Box({0.74f, 0.22f, 0.3f}, 0.09f, kBand, {.at = {0, 0.8f, 0}});
    m.Cone(0.3f, 0.09f, 0.25f, kStraw, {.at = {0, 1.02f, 0}, .scale = {1, 1, 0.5f}});
    m.Cylinder(0.07f, 1.4f, 0.02f, kWood, {.at = {0, 1.7f, 0}});
    m.Sphere(0.11f, kBand, {.at = {0, 2.4f, 0}});
  });
}

}  // namespace

Broom::Broom() : model_(node().SetEuler(kLean).AddChild("Model")) { model_.Add<MeshRenderer>(BroomMesh()); }

void Broom::Sweep(int first_column, int last_column, int rows) {
  const auto over = [rows](int column) {
    // Half a cell short of the middle row, as its height makes it look farther up the board.
    const float row = static_cast<float>(std::max(rows, 1)) / 2 - 1.25f;
    // Three rows give 1.5 - 1.25 = 0.25 of a cell above the parent; a count of zero or less is
    // treated as one row.
    return Vec3(column * CommonTypes::CELL_SPACING, kHeight, row * CommonTypes::CELL_SPACING);
  };
  // Both ends count, so columns 0 to 4 make 5.
  const int columns = last_column - first_column + 1;

  // A sweep still under way ends first, so that two sequences never drive the same nodes.
  sweep_.Kill();
  node().SetActive(true).SetPosition(over(first_column - 1)).SetScale(0);
  model_.SetEuler({0, 0, -kSwishDegrees});
  // The broom grows in from one column before the first and travels to one past the last. For 5
  // columns that takes 5 * 0.18 = 0.9 seconds, filled exactly by 5 swings; linear easing keeps
  // each column equally long.
  sweep_ = tween::Sequence(*this)
               .Append(tween::MoveLocal(node(), over(first_column), kArriveSeconds).SetEase(Ease::InQuad))
               .Join(tween::Scale(node(), kSize, kArriveSeconds).SetEase(Ease::OutBack))
               .Append(tween::MoveLocal(node(), over(last_column + 1), columns * kColumnSeconds).SetEase(Ease::Linear))
               .Join(tween::RotateLocal(model_, Vec3(0, 0, kSwishDegrees), kColumnSeconds)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(columns, Loop::Yoyo))
               .Append(tween::Scale(node(), 0, kLeaveSeconds).SetEase(Ease::InBack))
               .OnComplete([this] { AnimationEvent_OnAnimationEnd(); });
}

}  // namespace brim
