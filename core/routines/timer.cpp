/*
 * Counts a duration down frame by frame and raises signals on the way. Begin resets the counters,
 * then Execute calls CountFrame at the end of each unpaused frame until no time is left. A loop
 * works by CountFrame refilling left_duration_, which keeps Execute's condition true.
 */
#include "core/routines/timer.h"

#include <algorithm>

namespace brim {

ATimer& ATimer::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

ATimer& ATimer::SetLoop(int loop_count) {
  loop_count_ = loop_count;
  return *this;
}

ATimer& ATimer::SetSpeed(float speed) {
  speed_ = std::max(0.0f, speed);
  return *this;
}

void DefaultTimer::Begin() {
  is_playing_ = true;
  left_duration_ = duration_;
  left_loop_count_ = loop_count_;
  OnTimerStarted();
}

Routine DefaultTimer::Execute() {
  while (left_duration_ > 0) {
    co_await EndOfFrame();
    if (!is_paused_) CountFrame();
  }
  is_playing_ = false;
  left_duration_ = 0;
  left_loop_count_ = 0;
  OnTimerCompleted();
}

void DefaultTimer::CountFrame() {
  const auto fraction_left = static_cast<float>(left_duration_ / duration_);
  left_duration_ -= speed_ * Clock::Instance().delta(TimeBase::Real);
  OnTimerUpdated(fraction_left);
  if (loop_count_ == 1 || left_duration_ > 0) return;

  // A count of 3 goes to 2, 1 and 0, and so plays three times; a negative count is neither lowered
  // nor 0, so it refills for ever.
  if (left_loop_count_ > 0) --left_loop_count_;
  if (left_loop_count_ == 0) return;
  left_duration_ = duration_;
  OnTimerLoopCompleted();
}

void DefaultTimer::SetPaused(bool paused) {
  if (!is_playing_) return;
  is_paused_ = paused;
  OnTimerPauseStateUpdated(paused);
}

}  // namespace brim
