// What a component inherits, beside Component, to hear the pointer. An event starts at the topmost graphic under the
// pointer and climbs to the first node with an enabled handler of its kind; every such handler on that node hears it.
#pragma once

#include "platform/base/math.h"

namespace brim {

// In screen pixels, y up.
struct PointerEvent {
  Vec2 position;
  // Since the last frame.
  Vec2 delta;
  Vec2 press_position;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Wherever the pointer is lifted, and also when a drag handler further up takes the touch over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the pointer was lifted over the node it was pressed on.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

// Heard by every node from the graphic up, while the pointer is held, wherever the touch began. A lift is an exit.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

// A touch becomes a drag once it has moved a little; it is then no click any more.
class DragHandler {
 public:
  // At the press, which may or may not turn into a drag.
  virtual void OnMayDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  // In each frame in which the pointer moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(float notches) = 0;

 protected:
  ~ScrollHandler() = default;
};

}  // namespace brim
