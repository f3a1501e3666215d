/*
 * Runs one reward card as a small state machine. Init sets the state, settles whether a timer has
 * already run out, and brings visuals, countdown and advert button into line with it. A press on
 * the control that the state offers goes through GiveRewards, which records the reward as owed and
 * starts its flight, and then to the panel, which calls Init again with the next state. The
 * countdown ends through Init as well, so that is the one place where the state changes.
 */
#include "shop/daily/daily_rewards_slot.h"

#include <fmt/format.h>

#include "core/player/owed_rewards.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "core/sound/feedback.h"
#include "interface/framework/home/reward_targets.h"
#include "interface/framework/kit/theme.h"
#include "level/effects/reward_particles.h"
#include "platform/services/analytics.h"
#include "shop/daily/daily_rewards_panel.h"
#include "shop/rewards/reward_texts.h"

namespace brim {
namespace {

constexpr float kCountdownStepSeconds = 1;
// One heart flies whatever the amount is; the whole amount is paid when it arrives.
constexpr int kHeartsFlown = 1;

constexpr Color kNotValidatedColorCircle = Color::Hex(0xd9cdb4);
constexpr Color kValidatedColorCircle = theme::kGo;
constexpr Color kNotValidatedColorLine = Color::Hex(0xe8dcc2);
constexpr Color kValidatedColorLine = theme::kGo;

// A time that has passed gives zeros instead of negative parts; 59 minutes and 5 seconds give
// "00:59:05".
std::string FormatRemaining(TimeSpan remaining) {
  if (remaining <= TimeSpan()) return "00:00:00";
  return fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

}  // namespace

// Current and Future share their colours and differ by the icon: Current shows the advert icon,
// Future shows none.
void DailyRewards_Streak_progress::UpdateVisual(StreakState state, bool last) const {
  const bool validated = state == StreakState::Validated;
  parts_.circle.SetColor(validated ? kValidatedColorCircle : kNotValidatedColorCircle);
  parts_.line.SetColor(validated ? kValidatedColorLine : kNotValidatedColorLine);
  parts_.line.node().SetActive(!last);
  parts_.icon_in_circle.node().SetActive(state != StreakState::Future);
  parts_.icon_in_circle.SetSprite(Sprite(validated ? "icons/check" : "icons/rv"));
}

DailyRewards_Slot::DailyRewards_Slot(const DailyRewardsSlotParts& parts) : parts_(parts) {
  if (parts_.streak_progress) streak_progress_.emplace(*parts_.streak_progress);
  parts_.claim_button.clicked.Add([this] { OnClickClaimButton(); });
}

void DailyRewards_Slot::Init(DailyRewards_Panel& panel, DailyRewardsSlotState new_state, DateTime available_time,
                             int index, std::optional<RewardInfos> rewards_infos) {
  panel_ = &panel;
  if (rewards_infos) rewards_infos_ = *rewards_infos;
  if (index != -1) index_ = index;
  state_ = new_state;
  // Ends the countdown of an earlier Init, so that a slot never has two running.
  countdown_.Stop();
  if (state_ == DailyRewardsSlotState::Timer) {
    available_time_ = available_time;
    // With an available time of 10:00:00, an Init at 10:00:00 still waits and one at 10:00:01 goes
    // straight to Claimable.
    if (CheckIfTimerOver()) {
      state_ = DailyRewardsSlotState::Claimable;
    } else if (IsActiveAndEnabled()) {
      countdown_ = StartRoutine(UpdateTimerCoroutine());
    }
  }
  UpdateVisuals();
  // Done here and not in the constructor because the placement name is built from index_, which is
  // set above.
  parts_.watch_ad_button.advert.Initialize(PlacementName(), [this] { OnClickRVButton(); });
}

// Relies on the state that Init has just set, so the panel calls it after InitSlots.
void DailyRewards_Slot::OnDailyRewardsPanelOpened() const {
  if (state_ == DailyRewardsSlotState::RV) Analytics::Instance().RewardedAdSuggested(PlacementName());
}

std::string DailyRewards_Slot::PlacementName() const { return fmt::format("Daily_Rewards_{}", index_ + 1); }

bool DailyRewards_Slot::CheckIfTimerOver() const { return available_time_ < DateTime::Now(); }

void DailyRewards_Slot::OnClickClaimButton() {
  if (state_ != DailyRewardsSlotState::Claimable || !panel_) return;
  PlayHaptic();
  GiveRewards(false);
  // The panel calls Init on this slot and moves it out of Claimable, so a second press stops at
  // the check above.
  panel_->OnDailyRewardClaimed(index_);
}

void DailyRewards_Slot::OnClickRVButton() {
  if (state_ != DailyRewardsSlotState::RV || !panel_) return;
  GiveRewards(true);
  panel_->OnDailyRewardClaimed(index_);
}

// The reward is decided and saved in the frame that records the slot as taken.
void DailyRewards_Slot::GiveRewards(bool is_rv) {
  PlayHaptic();
  const std::string item_type = fmt::format("daily_rewards_{}", index_ + 1);
  const ResourceFlowReason reason = is_rv ? ResourceFlowReason::RewardedVideoAd : ResourceFlowReason::Other;
  // The flight starts from the control that was used: the advert button or the claim button.
  const Vec3 start =
      (is_rv ? parts_.watch_ad_button.button.node() : static_cast<Node&>(parts_.claim_button.node())).WorldPosition();
  const int amount = rewards_infos_.reward_amount;
  switch (rewards_infos_.reward_type) {
    case RewardType::Coins: {
      // Owed with the slot's claim, and paid in steps as the coins land.
      OwedRewards& owed = *OwedRewards::Instance();
      const OwedRewards::Id reward = owed.Owe(OwedRewards::CoinsInSteps(amount, item_type, reason));
      // Without targets there is nowhere for the coins to fly, so the whole debt is paid at once.
      if (const RewardTargets* targets = RewardTargets::Existing()) {
        PoolService::Instance()
            ->Get<LevelRewardParticleComponent>(EPoolId::LevelRewardParticle)
            ->Play(start, targets->coins(), reward);
      } else {
        owed.PayRest(reward);
      }
      break;
    }
    case RewardType::UnlimitedLives: {
      // Owed with the slot's claim, and paid when the heart arrives.
      const OwedRewards::Id reward = OwedRewards::Instance()->Owe(
          {{.type = RewardType::UnlimitedLives, .amount = amount, .item_type = item_type, .reason = reason}});
      // The callback captures the id and not the slot, so paying does not depend on this
      // component.
      AnimateHeart(kHeartsFlown, start, [reward] { OwedRewards::Instance()->PayRest(reward); });
      break;
    }
    // A type without a case owes nothing, yet the caller still records the claim.
    default:
      break;
  }
  PlayerService::Instance()->Save();
}

void DailyRewards_Slot::UpdateVisuals() {
  // Each control is compared with a different state, so exactly one of the five is active.
  parts_.claim_button.node().SetActive(state_ == DailyRewardsSlotState::Claimable);
  parts_.timer_button.SetActive(state_ == DailyRewardsSlotState::Timer);
  parts_.watch_ad_button.button.node().SetActive(state_ == DailyRewardsSlotState::RV);
  parts_.locked_button.SetActive(state_ == DailyRewardsSlotState::Locked);
  parts_.claimed_text.SetActive(state_ == DailyRewardsSlotState::Claimed);
  // Sets the text at once, so that a slot without a running countdown does not show old digits.
  if (state_ == DailyRewardsSlotState::Timer) UpdateTimer();

  parts_.reward_icon.SetSprite(GetRewardIcon(rewards_infos_));
  parts_.reward_amount.SetText(GetRewardQuantityText(rewards_infos_));

  if (index_ > 0 && streak_progress_) {
    using StreakState = DailyRewards_Streak_progress::StreakState;
    // With the states Timer, Claimed, RV, Locked, Locked, the marks of slots 1 to 4 read
    // Validated, Current, Future, Future.
    const StreakState streak = state_ == DailyRewardsSlotState::RV        ? StreakState::Current
                               : state_ == DailyRewardsSlotState::Claimed ? StreakState::Validated
                                                                          : StreakState::Future;
    streak_progress_->UpdateVisual(streak, index_ == kDailyRewardsSlotCount - 1);
  }
}

void DailyRewards_Slot::UpdateTimer() { parts_.timer_text.SetText(FormatRemaining(available_time_ - DateTime::Now())); }

Routine DailyRewards_Slot::UpdateTimerCoroutine() {
  while (true) {
    if (CheckIfTimerOver()) {
      // The -1 and the absent reward keep what the slot has. The panel's signal is not raised
      // here, so the menu's badge follows at the next opening or claim.
      Init(*panel_, DailyRewardsSlotState::Claimable, DateTime(), -1);
      co_return;
    }
    UpdateTimer();
    co_await Seconds(kCountdownStepSeconds);
  }
}

}  // namespace brim
