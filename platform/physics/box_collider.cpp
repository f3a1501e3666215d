/*
 * Keeps a shared list of the enabled colliders, which Raycast walks in full, asking each one on a
 * wanted layer for its entry distance. Intersect moves the ray into the box's own space, so a
 * turned or scaled box is tested as an upright one.
 */
#include "platform/physics/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine.h"

namespace brim {
namespace {

struct LiveColliders {
  std::vector<const BoxCollider*> all;
};

}  // namespace

void BoxCollider::OnEnable() { Engine::Global<LiveColliders>().all.push_back(this); }

void BoxCollider::OnDisable() { std::erase(Engine::Global<LiveColliders>().all, this); }

std::optional<float> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
  const Mat4& world = node().WorldMatrix();
  // A node scaled to nothing on an axis has no inverse, so it is never hit.
  if (glm::determinant(world) == 0) return std::nullopt;
  const Mat4 to_local = glm::inverse(world);
  const Vec3 from(to_local * Vec4(origin, 1));
  // Left unnormalized, so distances found in local space still count in lengths of the world
  // direction.
  const Vec3 along(to_local * Vec4(direction, 0));

  float enter = std::numeric_limits<float>::lowest();
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float to_min = box_.min()[axis] - from[axis];
    const float to_max = box_.max()[axis] - from[axis];
    if (along[axis] == 0) {
      // A ray parallel to this pair of faces misses unless it starts between them; dividing by
      // zero is avoided.
      if (to_min > 0 || to_max < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(to_min / along[axis], to_max / along[axis]));
    leave = std::min(leave, std::max(to_min / along[axis], to_max / along[axis]));
  }
  // With spans of 4 to 6 and 3 to 5, the ray enters at 4 and leaves at 5.
  if (enter < 0 || enter > leave) return std::nullopt;
  return enter;
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, LayerMask layers) {
  direction = Normalized(direction);
  std::optional<RayHit> nearest;
  for (const BoxCollider* collider : Engine::Global<LiveColliders>().all) {
    if (!(layers & MaskOf(collider->node().layer()))) continue;
    const std::optional<float> distance = collider->Intersect(origin, direction);
    // On equal distances the collider enabled earlier wins.
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = RayHit{&collider->node(), origin + direction * *distance, *distance};
    }
  }
  return nearest;
}

}  // namespace brim
