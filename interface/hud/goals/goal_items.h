// The two ways a goal is shown: a number that counts down, and the rainbow coins' bar. Every step of a goal sends a
// particle from the board to its icon, and shows only when that arrives.
#pragma once

#include <string>

#include "core/events/level_events.h"
#include "core/pools/poolable.h"
#include "interface/framework/kit/indicators.h"
#include "level/goals/goal_events.h"

namespace brim {

struct GoalBlueprint;

class AGoalItem : public Component {
 public:
  bool IsCompleted() const { return completed_count_ == target_count_; }
  void PlayPunchEffect();

 protected:
  // Starts from nothing, and hears the goals until StopCounting.
  void StartCounting(int target_count, Image& icon_image, Node& punched);
  void StopCounting() { steps_.Reset(); }

  virtual bool Counts(const CounterGoalUpdatedEvent& event) const = 0;
  virtual void Draw() = 0;

  int target_count() const { return target_count_; }
  int completed_count() const { return completed_count_; }

 private:
  void OnCounterGoalUpdated(const CounterGoalUpdatedEvent& event);
  void OnParticleArrived(int amount);

  Image* icon_image_ = nullptr;
  Node* punched_ = nullptr;
  int target_count_ = 0;
  int completed_count_ = 0;
  Subscription steps_;
};

class UIGoalCounterItem final : public AGoalItem, public IPoolableCallback {
 public:
  struct Parts {
    Image& icon_image;
    Text& counter_text;
    Node& check_mark;
  };

  explicit UIGoalCounterItem(Parts parts) : parts_(parts) {}

  void Init(int target_count, const GoalBlueprint& goal_blueprint);
  void UpdateCounterText() const;

  void OnSpawn() override {}
  void OnRecycle() override { StopCounting(); }

 private:
  bool Counts(const CounterGoalUpdatedEvent& event) const override { return event.id == goal_id_; }
  void Draw() override { UpdateCounterText(); }

  Parts parts_;
  int goal_id_ = 0;
};

class UIGoalProgressItem final : public AGoalItem {
 public:
  UIGoalProgressItem(Image& icon_image, kit::ProgressBar& bar) : icon_image_(icon_image), bar_(bar) {}

  void Init();
  void UpdateProgress();

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);
  bool Counts(const CounterGoalUpdatedEvent& event) const override;
  void Draw() override { UpdateProgress(); }
  void WriteCount() const;

  Image& icon_image_;
  kit::ProgressBar& bar_;
};

}  // namespace brim
