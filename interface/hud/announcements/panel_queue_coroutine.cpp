/*
 * Runs the opening of a level as one coroutine: it waits for loading to end, presents the level
 * type, the feature and the power-up in turn, and then hands over to the guidance. Each screen
 * goes through the overlay manager and is awaited until it is no longer visible. Input is disabled
 * in the first step and enabled in OnDestroy(), not at the end of Execute(), so a start cancelled
 * midway gives it back too.
 */
#include "interface/hud/announcements/panel_queue_coroutine.h"

#include "core/input/input_service.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/scenes/loading_manager.h"
#include "core/settings/feature_service.h"
#include "core/settings/settings_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/hud/announcements/level_announcements.h"
#include "interface/hud/announcements/level_start_guidance.h"
#include "interface/hud/game_user_interface_manager.h"
#include "interface/hud/goals/ui_goal_panel.h"
#include "interface/powerups/ui_power_up_announce_panel.h"

namespace brim {
namespace {

// A screen that is only queued is not waited for: it follows through the overlay queue.
Routine Present(OverlayUIScreenBase& screen) {
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(&screen);
  co_await Until([&screen] { return !screen.IsVisible(); });
}

// Not a coroutine itself: Setup() runs during the call, and only the screen is carried into the
// routine, so the subject need not last through the wait.
template <class Screen, class Subject>
Routine Announce(const Subject& subject) {
  Screen& screen = *OverlayUIManager::Instance()->GetOverlayUIOrNull<Screen>();
  screen.Setup(subject);
  return Present(screen);
}

Routine AnnounceLevelType(ELevelType type) {
  switch (type) {
    case ELevelType::Hard:
    case ELevelType::VeryHard:
      return Announce<UIHardLevelAnnouncePanel>(type);
    case ELevelType::Bonus:
      return Present(*OverlayUIManager::Instance()->GetOverlayUIOrNull<UIBonusLevelAnnouncePanel>());
    case ELevelType::Default:
      break;
  }
  // A Default level gives an empty routine, so Execute() awaits the result without treating that
  // case apart.
  return {};
}

}  // namespace

Routine PanelQueueCoroutine::Execute() {
  const LevelBlueprint* level = LevelService::Instance()->GetLevelBlueprint();
  InputService::Instance()->Disable();
  co_await Until([] { return !LoadingManager::Instance()->IsActive(); });

  ILevelStartGuidance* guidance = ILevelStartGuidance::Current();
  // Asked once, so that the choice about the goal header and the later run of highlights rest on
  // the same answer.
  const bool has_highlights = guidance && guidance->HasHighlights();
  if (!has_highlights && ABTestManager::Instance()->GoalItemPresentation()) {
    GameUserInterfaceManager::Instance()->GetGoalPanel().PlayRevealAnimation();
  }
  if (level) co_await AnnounceLevelType(level->type);
  if (const FeatureBlueprint* feature = FeatureService::Instance()->GetFeatureBlueprint()) {
    co_await Announce<UIFeaturePanel>(*feature);
  }
  // The stored level plus one: a GetLevel() of 9 looks for the power-up of level 10.
  const int level_number = PlayerService::Instance()->GetLevel() + 1;
  if (const PowerUpBlueprint* power_up =
          LevelService::Instance()->GetFlowBlueprint().GetPowerUpBlueprint(level_number)) {
    co_await Announce<UIPowerUpAnnouncePanel>(*power_up);
  }
  if (guidance) {
    if (has_highlights) co_await guidance->RunHighlights();
    guidance->TryExecuteTutorial();
  }
}

void PanelQueueCoroutine::OnDestroy() { InputService::Instance()->Enable(); }

}  // namespace brim
