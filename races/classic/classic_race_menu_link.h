// What ties the classic race to the menu while it is open: the home button and the progression screen follow the
// race's availability, and the greeting that the home page's pass chose is queued.
#pragma once

#include "interface/framework/home/overlay_ui_sequence_at_condition.h"
#include "platform/scene/component.h"

namespace brim {

// On a node of the menu scene.
class ClassicRaceMenuLink : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { availability_.Reset(); }
  void OnClassicRaceAvailabilityChanged(bool is_event_available) const;

  Subscription availability_;
};

// The menu's greeting for the race: the screen that the home page's pass chose.
class OverlayUISequenceConditionsClassicRace final : public OverlayUISequenceAtConditionBase {
 public:
  bool AreConditionsToShowUIMet() const override;
  void TriggerUIToAddOnQueue() override;
};

}  // namespace brim
