// A chain of interlocking links along a smooth path through a few points.
#pragma once

#include <vector>

#include "platform/draw/mesh.h"

namespace brim {

class Chain final : public Drawable {
 public:
  explicit Chain(float link_length, Material material = {});

  // In the node's own space. Every other link lies across `normal`, and those between along it. With fewer than two
  // points there is no chain.
  void SetPath(const std::vector<Vec3>& points, Vec3 normal = kUp);
  void Clear() { links_.clear(); }
  int link_count() const { return static_cast<int>(links_.size()); }

  void Paint(Painter& painter) const override;

 private:
  float link_length_;
  Material material_;
  Mesh link_;
  std::vector<Mat4> links_;
};

}  // namespace brim
