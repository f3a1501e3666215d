// One goal of the running level: a counter that climbs to its target and announces every step.
#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/base/signal.h"

namespace brim {

struct GoalBlueprint;

class AGoalBehaviour : public Tracked {
 public:
  const GoalBlueprint& GetBlueprint() const { return blueprint_; }
  bool IsKilled() const { return is_killed_; }
  bool IsPaused() const { return is_paused_; }
  bool IsCompleted() const { return is_completed_; }

  void Kill();
  void Complete();
  void UpdatePauseState(bool is_paused);

 protected:
  explicit AGoalBehaviour(const GoalBlueprint& blueprint);

  // Holds a subscription until the goal is killed.
  void Keep(Subscription subscription) { kept_ += std::move(subscription); }

 private:
  const GoalBlueprint& blueprint_;
  Subscriptions kept_;
  bool is_killed_ = false;
  bool is_paused_ = false;
  bool is_completed_ = false;
};

class ACounterGoalBehaviour : public AGoalBehaviour {
 public:
  int counter() const { return counter_; }
  int target_counter() const { return target_counter_; }

  // Ignored once killed or completed, and while paused.
  void IncreaseCounter(int amount, Vec3 world_position);

 protected:
  ACounterGoalBehaviour(const GoalBlueprint& blueprint, int target)
      : AGoalBehaviour(blueprint), target_counter_(target) {}

 private:
  int counter_ = 0;
  int target_counter_;
};

}  // namespace brim
