/*
 * Starts the menu scene and takes the player from it into a level. InitializeWorld readies the
 * interface first, then starts the routine that plays the home animations and shows any pop-ups
 * that are due. Play sets a flag that both blocks a second start and keeps that routine from
 * showing pop-ups.
 */
#include "interface/menu/menu_manager.h"

#include "core/analytics/analytics_service.h"
#include "core/events/event_service.h"
#include "core/player/player_service.h"
#include "core/routines/coroutine_service.h"
#include "core/scenes/scene_coroutines.h"
#include "interface/framework/counters/counter_events.h"
#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/counters/ui_lives_panel.h"
#include "interface/menu/main_menu.h"
#include "interface/menu/map/ui_levels_panel.h"

namespace brim {
namespace {

// How long a button's animation has the screen to itself.
constexpr float kButtonAnimationSeconds = 1;

}  // namespace

void MenuUserInterfaceManager::Init() {
  parts_.levels_panel.Init();
  parts_.currency_panel.Init();
  parts_.lives_panel.Init();
  parts_.main_menu.Init();
}

MenuManager::MenuManager(MenuUserInterfaceManager& user_interface, OverlayUISequenceAtCondition sequence_conditions)
    : user_interface_(user_interface), sequence_conditions_(std::move(sequence_conditions)) {}

void MenuManager::InitializeWorld() {
  user_interface_.Init();
  StartRoutine(PlayHomeAnimations());
}

Routine MenuManager::PlayHomeAnimations() {
  // Puts the animations off until the first frame has ended, after the whole interface has been
  // initialised.
  co_await EndOfFrame();
  // The wait applies only when PlayPasses reports true; otherwise the pop-ups follow at once.
  if (user_interface_.parts().home.PlayPasses()) co_await Seconds(kButtonAnimationSeconds);
  // A pop-up that came up behind the curtain would stand over the level.
  if (!is_opening_level_) sequence_conditions_.TryShowAllUIsOnSequenceWhereConditionsAreMet();
}

void MenuManager::Play() {
  if (is_opening_level_) return;
  // Leaves the flag unset, so the player can press again after a refill.
  if (!PlayerService::Instance()->HasEnoughLives(1)) return events::Publish(LivesRefillRequestedEvent{});
  is_opening_level_ = true;
  CoroutineService::Instance()->RunUncancellable<OpenGameSceneCoroutine>(/*load_scene=*/true);
}

void MenuManager::OnPauseChanged(bool paused) {
  // Mobile systems may end a paused app without a further call, so progress is stored now and not
  // left to OnQuit.
  if (paused) PlayerService::Instance()->Save();
}

void MenuManager::OnQuit() { PlayerService::Instance()->Save(); }

void MenuManager::OnDestroy() {
  // The service may already be gone when the scene is torn down, hence the check.
  if (auto* analytics = AnalyticsService::Instance()) analytics->GameEnded();
}

}  // namespace brim
