// How a reward screen comes and goes, in real time: the panel slides in, then its contents grow and the rays turn.
#pragma once

#include "platform/tween/tween.h"
#include "shop/rewards/reward_stage.h"

namespace brim {

// A show or hide that is started while another runs is dropped, and its `on_end` with it. Run them on a component that
// stays active to their end.
class AdRewardTransition {
 public:
  // Puts the parts away. The background fades in to the alpha it has now.
  explicit AdRewardTransition(RewardTransitionParts parts, float animation_duration = 0.3f);

  bool InTransition() const { return in_transition_; }
  // Two steps; the contents take touches from the end on.
  Routine Show(Action on_end = {});
  // One step.
  Routine Hide(Action on_end = {});

 private:
  void Slide(const Node& from, const Node& to, Ease ease) const;
  void SetTouchable(bool touchable) const;
  void PutAway() const;

  RewardTransitionParts parts_;
  float start_alpha_;
  float animation_duration_;
  bool in_transition_ = false;
  Tween turn_;
};

}  // namespace brim
