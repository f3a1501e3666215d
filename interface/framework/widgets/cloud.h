// A cloud that picks its own shape, size and speed, and drifts across its parent to the right for ever.
#pragma once

#include "interface/framework/kit/decor.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace brim {

class Image;

class Cloud : public Component {
 public:
  // In canvas units per second.
  static constexpr Vec2 kSpeedRange{10, 20};
  // It comes back on the left when it is this far to the right.
  static constexpr float kWrapX = 1400;

  // Gives its node a size and an image.
  explicit Cloud(Vec2 speed_range = kSpeedRange);

  Image& image() const { return cloud_image_; }
  // As scenery, it slows to a stop while the screen is left alone, as the kit's idle motions do.
  Cloud& SetRestsWhenLeftAlone() {
    rests_ = true;
    return *this;
  }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Image& cloud_image_;
  Vec2 cloud_speed_range_;
  float cloud_speed_ = 0;
  bool rests_ = false;
  kit::Liveliness liveliness_;
};

}  // namespace brim
