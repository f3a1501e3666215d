// What goals announce. A goal lives until the next level start, whose GoalKilledEvent is the last to name it.
#pragma once

#include "platform/base/math.h"

namespace brim {

class AGoalBehaviour;
class ACounterGoalBehaviour;

struct GoalStartedEvent {
  const AGoalBehaviour* goal_behaviour = nullptr;
};

struct CounterGoalUpdatedEvent {
  // Of the goal's blueprint.
  int id = 0;
  int counter = 0;
  // What was really added: a step past the target is clipped.
  int increase_amount = 0;
  // Where it happened.
  Vec3 world_position{0};
  const ACounterGoalBehaviour* goal_behaviour = nullptr;
};

struct GoalCompletedEvent {
  const AGoalBehaviour* goal_behaviour = nullptr;
};

struct GoalPauseStateUpdatedEvent {
  bool state = false;
  const AGoalBehaviour* goal_behaviour = nullptr;
};

struct GoalKilledEvent {
  const AGoalBehaviour* goal_behaviour = nullptr;
};

}  // namespace brim
