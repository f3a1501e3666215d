/*
 * Presents a newly unlocked power-up and hands over one of it when the screen closes. Setup must
 * come before Show, which marks a gift as owed; Hide settles the debt whether the player or a
 * change of game state closed the screen. The title gleams only while the screen's visual state is
 * on.
 */
#include "interface/powerups/ui_power_up_announce_panel.h"

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/player/owed_rewards.h"
#include "core/settings/power_up_blueprint.h"
#include "platform/base/log.h"
#include "platform/draw/image.h"
#include "platform/draw/text.h"

namespace brim {
namespace {

constexpr float kPunch = 0.04f;
// As long as the sweep of light in StartGleam, so both halves of the loop end together.
constexpr float kPunchSeconds = 0.75f;

}  // namespace

UIPowerUpAnnouncePanel::UIPowerUpAnnouncePanel()
    : OverlayUIScreenBase({.dim = OverlayOptions::kDeepDim}), layout_(BuildPowerUpAnnounceLayout(*this)) {}

void UIPowerUpAnnouncePanel::Init() {
  OverlayUIScreenBase::Init();
  Keep(events::Subscribe<GameStateUpdatedEvent>([this](const auto&) {
    if (IsVisible()) Hide({}, /*immediately=*/true);
  }));
}

void UIPowerUpAnnouncePanel::Setup(const PowerUpBlueprint& blueprint) {
  power_up_blueprint_ = &blueprint;
  layout_.icon_image.SetSprite(blueprint.icon);
  layout_.header_text.SetText(blueprint.name);
  layout_.description_text.SetText(blueprint.description);
}

void UIPowerUpAnnouncePanel::Show(Action on_completed) {
  // Without a blueprint the screen still opens, but no gift is owed, and Hide never reaches the
  // blueprint it would need.
  if (!power_up_blueprint_) LogError("[UI] power up announce, call to Setup() is expected");
  OverlayUIScreenBase::Show(std::move(on_completed));
  owes_gift_ = power_up_blueprint_ != nullptr;
}

void UIPowerUpAnnouncePanel::Hide(Action on_completed, bool immediately) {
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
  // Reads the debt and clears it in one step: a second Hide for the same showing, or one without a
  // showing, finds false and gives nothing.
  if (!std::exchange(owes_gift_, false)) return;
  // Given and saved with its press, like every gift.
  OwedRewards::Instance()->Give(
      {{.type = ToRewardType(power_up_blueprint_->type), .amount = 1, .item_type = "onboarding"}});
}

void UIPowerUpAnnouncePanel::OnVisualStateUpdated(bool state) {
  if (state) {
    StartGleam(*this, layout_.title, kPunch, kPunchSeconds);
  } else {
    StopGleam(*this, layout_.title);
  }
}

}  // namespace brim
