// The line on the ground from the dragged stack to where it would land.
#pragma once

#include "platform/draw/visual.h"

namespace brim {

// Runs along its node's y, so the node is laid flat.
class AimLine : public Drawable {
 public:
  // Green or red.
  void SetValid(bool is_valid) { is_valid_ = is_valid; }
  bool is_valid() const { return is_valid_; }
  // The line stops at the edge of a cell whose centre is there.
  void PointAt(Vec3 world_point) { reach_ = node().ToLocal(world_point).y; }
  void PointAtNothing() { reach_ = 0; }

  void Paint(Painter& painter) const override;

 private:
  bool is_valid_ = true;
  float reach_ = 0;
};

}  // namespace brim
