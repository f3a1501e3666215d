/*
 * Fills the announcement screens, plays their sounds and ends their motion. Setup() writes what
 * varies and Show() opens the screen with its sound, except that the hard-level sound already
 * plays in Setup(). The hard-level and feature screens subscribe to game state changes through
 * their shared base and close at once, while the bonus screen does not.
 */
#include "interface/hud/announcements/level_announcements.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/settings/flow_blueprint.h"
#include "core/sound/feedback.h"
#include "interface/framework/kit/basics.h"
#include "interface/hud/level_type_look.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_image.h"

namespace brim {
namespace {

// The reveal's last key is at 0.8, so about 0.95 seconds remain to read the words at rest.
constexpr float kHardLevelSeconds = 1.75f;
constexpr float kShineSeconds = 0.75f;
constexpr float kTitlePunch = 0.1f;

}  // namespace

void AFleetingAnnouncePanel::Init() {
  OverlayUIScreenBase::Init();
  Keep(events::Subscribe<GameStateUpdatedEvent>([this](const auto&) {
    if (IsVisible()) Hide({}, true);
  }));
}

void UIHardLevelAnnouncePanel::Setup(ELevelType level_type) const {
  const bool is_very_hard = level_type == ELevelType::VeryHard;
  if (!is_very_hard && level_type != ELevelType::Hard) return;
  layout_.description_text.SetText(is_very_hard ? "VERY\nHARD LEVEL" : "HARD LEVEL");
  // Only the colour is replaced; each image keeps its alpha, so a glow built at 0.8 stays at 0.8.
  for (Image* glow : layout_.glow_images) glow->SetColor(LookOf(level_type).color.WithAlpha(glow->alpha()));
  PlayFeedback(is_very_hard ? CommonTypes::SFX_VERY_HARD_LEVEL_ANNOUNCE : CommonTypes::SFX_HARD_LEVEL_ANNOUNCE,
               HapticPreset::Failure);
}

void UIHardLevelAnnouncePanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  SetAutoHideAfterTimer(kHardLevelSeconds);
  Play();
}

void UIHardLevelAnnouncePanel::Play() const {
  layout_.particle_image.Play();
  layout_.animator.Play(HardLevelLayout::ANIMATOR_REVEAL);
}

void UIBonusLevelAnnouncePanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  PlayFeedback(CommonTypes::SFX_BONUS_LEVEL_ANNOUNCE);
}

void UIFeaturePanel::Setup(const FeatureBlueprint& feature_blueprint) const {
  layout_.icon_image.SetSprite(feature_blueprint.icon).node().SetScale(feature_blueprint.size_multiplier);
  layout_.name_text.SetText(feature_blueprint.title);
  layout_.description_text.SetText(feature_blueprint.description);
}

void UIFeaturePanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  // Ends the endless loop of an earlier showing before a new one starts.
  tween::Kill(*this);
  Image& title = layout_.title.face_image();
  // Shine and punch run side by side, 0.75 seconds a round. The scale is put back to 1 first,
  // because a killed punch may have stopped part-way.
  tween::Sequence(*this)
      .SetId(*this)
      .Join(tween::Float(title, 0, 1, kShineSeconds, [&title](float location) { title.SetShine(location); }))
      .Join(tween::PunchScale(layout_.title.node().SetScale(1), Vec3(kTitlePunch), kShineSeconds, 1))
      .SetLoops(kForever);
  PlayFeedback(CommonTypes::SFX_FEATURE_ANNOUNCE);
}

void UIFeaturePanel::OnHideCompleted() {
  OverlayUIScreenBase::OnHideCompleted();
  // If the screen is visible again after the base call, the loop belongs to the new showing and
  // has to go on.
  if (!IsVisible()) tween::Kill(*this);
}

}  // namespace brim
