/*
 * Queues the screen of each entry whose condition holds, then asks the overlay manager once to
 * bring one forward.
 */
#include "interface/framework/home/overlay_ui_sequence_at_condition.h"

#include "interface/framework/overlay/overlay_ui_manager.h"

namespace brim {

void OverlayUISequenceAtConditionBase::TryTriggerAddUIOnQueueIfConditionsAreMet() {
  if (AreConditionsToShowUIMet()) TriggerUIToAddOnQueue();
}

void OverlayUISequenceAtCondition::TryShowAllUIsOnSequenceWhereConditionsAreMet() {
  for (const auto& entry : uis_on_group_) entry->TryTriggerAddUIOnQueueIfConditionsAreMet();
  // Waits until the loop has queued its screens, so that they compete together.
  OverlayUIManager::Instance()->TryDequeueFirstOverlayOnQueueToForeground();
}

}  // namespace brim
