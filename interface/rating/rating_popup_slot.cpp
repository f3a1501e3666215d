/*
 * Rolls a reel forward to a target and keeps that target, not the momentary scroll position, as
 * the state. OnEnable can therefore put an interrupted reel straight where it was bound.
 */
#include "interface/rating/rating_popup_slot.h"

#include <cmath>

#include "platform/base/random.h"
#include "platform/ui/scroll_view.h"

namespace brim {

void RatingPopupSlot::OnEnable() { scroll_rect_.SetNormalizedPosition(current_position_); }

void RatingPopupSlot::Roll(float new_position) {
  if (std::exchange(current_position_, new_position) == new_position) return;
  rolling_.Stop();
  rolling_ = StartRoutine(RollTo(new_position));
}

Routine RatingPopupSlot::RollTo(float target) {
  const float start = scroll_rect_.NormalizedPosition();
  // From 0.98 to 0.48 this is -0.5 + 1 + 1 = 1.5 turns, so the reel never runs backwards.
  const float distance = (start < target ? target - start : target - start + 1) + roll_.min_turn_number;
  const Vec2 offset = roll_.duration_random_offset;
  const float duration = roll_.duration + Random::Instance().Range(offset.x, offset.y);
  for (float time = 0; time < duration; time += Clock::Instance().delta(TimeBase::Real)) {
    const float position = roll_.easing.Evaluate(time / duration) * distance + start;
    // Dropping the whole turns wraps the strip: 1.3 becomes 0.3.
    scroll_rect_.SetNormalizedPosition(position - std::floor(position));
    co_await NextFrame();
  }
  scroll_rect_.SetNormalizedPosition(target);
}

}  // namespace brim
