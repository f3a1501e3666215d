/*
 * Turns queued presses, moves, releases and wheel turns into readings that hold for a frame. The
 * Queue methods append and track the finger as of the queue's end, while Deliver takes from the
 * front and updates the readings, so `finger_` may be ahead of `held_`.
 */
#include "platform/input/pointer.h"

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/time/clock.h"

namespace brim {

Pointer& Pointer::Instance() { return Engine::Global<Pointer>(); }

void Pointer::QueuePress(Vec2 position, int finger) {
  if (finger_) {
    if (finger_ == finger || !multi_touch_) return;
    // The earlier finger is let go at the last known position, so that presses and releases
    // alternate.
    queue_.push_back({Kind::Release, queue_.empty() ? position_ : queue_.back().position});
  }
  finger_ = finger;
  queue_.push_back({Kind::Press, position});
}

void Pointer::QueueMove(Vec2 position, int finger) {
  // With no finger down, the mouse still moves the pointer.
  if (finger_.value_or(0) == finger) queue_.push_back({Kind::Move, position});
}

void Pointer::QueueRelease(Vec2 position, int finger) {
  if (finger_ != finger) return;
  finger_.reset();
  queue_.push_back({Kind::Release, position});
}

void Pointer::QueueWheel(Vec2 position, float notches) { queue_.push_back({Kind::Wheel, position, notches}); }

void Pointer::Deliver() {
  went_down_ = went_up_ = false;
  delta_ = Vec2(0);
  wheel_ = 0;

  auto input = queue_.begin();
  // A press, a move and a release queued together take three frames, one each.
  for (; input != queue_.end() && !went_down_ && !went_up_; ++input) {
    // A drag is followed once a frame, so it gets a frame to reach where it is let go.
    if (input->kind == Kind::Release && delta_ != Vec2(0)) break;
    went_down_ = input->kind == Kind::Press;
    went_up_ = input->kind == Kind::Release;
    delta_ = went_down_ ? Vec2(0) : delta_ + input->position - position_;
    position_ = input->position;
    wheel_ += input->notches;
  }
  queue_.erase(queue_.begin(), input);
  // `held_` is still the last frame's here, so the frame of the release counts too.
  if (went_down_ || held_ || wheel_ != 0) touched_at_ = Clock::Instance().now(TimeBase::Real);

  if (!went_down_ && !went_up_) return;
  held_ = went_down_;
  LogFailures("A touch handler", [this] { (held_ ? pressed : released)(position_); });
}

}  // namespace brim
