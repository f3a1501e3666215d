/*
 * Passes the pointer's presses and releases on as touch events while no lock is held, and adds a
 * swipe when a stroke was fast and long enough. The readings go through the same counter.
 */
#include "core/input/input_service.h"

#include <algorithm>
#include <cmath>

#include "core/common/common_types.h"
#include "core/container/logger_service.h"
#include "core/events/event_service.h"
#include "core/events/input_events.h"
#include "platform/input/pointer.h"
#include "platform/ui/hit_test.h"

namespace brim {

void InputService::Init() {
  subscriptions_ += Pointer::Instance().pressed.Subscribe([this](Vec2 position) { OnTouchDown(position); });
  subscriptions_ += Pointer::Instance().released.Subscribe([this](Vec2 position) { OnTouchUp(position); });
}

void InputService::Disable() {
  // Read before the counter rises: the first lock stores the live position, and a nested one
  // stores the frozen position again.
  position_when_locked_ = GetTouchPosition();
  if (enable_counter_++ == 0) LoggerService::Instance()->PrintLog("Inputs disabled.");
}

void InputService::Enable() {
  // Stops at 0, since a surplus Enable would otherwise leave -1, which IsEnable takes for locked.
  enable_counter_ = std::max(0, enable_counter_ - 1);
  if (IsEnable()) LoggerService::Instance()->PrintLog("Inputs enabled.");
}

Vec2 InputService::GetTouchPosition() const {
  return IsEnable() ? Pointer::Instance().position() : position_when_locked_;
}
Vec2 InputService::GetTouchDelta() const { return IsEnable() ? Pointer::Instance().delta() : Vec2(0); }
bool InputService::IsTouching() const { return IsEnable() && Pointer::Instance().held(); }
bool InputService::IsTouchDown() const { return IsEnable() && Pointer::Instance().went_down(); }
bool InputService::IsTouchUp() const { return IsEnable() && Pointer::Instance().went_up(); }
bool InputService::IsTouchOnGUI() const { return IsOverInterface(GetTouchPosition()); }

void InputService::OnTouchDown(Vec2 position) {
  if (!IsEnable()) return;
  touch_start_time_ = Clock::Instance().now();
  touch_start_position_ = position;
  events::Publish(TouchDownEvent{IsTouchOnGUI(), position});
}

void InputService::OnTouchUp(Vec2 position) {
  if (!IsEnable()) return;
  // Read before the swipe goes out, so what its handlers do to the interface cannot change the
  // answer.
  const bool is_touch_on_gui = IsTouchOnGUI();
  const Vec2 delta = touch_start_position_ - position;
  const bool is_quick = Clock::Instance().now() - touch_start_time_ <= CommonTypes::INPUT_SWIPE_TIME_THRESHOLD;
  if (is_quick && glm::length(delta) >= CommonTypes::INPUT_SWIPE_MIN_DISTANCE) {
    // A stroke from (0, 0) to (0, 100) has delta (0, -100) and angle 180. Writing 0 - x keeps the
    // zero positive; a plain minus would turn that into -180.
    events::Publish(SwipeEvent{glm::degrees(std::atan2(0 - delta.x, delta.y)), delta});
  }
  events::Publish(TouchUpEvent{is_touch_on_gui, position});
}

}  // namespace brim
