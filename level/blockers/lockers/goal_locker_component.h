// A locker whose chains burst when the level's rainbow-coin counter reaches its number.
#pragma once

#include "level/blockers/lockers/locker_component.h"

namespace brim {

struct CounterGoalUpdatedEvent;

class GoalLockerComponent final : public ALockerComponent {
 public:
  GoalLockerComponent();

 private:
  const LockerSign& sign() const override { return model_.sign; }
  void OnInit(const LevelCellData& data) override;
  void GenerateChains() const;
  void OnCounterGoalUpdated(const CounterGoalUpdatedEvent& event);
  void Kill();
  void BurstChains() const;

  GoalLockerModel model_;
  int goal_ = 0;
};

}  // namespace brim
