/*
 * Holds the day's record and drives the slot components from it. Init reads the rewards and the
 * stored day before it states the slots, which need both. A claim comes back from a slot through
 * OnDailyRewardClaimed, which changes the record, re-states the slots concerned, signals and then
 * saves.
 */
#include "shop/daily/daily_rewards_panel.h"

#include "core/remote/ab_test_manager.h"
#include "core/sound/feedback.h"
#include "platform/base/log.h"
#include "platform/storage/stored_settings.h"
#include "shop/daily/daily_rewards_slot.h"

namespace brim {
namespace {

constexpr std::string_view kRewardsKey = "daily_rewards_rewards";

// The remote list, else the shipped one; with neither, slots that give nothing rather than a screen that fails.
DailyRewardsSettings ReadSettings() {
  const ABTestManager& remote = *ABTestManager::Instance();
  if (auto settings = ParseDailyRewardsSettings(remote.DailyRewardsRewards(), kRewardsKey)) return *settings;
  if (auto settings = ParseDailyRewardsSettings(remote.ShippedParameters().daily_rewards_rewards, kRewardsKey)) {
    return *settings;
  }
  // One default reward for each slot, so that InitSlots can index the list without a check.
  return {std::vector<RewardInfos>(kDailyRewardsSlotCount)};
}

}  // namespace

DailyRewards_Panel::DailyRewards_Panel() : layout_(BuildDailyRewardsLayout(*this)) {
  // The order of the layout is kept, so a position in slots_ is also the slot's index.
  for (const DailyRewardsSlotParts& parts : layout_.slots) slots_.push_back(&parts.node.Add<DailyRewards_Slot>(parts));
}

void DailyRewards_Panel::Init() {
  OverlayUIScreenBase::Init();
  daily_rewards_settings_ = ReadSettings();
  LoadSave();
  InitSlots();
}

void DailyRewards_Panel::InitSlots() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Slot 0 decides from this time whether it still waits. If it turns Claimable, day_ is not
    // told and keeps Timer.
    const DateTime available = i == 0 ? day_.next_claim_time : DateTime();
    slots_[i]->Init(*this, day_.slot_states[i], available, static_cast<int>(i),
                    daily_rewards_settings_.rewards_infos[i]);
  }
}

// The slots are re-stated before the badge hears of the opening, so that it counts a free slot that has just opened.
void DailyRewards_Panel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  PlayHaptic();
  // Comes after the base Show because a waiting slot starts its countdown in Init only while it is
  // active and enabled.
  InitSlots();
  for (const DailyRewards_Slot* slot : slots_) slot->OnDailyRewardsPanelOpened();
  onDailyRewardsPanelOpenedOrUpdated();
}

void DailyRewards_Panel::OnDailyRewardClaimed(int reward_index) {
  if (reward_index < 0 || reward_index >= kDailyRewardsSlotCount) return;
  // Must come first: it sets the next_claim_time that slot 0 is given below.
  day_.Claim(reward_index, DateTime::Now());
  const auto k = static_cast<std::size_t>(reward_index);
  if (reward_index == 0) {
    slots_[0]->Init(*this, DailyRewardsSlotState::Timer, day_.next_claim_time);
  } else {
    slots_[k]->Init(*this, DailyRewardsSlotState::Claimed, DateTime());
    if (k + 1 < slots_.size()) slots_[k + 1]->Init(*this, DailyRewardsSlotState::RV, DateTime());
  }
  onDailyRewardsPanelOpenedOrUpdated();
  Save();
}

int DailyRewards_Panel::NumberOfRewardsAvailable() const {
  DailyRewardsSlotStates states{};
  // The slots are asked rather than day_, because slot 0 may have turned Claimable by itself.
  for (std::size_t i = 0; i < slots_.size(); ++i) states[i] = slots_[i]->State();
  return brim::NumberOfRewardsAvailable(states);
}

void DailyRewards_Panel::LoadSave() { day_ = DailyRewardsDay::Load(StoredSettings::Instance(), DateTime::Now()); }

void DailyRewards_Panel::Save() const { day_.Save(StoredSettings::Instance()); }

// Leaves next_claim_time alone. The slots on screen keep their states until InitSlots runs again,
// as it does in Show.
void DailyRewards_Panel::ResetSlotStates() {
  day_.slot_states = kNewDaySlotStates;
  Save();
}

}  // namespace brim
