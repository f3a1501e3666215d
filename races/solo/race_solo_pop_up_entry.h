// The solo race's place among the menu's greetings: the screen that the home pass chose, queued behind the others.
#pragma once

#include "interface/framework/home/overlay_ui_sequence_at_condition.h"

namespace brim {

class OverlayUISequenceConditionsRaceSolo : public OverlayUISequenceAtConditionBase {
 public:
  bool AreConditionsToShowUIMet() const override;
  void TriggerUIToAddOnQueue() override;
};

// The home page's pass for the race; true when its button animates.
bool PlayRaceSoloHomePass();

}  // namespace brim
