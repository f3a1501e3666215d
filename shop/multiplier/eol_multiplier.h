// The win screen's offer: a needle sweeps over multipliers, and an advert pays the level's coins times the one it
// stopped on. It decides the amount and hands it over once per offer; the win screen credits it.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "shop/multiplier/eol_multiplier_layout.h"

namespace brim {

class Animator;

// In single precision, cut toward zero, and never negative.
int MultipliedReward(float multiplier, int reward);

// Builds itself about its node's centre, within kEolMultiplierSize.
class EolMultiplier : public Component {
 public:
  static constexpr const char* kRvPlacementName = "end_of_level_multiplier";

  EolMultiplier();

  // Begins an offer for the level just won.
  void Init();
  void CollectReward(bool multiplied);
  // 1 sweeps and 0 holds the needle.
  void SetMultiplierSpeed(float speed);

  // Whether the amount handed over was the multiplied one.
  bool MultiplierTaken() const { return multiplier_taken_; }
  int CurrentLevelDefaultRewardValue() const { return current_level_default_reward_value_; }
  int CurrentMultipliedRewardValue() const { return current_multiplier_reward_value_; }

  // Carries the amount.
  Signal<int> OnRewardCollected;

 private:
  // An advert that is closed early calls neither of its callbacks, so the needle stays where the press stopped it.
  void OnClickButtonRv() { SetMultiplierSpeed(0); }
  void OnFailToShowRvAfterClicking() { SetMultiplierSpeed(1); }
  void GetMultipliedReward() { CollectReward(true); }
  void GetDefaultReward() { CollectReward(false); }

  void PoseNeedle(float seconds);
  void OnMultiplierChange(int index);

  EolMultiplierLayout layout_;
  Animator& multiplier_animator_;
  std::vector<float> multipliers_;
  // The multiplier under the needle; -1 until an offer's first pose.
  int zone_ = -1;
  int current_level_default_reward_value_ = 0;
  int current_multiplier_reward_value_ = 0;
  // Nothing is owed before the first offer.
  bool reward_collected_ = true;
  bool multiplier_taken_ = false;
};

}  // namespace brim
