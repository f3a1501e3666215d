/*
 * Plays an overlay's transitions as two tweens side by side, a fade of the canvas group and a bump
 * in the scale of the contents. Each transition first kills the tweens of the one before.
 */
#include "interface/framework/overlay/overlay_ui_animation.h"

#include "interface/framework/overlay/overlay_ui_extensions.h"

namespace brim {
namespace {

constexpr float kFadeDuration = 0.1f;
constexpr float kFadeDelayOnHideDuration = 0.2f;
constexpr float kBumpDuration = 0.25f;
constexpr float kBumpStartScale = 0.75f;
constexpr float kBumpOvershoot = 3;

}  // namespace

// Goes through the virtual Hide, so a subclass that animates Hide and Show gets suspending and
// resuming as well.
void OverlayUIAnimationBase::SuspendToBackground(Action on_completed, bool can_stay_visible) {
  can_stay_visible ? on_completed() : Hide(std::move(on_completed), false);
}

void OverlayUIAnimationBase::ResumeToForeground(Action on_completed, bool can_stay_visible) {
  can_stay_visible ? on_completed() : Show(std::move(on_completed));
}

void OverlayUIAnimationBump::Init() {
  fade_.Kill();
  bump_.Kill();
}

void OverlayUIAnimationBump::Show(Action on_completed) {
  Init();
  // The fade ends after 0.1 s and the bump after 0.25 s, so the screen takes presses before
  // `on_completed` runs.
  fade_ = FadeToVisibleState(references_.canvas_group, true, kFadeDuration);
  PlayHolderBumpAnimation(true, kBumpDuration, std::move(on_completed));
}

void OverlayUIAnimationBump::Hide(Action on_completed, bool immediately) {
  Init();
  // The fade waits 0.2 s so that the shrinking can be seen.
  fade_ =
      FadeToVisibleState(references_.canvas_group, false, immediately ? 0 : kFadeDuration, kFadeDelayOnHideDuration);
  PlayHolderBumpAnimation(false, immediately ? 0 : kBumpDuration, std::move(on_completed));
}

void OverlayUIAnimationBump::PlayHolderBumpAnimation(bool visible, float seconds, Action on_completed) {
  // The scale is set outright, so a transition that cuts into another starts from a known size.
  Node& holder = references_.contents_holder.SetScale(visible ? kBumpStartScale : 1);
  bump_ = tween::Scale(holder, visible ? 1 : kBumpStartScale, seconds)
              .SetEase(visible ? Ease::OutBack : Ease::InBack, kBumpOvershoot)
              .OnComplete(std::move(on_completed));
}

}  // namespace brim
