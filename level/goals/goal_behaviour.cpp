/*
 * Holds a goal's state and announces each change by event. Flags and counter are set before the
 * event goes out, so a listener that reads the goal sees the new state.
 */
#include "level/goals/goal_behaviour.h"

#include "core/events/event_service.h"
#include "core/settings/goal_blueprint.h"
#include "level/goals/goal_events.h"

namespace brim {

AGoalBehaviour::AGoalBehaviour(const GoalBlueprint& blueprint) : blueprint_(blueprint) {
  events::Publish(GoalStartedEvent{this});
}

void AGoalBehaviour::Kill() {
  is_killed_ = true;
  kept_.Clear();
  events::Publish(GoalKilledEvent{this});
}

void AGoalBehaviour::Complete() {
  is_completed_ = true;
  events::Publish(GoalCompletedEvent{this});
}

void AGoalBehaviour::UpdatePauseState(bool is_paused) {
  is_paused_ = is_paused;
  events::Publish(GoalPauseStateUpdatedEvent{is_paused, this});
}

void ACounterGoalBehaviour::IncreaseCounter(int amount, Vec3 world_position) {
  if (IsKilled() || IsPaused() || IsCompleted()) return;
  // At 8 of 10, an amount of 5 adds 2: the update event carries 2, then the goal completes.
  const int step = std::min(amount, target_counter_ - counter_);
  counter_ += step;
  events::Publish(CounterGoalUpdatedEvent{GetBlueprint().id, counter_, step, world_position, this});
  if (counter_ == target_counter_) Complete();
}

}  // namespace brim
