// Events of the finger, in screen pixels. None is published while input is locked.
#pragma once

#include "platform/base/math.h"

namespace brim {

struct TouchDownEvent {
  bool is_touch_on_gui = false;
  Vec2 screen_position;
};

struct TouchUpEvent {
  bool is_touch_on_gui = false;
  Vec2 screen_position;
};

// A quick, long stroke; comes just before its TouchUpEvent.
struct SwipeEvent {
  // Degrees from the screen's up direction to `delta`, counter-clockwise.
  float angle = 0;
  // The stroke's start minus its end.
  Vec2 delta;
};

}  // namespace brim
