/*
 * Carries the race's availability signal to the menu and answers the menu's greeting sequence.
 * While the component is enabled, each change passes the level check and then reaches whichever of
 * the button and the screen exists, both fed from the one manager.
 */
#include "races/classic/classic_race_menu_link.h"

#include "core/remote/ab_test_manager.h"
#include "interface/framework/home/home.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "level/game/game_manager.h"
#include "platform/base/log.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/ui_classic_race_button.h"
#include "races/classic/ui_classic_race_progression_screen.h"

namespace brim {

void ClassicRaceMenuLink::OnEnable() {
  if (ClassicRaceManager* manager = ClassicRaceManager::Instance()) {
    // The callback captures this, so the subscription must end with the component's enabled time;
    // OnDisable resets it.
    availability_ = manager->IsEventAvailableChanged.Subscribe(
        [this](bool is_available) { OnClassicRaceAvailabilityChanged(is_available); });
  }
}

void ClassicRaceMenuLink::OnClassicRaceAvailabilityChanged(bool /*is_event_available*/) const {
  const GameManager* game = GameManager::Instance();
  // A change that arrives during a started level is dropped here, not queued for later.
  if (game && game->GetGameState() == EGameState::Started) return;
  ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager) return;
  if (UIClassicRaceButton* button = Home::FindButton<UIClassicRaceButton>()) {
    manager->UpdateButtonAndLeaveEventIfAppropriate(*button);
  }
  if (auto* screen = OverlayUIManager::Instance()->GetOverlayUIOrNull<UIClassicRaceProgressionScreen>()) {
    screen->UpdateStateAndDisplay(*manager);
  }
}

bool OverlayUISequenceConditionsClassicRace::AreConditionsToShowUIMet() const {
  if (!ClassicRaceManager::Instance()) {
    LogError("[Overlay UI] expected ClassicRaceManager.Instance");
    return false;
  }
  return ABTestManager::Instance()->CoinsRaceEnabled();
}

// Uses the manager unchecked, so AreConditionsToShowUIMet must have answered true first.
void OverlayUISequenceConditionsClassicRace::TriggerUIToAddOnQueue() {
  ClassicRaceManager::Instance()->CheckForPopUpsToOpen();
}

}  // namespace brim
