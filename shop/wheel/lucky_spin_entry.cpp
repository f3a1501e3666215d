/*
 * Ties the wheel's free spin to the menu's sequence of greetings: one method answers whether a
 * spin is due, the other queues the screen without asking again.
 */
#include "shop/wheel/lucky_spin_entry.h"

#include "interface/framework/overlay/overlay_ui_manager.h"
#include "shop/wheel/ui_wheel_of_fortune_panel.h"
#include "shop/wheel/wheel_of_fortune_manager.h"

namespace brim {

bool OverlayUISequenceConditionsLuckySpin::AreConditionsToShowUIMet() const {
  return WheelOfFortuneManager::FreeSpinAvailable();
}

void OverlayUISequenceConditionsLuckySpin::TriggerUIToAddOnQueue() {
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  overlays.TryEnqueueOverlayUI(overlays.GetOverlayUIOrNull<UIWheelOfFortunePanel>(), true, false);
}

}  // namespace brim
