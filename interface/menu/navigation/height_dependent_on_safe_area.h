// Makes a bar at the top or the bottom of the screen taller by the strip that a notch or a system bar covers there.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class HeightDependentOnSafeArea : public Component {
 public:
  enum class Side { Left, Right, Top, Bottom };

  // The strip counts for at most `max_unsafe_size_normalized` of the screen's height, unless that is negative.
  explicit HeightDependentOnSafeArea(float height = 0, Side side = Side::Bottom,
                                     float max_unsafe_size_normalized = 0.0125f);

  // Does nothing outside a canvas.
  void Refresh();

 private:
  void OnEnable() override { Refresh(); }

  float height_;
  Side side_;
  float max_unsafe_size_normalized_;
};

}  // namespace brim
