// The menu's greeting for the wheel: whenever a free spin is due, the free-spin screen is queued.
#pragma once

#include "interface/framework/home/overlay_ui_sequence_at_condition.h"

namespace brim {

class OverlayUISequenceConditionsLuckySpin final : public OverlayUISequenceAtConditionBase {
 public:
  bool AreConditionsToShowUIMet() const override;
  void TriggerUIToAddOnQueue() override;
};

}  // namespace brim
