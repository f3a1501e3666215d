// What the interface has under a point of the screen: graphics that take touches, topmost first, less what groups
// and masks let through. Screen points are pixels, y up.
#pragma once

#include "platform/draw/visual.h"

namespace brim {

// Makes its node's rectangle take touches without drawing anything.
class HitArea : public Drawable {
 public:
  HitArea() { SetRaycastTarget(); }
  void Paint(Painter&) const override {}
};

// The node of the topmost graphic that takes a touch there, or none.
Node* HitTest(Vec2 screen_point);
inline bool IsOverInterface(Vec2 screen_point) { return HitTest(screen_point) != nullptr; }

// Between a node's own space and the screen, through its canvas or, for one in the world, the camera that shows it.
Vec2 NodeToScreen(const Node& node, Vec2 local_point);
Vec2 ScreenToNode(const Node& node, Vec2 screen_point);

}  // namespace brim
