/*
 * Plays the entrance and exit of a reward screen as coroutines that start tweens and wait in real
 * time, so the speed of the game clock does not matter. One flag covers both directions and drops
 * a call that arrives while either runs. Show ends by starting an endless rotation, which Hide
 * kills. Touches are accepted only between the end of a show and the start of the next hide.
 */
#include "shop/rewards/ad_reward_transition.h"

#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "shop/screens/tween_extensions.h"

namespace brim {
namespace {

// One full turn lasts 30 animation steps, which is 9 seconds at the default step of 0.3.
constexpr float kStepsPerTurn = 30;

}  // namespace

AdRewardTransition::AdRewardTransition(RewardTransitionParts parts, float animation_duration)
    : parts_(std::move(parts)), start_alpha_(parts_.background.alpha()), animation_duration_(animation_duration) {
  // `start_alpha_` was read in the initializer list, so zeroing the alpha here does not lose the
  // value that Show fades to.
  parts_.background.SetAlpha(0).node().SetActive(false);
  parts_.canvas_group.SetAlpha(0);
  SetTouchable(false);
  PutAway();
}

Routine AdRewardTransition::Show(Action on_end) {
  if (in_transition_) co_return;
  in_transition_ = true;
  const float step = animation_duration_;

  // Hide leaves these elements at full scale, so each show has to shrink them again before they
  // can grow.
  for (Node* element : parts_.elements_to_scale) element->SetScale(0);
  Slide(parts_.move_from, parts_.move_to, Ease::OutSine);
  TweenAlpha(parts_.background, 0, start_alpha_, step, Ease::OutSine, /*turn_off_in_end=*/false, /*unscaled=*/true);
  // Both PutAway and the fade of a hide switch this node off, so it must be on again before the
  // contents fade in. Its alpha is still 0 during the slide.
  parts_.canvas_group.node().SetActive(true);
  co_await RealSeconds(step);

  TweenAlpha(parts_.canvas_group, 0, 1, step, Ease::OutSine, /*turn_off_in_end=*/false, /*unscaled=*/true);
  for (Node* element : parts_.elements_to_scale) tween::Scale(*element, 1, step).SetEase(Ease::OutSine).SetRealTime();
  co_await RealSeconds(step);

  turn_.Kill();
  turn_ = tween::RotateLocal(parts_.rotation_part, Vec3(0, 0, 360), kStepsPerTurn * step, Turn::By);
  turn_.SetEase(Ease::Linear).SetLoops(kForever).SetRealTime();
  SetTouchable(true);
  // Cleared before the callback, so that `on_end` may start a hide at once instead of having it
  // dropped.
  in_transition_ = false;
  Invoke(on_end);
}

Routine AdRewardTransition::Hide(Action on_end) {
  if (in_transition_) co_return;
  in_transition_ = true;
  const float step = animation_duration_;

  SetTouchable(false);
  Slide(parts_.move_to, parts_.move_from, Ease::InSine);
  turn_.Kill();
  TweenAlpha(parts_.canvas_group, 1, 0, step, Ease::InSine, /*turn_off_in_end=*/true, /*unscaled=*/true);
  // Waiting for the fade itself means that it cannot switch off the background of a show that `on_end` begins.
  co_await TweenAlpha(parts_.background, start_alpha_, 0, step, Ease::InSine, /*turn_off_in_end=*/true,
                      /*unscaled=*/true);

  // The two fades switch off their own nodes, but the sliding panel is switched off only here.
  PutAway();
  in_transition_ = false;
  Invoke(on_end);
}

void AdRewardTransition::Slide(const Node& from, const Node& to, Ease ease) const {
  parts_.move_part.SetActive(true).SetPosition(from.position());
  tween::MoveLocal(parts_.move_part, to.position(), animation_duration_).SetEase(ease).SetRealTime();
}

void AdRewardTransition::SetTouchable(bool touchable) const {
  parts_.canvas_group.SetInteractable(touchable).SetBlocksRays(touchable);
}

void AdRewardTransition::PutAway() const {
  parts_.move_part.SetActive(false);
  parts_.canvas_group.node().SetActive(false);
}

}  // namespace brim
