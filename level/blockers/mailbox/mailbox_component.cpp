/*
 * Plays hits as deliveries, one after another. OnHit takes a hold on losing and raises
 * run_counter_; DeliveryRoutine animates each delivery, publishes its event, gives one hold back
 * and counts down. When a mailbox goal completes, is_active_ turns false, and IsKilled follows
 * from that, but deliveries already queued still play out.
 */
#include "level/blockers/mailbox/mailbox_component.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/settings/goal_blueprint.h"
#include "core/sound/feedback.h"
#include "level/blockers/blocker_events.h"
#include "level/board/board_controller.h"
#include "level/goals/goal_behaviour.h"
#include "level/goals/goal_events.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/tween/tween.h"

namespace brim {
namespace {

constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.25f;

}  // namespace

MailboxComponent::MailboxComponent()
    : ABlockerComponent({.pool_id = EPoolId::Mailbox}), model_(BuildMailboxModel(node())) {}

void MailboxComponent::OnInit(const LevelCellData& /*data*/) {
  Listen(events::Subscribe(this, &MailboxComponent::OnAnyGoalCompleted));
  UpdateActiveState(true);
}

// Its holds on the board need no release: the board drops them when the next level starts.
void MailboxComponent::OnReset() {
  run_counter_ = 0;
  node().SetScale(1);
}

void MailboxComponent::OnAnyGoalCompleted(const GoalCompletedEvent& event) {
  if (event.goal_behaviour->GetBlueprint().behaviour_type == EGoalBehaviourType::MailboxBehaviour) {
    UpdateActiveState(false);
  }
}

void MailboxComponent::UpdateActiveState(bool is_active) {
  is_active_ = is_active;
  model_.ShowActive(is_active);
}

void MailboxComponent::OnHit(EHitCause /*cause*/) {
  tween::Kill(*this, true);
  tween::PunchScale(node(), Vec3(kPunch), kPunchSeconds, 1).SetId(*this);
  board().HoldLoss();
  // Only the step from 0 to 1 starts the routine; later hits lengthen its loop. Hits at 0 and 0.2
  // s are delivered at 0.35 and 0.85 + 0.35 = 1.2 s.
  if (++run_counter_ == 1) StartRoutine(DeliveryRoutine());
}

Routine MailboxComponent::DeliveryRoutine() {
  // The count drops after the refill, so a hit during that wait still finds it above 0 and starts
  // no second routine.
  for (; run_counter_ > 0; --run_counter_) {
    model_.animator.Play("Run");
    PlayFeedbackNextFrame(CommonTypes::SFX_MAILBOX_COLLECT);
    co_await Seconds(kMailboxSendSeconds);
    model_.dollar_explode_particle.Play();
    events::Publish(MailboxTriggeredEvent{this, GetCollectParent().WorldPosition()});
    // Comes after the event, so that the delivery is announced before its hold is gone.
    board().ReleaseLoss();
    co_await Seconds(kMailboxRefillSeconds);
  }
}

}  // namespace brim
