// The goals of the running level, rebuilt at every level start before any scene object hears of it.
#pragma once

#include <memory>
#include <vector>

#include "core/container/dependency_container.h"
#include "core/events/level_events.h"
#include "level/goals/goal_behaviour.h"
#include "level/goals/goal_events.h"

namespace brim {

class GoalService : public Service<GoalService> {
 public:
  void Init() override;

  // In the level's order, the rainbow-coin goal last.
  const std::vector<std::unique_ptr<ACounterGoalBehaviour>>& GetGoalBehaviours() const { return goal_behaviours_; }
  // True of a level without goals too.
  bool AreAllGoalsCompleted() const;
  bool IsRainbowCoinGoalActive() const { return is_rainbow_coin_goal_active_; }
  // From a level's start to its first win or loss. AllGoalCompletedEvent is published only then.
  bool IsEnable() const { return is_enable_; }
  void ClearGoals();

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);
  void OnAnyGoalCompleted(const GoalCompletedEvent& event);
  void BuildGoals();

  std::vector<std::unique_ptr<ACounterGoalBehaviour>> goal_behaviours_;
  Subscriptions subscriptions_;
  bool is_enable_ = false;
  bool is_rainbow_coin_goal_active_ = false;
};

}  // namespace brim
