// Spins its node about an axis of its own.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace brim {

class Rotate : public Component {
 public:
  // `speed` is in degrees per second.
  explicit Rotate(float speed, Vec3 axis = kForward) : speed_(speed), axis_(axis) {}

 private:
  void OnUpdate() override;

  float speed_;
  Vec3 axis_;
};

}  // namespace brim
