// A window onto content that is longer than it: dragged, flung or turned with the wheel, and springing back at the
// ends. It builds its own clipping viewport and content nodes. Give the content a length, or a layout that fits it.
#pragma once

#include "platform/scene/node.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_handlers.h"

namespace brim {

class ScrollView : public Component, public DragHandler, public ScrollHandler {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical);

  // Fills the view's node.
  Node& viewport() const { return viewport_; }
  // Hangs from the viewport's top (left) edge, as wide (tall) as it.
  Node& content() const { return content_; }

  // 0 shows the content's bottom (left) end and 1 its top (right) end. Content that fits stays at the top (left).
  float NormalizedPosition() const;
  // Stops a fling. Works on a disabled view too, which only ignores the player.
  void SetNormalizedPosition(float position);
  // By how much the content is longer than the viewport; 0 when it fits.
  float ScrollRange() const;
  void StopMovement() { velocity_ = 0; }
  Axis axis() const { return axis_; }

  void OnMayDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(float notches) override;

  // With the normalised position, at the end of a frame in which the content moved.
  Signal<float> scrolled;

 protected:
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  // How far the content has been moved from its start.
  float Offset() const;
  void SetOffset(float offset);
  float PointerOffset(const PointerEvent& event) const;
  void Coast(float seconds);

  Axis axis_;
  Node& viewport_;
  Node& content_;
  bool dragging_ = false;
  float grab_ = 0;
  float last_offset_ = 0;
  float velocity_ = 0;
};

}  // namespace brim
