/*
 * Shows how far the player is towards the next feature and animates the step just won.
 * UpdateContent draws the state before the step and starts a delayed tween of the bar; when that
 * ends, OnStepShown changes the label and, on the last step, celebrates. All these tweens share
 * one id, by which Close and a fresh UpdateContent stop whatever is still running.
 */
#include "interface/win/feature_progress_panel.h"

#include <fmt/format.h>

#include "core/common/common_types.h"
#include "core/player/player_service.h"
#include "core/settings/settings_service.h"
#include "core/sound/feedback.h"
#include "interface/framework/kit/decor.h"
#include "level/effects/effect_looks.h"
#include "platform/particles/particle_image.h"

namespace brim {
namespace {

constexpr int kTweenId = CommonTypes::TWEEN_FEATURE_PROGRESS;
constexpr float kStepDelaySeconds = 1;
constexpr float kStepSeconds = 0.5f;
constexpr float kPunchDelaySeconds = 0.1f;

ParticleStyle StarBurst() {
  return {.sprite = Sprite("fx/star"),
          .colors = looks::Rainbow(),
          .burst = 18,
          .life = {0.5f, 0.9f},
          .speed = {500, 1000},
          .drag = 4,
          .size = {36, 64},
          .spin = {90, 300}};
}

}  // namespace

UIFeatureProgressPanel::Parts UIFeatureProgressPanel::Build(Node& card) {
  Node& face = kit::AddCard(card, Tone::Frame, kSize).face();
  kit::AddLabel(face, "Next feature", theme::kNumber.Sized(50), {-105, 52});
  kit::ProgressBar& bar = kit::AddProgressBar(face, {570, 84}, Tone::Go, {-105, -34});

  Node& socket = kit::AddWell(face, {176, 176}, theme::kCream, {310, 0}).node();
  // The icon's offset and rotation go on the image and its scale on this parent, so the punch can
  // scale the parent without touching the other two.
  Node& scale_parent = kit::AddNode(socket, "Object", {});
  Image& image = kit::AddIcon(scale_parent, Sprite(), 144);
  return {scale_parent, image, bar, socket.AddChild("Burst").Add<ParticleImage>(StarBurst())};
}

void UIFeatureProgressPanel::Open(const FeatureBlueprint& feature_blueprint) {
  UpdateContent(feature_blueprint);
  Open(false);
}

// Killing the tweens first keeps a pending step from playing its sound or burst on a closed panel.
void UIFeatureProgressPanel::Close(bool with_animation) {
  tween::Kill(kTweenId);
  parts_.complete_particle.StopAndClear();
  UIPanel::Close(with_animation);
}

void UIFeatureProgressPanel::UpdateContent(const FeatureBlueprint& feature) {
  tween::Kill(kTweenId);
  const int won_level = PlayerService::Instance()->GetLevel() - 1;
  const auto* previous = SettingsService::Instance()->GetFlowBlueprint().GetPreviousFeatureBlueprint(won_level);
  const int base = previous ? previous->target_experience : 0;
  // Progress counts from the previous feature's target. With that at 10, this feature's at 15 and
  // 12 levels won, the bar starts at 2/5 and moves to 3/5. The feature's target must lie above the
  // base, as share divides by the difference.
  const int current = won_level - base;
  const int target = feature.target_experience - base;

  parts_.object_image.SetSprite(feature.icon);
  parts_.object_image.node().SetPosition(feature.position_offset).SetEuler(feature.local_euler_angles);
  parts_.object_scale_parent.SetScale(feature.size_multiplier);

  kit::ProgressBar& bar = parts_.progress_slider;
  const auto share = [target](int steps) { return static_cast<float>(steps) / static_cast<float>(target); };
  bar.SetValue(share(current));
  // The scale is reset because a punch killed halfway may have left the label enlarged.
  bar.label().SetText(fmt::format("{0}/{1}", current, target)).node().SetScale(1);

  tween::Float(bar, share(current), share(current + 1), kStepSeconds, [&bar](float value) { bar.SetValue(value); })
      .SetId(kTweenId)
      .SetDelay(kStepDelaySeconds)
      .OnStart([] { PlayFeedback(CommonTypes::SFX_FEATURE_PROGRESS); })
      .OnComplete([this, current, target] { OnStepShown(current + 1, target); });
}

void UIFeatureProgressPanel::OnStepShown(int next, int target) {
  Text& text = parts_.progress_slider.label();
  text.SetText(next < target ? fmt::format("{0}/{1}", next, target) : "<size=60>COMPLETED</size>");

  const Tween punches = tween::Sequence(*this).SetId(kTweenId).SetDelay(kPunchDelaySeconds);
  punches.Append(tween::PunchScale(text.node(), Vec3(0.2f), 0.25f, 1));
  // Before the last step only the label is punched.
  if (next < target) return;
  // Joined, so the icon is punched together with the label. The burst and sound wait for the punch
  // to start, so a Close during the delay of 0.1 seconds cancels them as well.
  punches.Join(tween::PunchScale(parts_.object_scale_parent, Vec3(0.4f), 0.5f, 1).OnStart([this] {
    parts_.complete_particle.Play();
    PlayFeedback(CommonTypes::SFX_FEATURE_COMPLETED);
  }));
}

}  // namespace brim
