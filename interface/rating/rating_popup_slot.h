// The slot-machine reel behind one star. Its strip begins and ends with the same picture, so it can roll round.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace brim {

class ScrollView;

struct ReelRoll {
  Curve easing = Curve::EaseInOut();
  // Real time.
  float duration = 1;
  // The least and the most that are added to it.
  Vec2 duration_random_offset{0, 0};
  int min_turn_number = 1;
};

class RatingPopupSlot : public Component {
 public:
  static constexpr float STAR_POSITION = 0.48f;
  static constexpr float EMPTY_POSITION = 0.98f;

  RatingPopupSlot(ScrollView& scroll_rect, ReelRoll roll) : scroll_rect_(scroll_rect), roll_(std::move(roll)) {}

  // Rolls to the star or to the blank, unless that is where it is bound already.
  void SetState(bool new_state) { Roll(new_state ? STAR_POSITION : EMPTY_POSITION); }
  void Roll(float new_position);

 private:
  // A roll ends when the screen is put away, wherever it had got to.
  void OnEnable() override;
  Routine RollTo(float target);

  ScrollView& scroll_rect_;
  ReelRoll roll_;
  float current_position_ = EMPTY_POSITION;
  RoutineHandle rolling_;
};

}  // namespace brim
