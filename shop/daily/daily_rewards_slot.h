// One of the five daily rewards on the pop-up: its reward, and the one control that its state allows. A slot pays only
// in the state that offers its control, so a press that arrives late, while the pop-up hides, pays nothing twice.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "shop/daily/daily_rewards_panel_layout.h"

namespace brim {

class DailyRewards_Panel;

// The mark that joins an advert slot to the next: the slot on offer now, those taken, and those to come.
class DailyRewards_Streak_progress {
 public:
  enum class StreakState { Current, Validated, Future };

  explicit DailyRewards_Streak_progress(const DailyRewardsStreakParts& parts) : parts_(parts) {}

  // The last slot's line is hidden: there is nothing below it.
  void UpdateVisual(StreakState state, bool last) const;

 private:
  DailyRewardsStreakParts parts_;
};

class DailyRewards_Slot : public Component {
 public:
  using DailyRewardsSlotState = brim::DailyRewardsSlotState;

  explicit DailyRewards_Slot(const DailyRewardsSlotParts& parts);

  // `index` -1 keeps the slot's index and no `rewards_infos` keeps its reward. `available_time` counts only in Timer,
  // which turns Claimable once it has passed.
  void Init(DailyRewards_Panel& panel, DailyRewardsSlotState new_state, DateTime available_time, int index = -1,
            std::optional<RewardInfos> rewards_infos = std::nullopt);
  // Reports the advert on offer, if the slot has one.
  void OnDailyRewardsPanelOpened() const;

  DailyRewardsSlotState State() const { return state_; }
  DateTime AvailableTime() const { return available_time_; }
  const RewardInfos& RewardsInfos() const { return rewards_infos_; }
  int Index() const { return index_; }
  // "Daily_Rewards_1" to "Daily_Rewards_5".
  std::string PlacementName() const;
  // Strictly: the slot opens in the second after its time.
  bool CheckIfTimerOver() const;

  void OnClickClaimButton();
  void OnClickRVButton();

 private:
  void GiveRewards(bool is_rv);
  void UpdateVisuals();
  void UpdateTimer();
  Routine UpdateTimerCoroutine();

  DailyRewardsSlotParts parts_;
  std::optional<DailyRewards_Streak_progress> streak_progress_;
  DailyRewards_Panel* panel_ = nullptr;
  DailyRewardsSlotState state_ = DailyRewardsSlotState::Locked;
  DateTime available_time_;
  RewardInfos rewards_infos_;
  int index_ = 0;
  RoutineHandle countdown_;
};

}  // namespace brim
