// A wall that never leaves. Each collection beside it, tool or rocket queues one delivery for the mailbox goal, and
// once that goal is complete it shuts. The level cannot be lost while a delivery is still to be counted.
#pragma once

#include "level/blockers/blocker_component.h"
#include "level/blockers/mailbox/mailbox_model.h"

namespace brim {

struct GoalCompletedEvent;

class MailboxComponent final : public ABlockerComponent {
 public:
  MailboxComponent();

  bool IsKilled() const override { return !is_active_; }
  bool HasMergePriority() const override { return is_active_; }
  bool IsBusy() const override { return run_counter_ > 0; }
  Node& GetCollectParent() const { return model_.collect_parent; }

 private:
  void OnInit(const LevelCellData& data) override;
  void OnHit(EHitCause cause) override;
  void OnReset() override;
  void OnAnyGoalCompleted(const GoalCompletedEvent& event);
  void UpdateActiveState(bool is_active);
  Routine DeliveryRoutine();

  MailboxModel model_;
  // The deliveries still to play, the running one included.
  int run_counter_ = 0;
  bool is_active_ = false;
};

}  // namespace brim
