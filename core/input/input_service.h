// Turns the finger into the game's touch events and readings, behind a lock that nests. While it is locked no event
// is published, no touch is seen and the position stays where it was. The interface's own buttons are not affected.
#pragma once

#include "core/container/dependency_container.h"
#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace brim {

class InputService : public Service<InputService> {
 public:
  void Init() override;

  void Disable();
  void Enable();
  // Drops every lock.
  void ForceEnable() { enable_counter_ = 0; }
  bool IsEnable() const { return enable_counter_ == 0; }

  // In screen pixels.
  Vec2 GetTouchPosition() const;
  Vec2 GetTouchDelta() const;
  bool IsTouching() const;
  // In this frame.
  bool IsTouchDown() const;
  bool IsTouchUp() const;
  bool IsTouchOnGUI() const;

 private:
  void OnTouchDown(Vec2 position);
  void OnTouchUp(Vec2 position);

  int enable_counter_ = 0;
  double touch_start_time_ = 0;
  Vec2 touch_start_position_;
  Vec2 position_when_locked_;
  Subscriptions subscriptions_;
};

}  // namespace brim
