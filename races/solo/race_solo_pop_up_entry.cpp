/*
 * Links the menu's greeting queue and the home pass to the solo race manager, which must exist and
 * have its event enabled in the AB tests.
 */
#include "races/solo/race_solo_pop_up_entry.h"

#include "core/remote/ab_test_manager.h"
#include "platform/base/log.h"
#include "races/solo/race_solo_manager.h"

namespace brim {

bool OverlayUISequenceConditionsRaceSolo::AreConditionsToShowUIMet() const {
  if (!RaceSoloManager::Instance()) {
    LogError("[Overlay UI] expected RaceSoloManager.Instance");
    return false;
  }
  return ABTestManager::Instance()->WinStreakEventEnabled();
}

// Uses the manager unchecked, so it relies on AreConditionsToShowUIMet having returned true first.
void OverlayUISequenceConditionsRaceSolo::TriggerUIToAddOnQueue() {
  RaceSoloManager::Instance()->CheckForPopUpsToOpen();
}

bool PlayRaceSoloHomePass() {
  RaceSoloManager* manager = RaceSoloManager::Instance();
  if (!manager || !ABTestManager::Instance()->WinStreakEventEnabled()) return false;
  return manager->PlayRaceSoloHomeAnimations();
}

}  // namespace brim
