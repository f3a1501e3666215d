// The daily rewards' pop-up. It keeps the day's five slot states, re-states its slots whenever it opens and after each
// claim, and tells the menu's button how many slots are still open.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "shop/daily/daily_rewards_days.h"
#include "shop/daily/daily_rewards_panel_layout.h"

namespace brim {

class DailyRewards_Slot;

class DailyRewards_Panel : public OverlayUIScreenBase {
 public:
  DailyRewards_Panel();

  // Reads the rewards and the stored day, once per run: the day changes only at start-up.
  void Init() override;
  void Show(Action on_completed = {}) override;

  // Records a claim that a slot has paid; the slot refuses those that its state does not offer.
  void OnDailyRewardClaimed(int reward_index);
  int NumberOfRewardsAvailable() const;

  void LoadSave();
  void Save() const;
  void ResetSlotStates();

  const DailyRewardsDay& day() const { return day_; }
  const std::vector<DailyRewards_Slot*>& slots() const { return slots_; }

  // When the pop-up opens and after every claim.
  Signal<> onDailyRewardsPanelOpenedOrUpdated;

 private:
  void InitSlots();

  DailyRewardsLayout layout_;
  std::vector<DailyRewards_Slot*> slots_;
  DailyRewardsSettings daily_rewards_settings_;
  DailyRewardsDay day_;
};

}  // namespace brim
