// The base of every component that has a say in the picture. Derive from Drawable to draw something new.
#pragma once

#include <cstdint>

#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace brim {

class Painter;

class Visual : public Component {
 public:
  enum class Role : std::uint8_t { Camera, Canvas, Group, Mask, Drawable };

  Role role() const { return role_; }

 protected:
  explicit Visual(Role role) : role_(role) { MarkVisual(); }

 private:
  Role role_;
};

// Under a Canvas, drawables are drawn in hierarchy order. Anywhere else they are in the world, drawn by the cameras
// that see their layer: opaque meshes first, then the rest by sorting order and from far to near.
class Drawable : public Visual {
 public:
  // Called for every picture while active and enabled. It must not change the scene.
  virtual void Paint(Painter& painter) const = 0;

  int sorting_order() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  // In the world: not hidden by meshes that stand in front.
  bool on_top() const { return on_top_; }
  void SetOnTop(bool on_top = true) { on_top_ = on_top; }
  // Whether the node's rectangle takes touches. Off until asked for.
  bool raycast_target() const { return raycast_target_; }
  void SetRaycastTarget(bool target = true) { raycast_target_ = target; }

 protected:
  Drawable() : Visual(Role::Drawable) {}

 private:
  int sorting_order_ = 0;
  bool on_top_ = false;
  bool raycast_target_ = false;
};

}  // namespace brim
