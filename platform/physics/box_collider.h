// Boxes that rays can hit. A collider counts while it is active and enabled, on its node's layer, and moves, turns and
// scales with its node.
#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace brim {

class BoxCollider final : public Component {
 public:
  // In the node's own space. A box may be flat on one axis.
  explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0)) : box_{center, size} {}

  Vec3 size() const { return box_.size; }
  Vec3 center() const { return box_.center; }
  void SetSize(Vec3 size) { box_.size = size; }
  void SetCenter(Vec3 center) { box_.center = center; }

  // How far along the ray, in lengths of `direction`, it enters the box; none for a ray that begins inside.
  std::optional<float> Intersect(Vec3 origin, Vec3 direction) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Bounds box_;
};

struct RayHit {
  // The collider's node: ask it for its tag or its components.
  Node* node;
  Vec3 point;
  float distance;
};

// The nearest collider on one of `layers`, however far. Allocates nothing.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, LayerMask layers);

}  // namespace brim
