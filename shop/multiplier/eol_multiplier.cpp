/*
 * Turns the position of a sweeping needle into a coin amount and hands over one amount per offer.
 * Init loads the multipliers and the level's coins, then starts the animator, which calls
 * PoseNeedle; a change of zone recomputes the amount and the button's text. Both buttons end in
 * CollectReward, which stops the needle and raises the signal.
 */
#include "shop/multiplier/eol_multiplier.h"

#include <algorithm>
#include <cmath>

#include "core/levels/level_blueprint.h"
#include "core/levels/level_service.h"
#include "core/remote/ab_test_manager.h"
#include "interface/framework/kit/buttons.h"
#include "platform/animation/animator.h"
#include "platform/services/analytics.h"

namespace brim {
namespace {

constexpr const char* kSweep = "Sweep";
// There and back.
constexpr float kSweepSeconds = 2;
// Keeps an absurd remote value within an int.
constexpr float kLargestReward = 1e9f;

}  // namespace

int MultipliedReward(float multiplier, int reward) {
  // For example, 1.5 times 25 is 37.5 and pays 37. A product that is not a number fails the
  // comparison and gives 0.
  const float amount = multiplier * static_cast<float>(reward);
  return amount > 0 ? static_cast<int>(std::min(amount, kLargestReward)) : 0;
}

EolMultiplier::EolMultiplier()
    : layout_(BuildEolMultiplierLayout(node(), [this] { OnClickButtonRv(); })),
      multiplier_animator_(node().Add<Animator>()) {
  multiplier_animator_.AddState(kSweep, kSweepSeconds).Drive([this](float seconds) { PoseNeedle(seconds); }).Looping();
  // The press itself has already stopped the needle through the layout's action; these callbacks
  // pay the reward or set the needle moving again.
  layout_.rv_button.Initialize(
      kRvPlacementName, [this] { GetMultipliedReward(); }, [this] { OnFailToShowRvAfterClicking(); });
  layout_.default_button.clicked.Add([this] { GetDefaultReward(); });
}

void EolMultiplier::Init() {
  multipliers_ = ABTestManager::Instance()->RvEolMultiplierValues();
  // The dial divides its width by the number of multipliers and needs at least one zone to point
  // at.
  if (multipliers_.empty()) multipliers_ = {1};
  layout_.dial.SetMultipliers(multipliers_);

  // Must be set before the needle is posed, since OnMultiplierChange multiplies this value.
  current_level_default_reward_value_ = LevelService::Instance()->GetLevelBlueprint()->LevelRewardCurrency();
  layout_.ShowDefaultReward(current_level_default_reward_value_);
  reward_collected_ = false;
  multiplier_taken_ = false;
  layout_.rv_button_button.SetInteractable(true);
  Analytics::Instance().RewardedAdSuggested(kRvPlacementName);

  // Makes the first pose count as a change even in the zone where the last offer ended, so the
  // amount and highlight are set for the new offer.
  zone_ = -1;
  SetMultiplierSpeed(1);
  multiplier_animator_.Play(kSweep);
}

void EolMultiplier::CollectReward(bool multiplied) {
  if (reward_collected_) return;
  // Set before the signal goes out, so a listener that leads back here cannot collect twice.
  reward_collected_ = true;
  multiplier_taken_ = multiplied;
  layout_.rv_button_button.SetInteractable(false);
  SetMultiplierSpeed(0);
  OnRewardCollected(multiplied ? current_multiplier_reward_value_ : current_level_default_reward_value_);
}

void EolMultiplier::SetMultiplierSpeed(float speed) { multiplier_animator_.SetSpeed(speed); }

// The zone is read from the needle's place, so what is paid is always what is drawn.
void EolMultiplier::PoseNeedle(float seconds) {
  // Rises and falls evenly over the two seconds: 0 s gives 0, 0.5 s gives 0.5, 1 s gives 1, 1.5 s
  // gives 0.5 and 2 s gives 0 again.
  const float across = 1 - std::abs(1 - 2 * seconds / kSweepSeconds);
  const int zone = layout_.dial.PointAt(across);
  if (zone != zone_) OnMultiplierChange(zone);
}

void EolMultiplier::OnMultiplierChange(int index) {
  zone_ = index;
  current_multiplier_reward_value_ = MultipliedReward(multipliers_[index], current_level_default_reward_value_);
  layout_.dial.Highlight(index);
  layout_.ShowMultipliedReward(current_multiplier_reward_value_);
}

}  // namespace brim
