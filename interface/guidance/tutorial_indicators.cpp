/*
 * Drives a pointer's life: CreateIndicator builds and reveals it, OnLateUpdate pins it to its
 * anchor again each frame, and Kill fades it out and destroys its node. Showing, hiding and
 * killing share one tween id, so a new fade replaces the one before.
 */
#include "interface/guidance/tutorial_indicators.h"

#include "core/camera/camera_manager.h"
#include "core/events/event_service.h"
#include "core/settings/tutorial_blueprint.h"
#include "interface/guidance/guidance_places.h"
#include "interface/guidance/tutorial_indicator_layouts.h"
#include "level/holder/holder_events.h"
#include "platform/animation/animator.h"
#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"
#include "platform/tween/tween.h"

namespace brim {

void BaseIndicatorComponent::UpdateVisualState(bool visual_state, float start_delay) {
  tween::Kill(*this);
  tween::Sequence(*this)
      .Append(tween::Fade(canvas_group_, visual_state ? 1.0f : 0.0f, kFadeSeconds))
      .SetDelay(start_delay)
      .OnStart([this, visual_state] { OnVisualStateUpdateStarted(visual_state); })
      .OnComplete([this, visual_state] { OnVisualStateUpdateCompleted(visual_state); })
      .SetId(*this);
}

void BaseIndicatorComponent::Kill() {
  // A second call must return before the tween is killed, or it would start the fade over and put
  // off the removal.
  if (std::exchange(is_killed_, true)) return;
  tween::Kill(*this);
  // With the 0.1 s delay that the layouts pass, the node goes 0.35 s after the call: 0.25 s of
  // fade, then 0.1 s unseen.
  tween::Sequence(*this)
      .Append(tween::Fade(whole_, 0, kFadeSeconds))
      .AppendInterval(destroy_delay_)
      .OnComplete([this] { node().Destroy(); })
      .SetId(*this);
}

void BaseIndicatorComponent::OnDestroy() { tween::Kill(*this); }

void BaseIndicatorComponent::OnLateUpdate() {
  const Camera* camera = CameraManager::Instance()->GetMainCamera();
  if (!camera) return;
  const Vec2 point = camera->WorldToCanvas(in_play_area_ ? AreaToWorld(anchor_) : anchor_);
  node().SetPosition(point.x, point.y);
}

void HandIndicatorComponent::Init() {
  subscriptions_ += events::Subscribe<HolderMoveStartedEvent>([this](const auto&) {
    FadeText(1);
    UpdateVisualState(false, 0);
  });
  subscriptions_ += events::Subscribe<HolderMoveCompletedEvent>([this](const auto&) {
    FadeText(0);
    UpdateVisualState(true, 0);
  });
}

void HandIndicatorComponent::FadeText(float alpha) {
  // The hint has its own id: UpdateVisualState runs right after this and kills the fade under the
  // component's id, which must not stop the hint's.
  const TweenId id(*this, "Text");
  tween::Kill(id);
  tween::Fade(text_canvas_group_, alpha, kFadeSeconds).SetId(id);
}

void HandIndicatorComponent::OnVisualStateUpdateStarted(bool visual_state) {
  animator_.SetEnabled(visual_state);
  if (visual_state) animator_.Play(kHandRootState);
}

void HandIndicatorComponent::OnDestroy() {
  tween::Kill(TweenId(*this, "Text"));
  subscriptions_.Clear();
  BaseIndicatorComponent::OnDestroy();
}

BaseIndicatorComponent& CreateIndicator(const TutorialIndicatorData& data) {
  BaseIndicatorComponent& indicator = BuildIndicator(data);
  // Placed and turned while still at alpha zero, so the pointer isn't revealed in its template
  // pose.
  indicator.SetAnchor(data.position, data.in_play_area);
  indicator.node().SetEuler(data.euler_angles).SetScale(data.scale);
  indicator.Init();
  indicator.PlayRevealAnimation(data.start_delay);
  return indicator;
}

}  // namespace brim
