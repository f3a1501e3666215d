/*
 * Runs one button of the power-up bar, from the press to the redraw. Init binds a blueprint and
 * subscribes to the events that can change the button's look, and each of them leads to
 * UpdateContent. Trigger refuses the press, starts the power-up's coroutine or opens the offer
 * panel, depending on readiness, game state, level and stock. Items are pooled, so OnRecycle has
 * to undo what Init and the tweens set up before the next Init.
 */
#include "interface/powerups/ui_power_up_item.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/events/player_events.h"
#include "core/events/tutorial_events.h"
#include "core/player/player_service.h"
#include "core/routines/coroutine_service.h"
#include "core/settings/tutorial_blueprint.h"
#include "core/sound/feedback.h"
#include "interface/framework/floating_texts/floating_text.h"
#include "interface/framework/kit/buttons.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/powerups/ui_power_up_offer_panel.h"
#include "level/game/game_manager.h"
#include "level/powerups/power_up_catalogue.h"
#include "platform/base/log.h"

namespace brim {
namespace {

using CommonTypes::TWEEN_POWER_UP_HIGHLIGHT;
using CommonTypes::TWEEN_POWER_UP_PUNCH;

constexpr float kPressPunch = 0.2f;
constexpr float kPressSeconds = 0.25f;
constexpr float kHighlightPunch = 0.1f;
constexpr float kHighlightSeconds = 0.5f;
// Two units of the level's world.
constexpr float kRefusalRise = 175;
constexpr float kSpentIconAlpha = 0.55f;

}  // namespace

UIPowerUpItem::UIPowerUpItem() : layout_(BuildPowerUpItemLayout(node())) {
  // Added once for the item's whole life. In Init it would be added again on each reuse, and one
  // press would trigger several times.
  layout_.button.clicked.Add([this] { Trigger(); });
}

template <class Event>
void UIPowerUpItem::RedrawOn() {
  subscriptions_ += events::Subscribe<Event>([this](const Event& event) {
    // Decided at compile time: an event with an id redraws only the button of that product, while
    // one without an id redraws every button.
    if constexpr (requires { event.id; }) {
      if (event.id != blueprint_->product_id) return;
    }
    // Waiting for the end of the frame lets the event's other handlers finish, so the button is
    // drawn from the settled state.
    StartRoutine(UpdateContent(/*wait_for_end_of_frame=*/true));
  });
}

// Call it once per spawn: subscriptions are added here and cleared only in OnRecycle. The
// blueprint is set first because the handlers read it.
void UIPowerUpItem::Init(const PowerUpBlueprint& blueprint) {
  blueprint_ = &blueprint;
  use_counter_ = 0;
  layout_.button.node().SetName(blueprint.name);
  layout_.icon.SetSprite(blueprint.icon);

  RedrawOn<ProductGaveEvent>();
  RedrawOn<ProductConsumedEvent>();
  RedrawOn<ProductPurchasedEvent>();
  RedrawOn<TutorialStepStartedEvent>();
  RedrawOn<TutorialStepCompletedEvent>();
  subscriptions_ += events::Subscribe(this, &UIPowerUpItem::OnPowerUpUseStarted);

  // Ends a redraw that still waits from the item's previous use. The first drawing then skips the
  // wait, so that the button does not show old content for a frame.
  StopAllRoutines();
  StartRoutine(UpdateContent(/*wait_for_end_of_frame=*/false));
}

void UIPowerUpItem::Trigger() {
  LogInfo("UI powerup Trigger");
  PlayPunchScaleEffect();
  // Refusals come before the stock test, so a locked or spent power-up never leads to the offer
  // panel, even with an empty stock.
  if (!IsReady() || !IsInteractable() || !IsEnoughLevel()) {
    PlayFloatingText();
    PlayFeedback(CommonTypes::SFX_REJECT);
  } else if (IsCanUsable()) {
    Use();
  } else {
    OverlayUIManager::Instance()->GetOverlayUIOrNull<UIPowerUpOfferPanel>()->Offer(
        blueprint_->product_bundle_blueprint);
  }
}

void UIPowerUpItem::Use() const {
  LogInfo("powerUpCoroutine creation");
  const auto coroutine = MakePowerUpCoroutine(*blueprint_);
  if (!coroutine) return LogInfo("powerUpCoroutine null");
  LogInfo("coroutinesService Run {0}", ToString(blueprint_->type));
  // Handed to the service rather than started on this item, so that StopAllRoutines in Init does
  // not cut off a power-up at work.
  CoroutineService::Instance()->Run(coroutine);
}

bool UIPowerUpItem::IsReady() const {
  const TutorialStep* step = GameManager::Instance()->GetCurrentTutorialStep();
  if (step && step->disable_power_ups) return false;
  return !blueprint_->is_single_use || use_counter_ == 0;
}

bool UIPowerUpItem::IsEnoughLevel() const {
  // The player's level runs one behind required_level: with 5 required, GetLevel() == 4 unlocks
  // the button and 3 does not.
  return PlayerService::Instance()->GetLevel() + 1 >= blueprint_->required_level;
}

bool UIPowerUpItem::IsInteractable() { return GameManager::Instance()->IsPlaying(); }

int UIPowerUpItem::GetAmount() const { return PlayerService::Instance()->GetProductAmount(blueprint_->product_id); }

Routine UIPowerUpItem::UpdateContent(bool wait_for_end_of_frame) {
  if (wait_for_end_of_frame) co_await EndOfFrame();
  const bool is_unlocked = IsEnoughLevel();
  const bool is_ready = IsReady();
  const int stock = GetAmount();

  layout_.button.SetTone(is_ready && is_unlocked ? Tone::Neutral : Tone::Muted);
  layout_.icon.SetAlpha(is_ready ? 1 : kSpentIconAlpha);
  layout_.icon.node().SetActive(is_unlocked);
  layout_.lock_icon.SetActive(!is_unlocked);
  // The plus and the counter share one corner, and these two conditions exclude each other.
  // Unlocked with stock 0 shows the plus, stock 3 shows "3", and a locked item shows neither, only
  // the lock and its level.
  layout_.plus_icon_parent.SetActive(is_unlocked && stock <= 0);
  layout_.counter_panel_parent.SetActive(is_unlocked && stock > 0);
  layout_.amount_text.SetText(fmt::format("{0}", stock));
  layout_.required_level_text.SetText(is_unlocked ? "" : fmt::format("LEVEL {0}", blueprint_->required_level));
}

void UIPowerUpItem::UpdateHighlightEffectState(bool state) {
  // An endless loop has no end to complete to, so it is killed where it stands and the scale is
  // reset by hand.
  tween::Kill({*this, TWEEN_POWER_UP_HIGHLIGHT});
  node().SetScale(1);
  layout_.highlight_effect.SetActive(state);
  if (!state) return;
  tween::PunchScale(node(), Vec3(kHighlightPunch), kHighlightSeconds, 1)
      .SetLoops(kForever)
      .SetId({*this, TWEEN_POWER_UP_HIGHLIGHT});
}

void UIPowerUpItem::PlayPunchScaleEffect() {
  // Completing the old punch puts the bump back at rest, so quick presses do not build on a
  // half-finished scale.
  tween::Kill({*this, TWEEN_POWER_UP_PUNCH}, /*complete=*/true);
  tween::PunchScale(layout_.bump, Vec3(kPressPunch), kPressSeconds, 1).SetId({*this, TWEEN_POWER_UP_PUNCH});
}

void UIPowerUpItem::PlayFloatingText() const {
  ShowFloatingText("NOT READY!", Vec2(node().WorldPosition()) + Vec2(0, kRefusalRise));
}

void UIPowerUpItem::OnPowerUpUseStarted(const PowerUpUseStartedEvent& event) {
  if (event.type != blueprint_->type) return;
  // Counted from the event and not in Use(), so only a use that really began makes a single-use
  // power-up unready.
  ++use_counter_;
  PlayFeedback(CommonTypes::SFX_USE_POWER_UP);
}

void UIPowerUpItem::OnRecycle() {
  tween::Kill({*this, TWEEN_POWER_UP_PUNCH}, /*complete=*/true);
  UpdateHighlightEffectState(false);
  subscriptions_.Clear();
}

}  // namespace brim
