// What each kind of goal counts.
#pragma once

#include <memory>

#include "level/goals/goal_behaviour.h"

namespace brim {

// A goal of the blueprint's kind that is already listening.
std::unique_ptr<ACounterGoalBehaviour> MakeGoal(const GoalBlueprint& blueprint, int target);

}  // namespace brim
