// The wheel itself, inside each of the two wheel screens. It lays its pieces out as equal slices of the disc, plays
// the opening turn, and on Spin picks a piece by weight, turns the disc so that the piece stops under the arrow,
// grants it through the shop's rewards and shows the reward screen.
//
// A spin grants its piece exactly once: at its end, or, should the wheel be switched off or the game end first, then.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/player/owed_rewards.h"
#include "platform/base/ref.h"
#include "platform/base/shared_value.h"
#include "platform/scene/component.h"
#include "shop/rewards/granted_reward_data.h"
#include "shop/wheel/ui_wheel_of_fortune_layout.h"
#include "shop/wheel/wheel_of_fortune_bonus.h"

namespace brim {

class SoundComponent;
class WheelRimLights;

// The first piece whose running sum of weights reaches `weight`, counting only pieces of some weight; -1 if none.
int FindIndexByWeight(std::span<const float> weights, float weight);
// Which piece from rest is under the arrow, for a disc turned `angle` degrees from its rest: the index changes when
// `angle` + `offset` passes a whole number of pieces.
int PartIndexFromTop(float angle, float offset, int pieces);

// What the designer tunes of a wheel.
struct WheelTuning {
  float spin_duration = 5;
  // Whole turns added to every spin.
  int full_turns_count = 3;
  float arrow_bouncing_angle = 25;
  bool reset_arrow_rotation_before_bouncing = true;
  // One swing out and back.
  float arrow_bouncing_duration = 0.1f;
  float animate_wheel_turn_duration = 4;
  float delay_duration_before_bonus = 0.5f;
};

class UIWheelOfFortune : public Component {
 public:
  explicit UIWheelOfFortune(const UIWheelOfFortuneLayout& layout, WheelTuning tuning = {});

  bool IsSpinning() const { return is_spinning_.value(); }
  // The flag's value when the wheel is switched on, and each change.
  Signal<bool> Spinning;
  // The opening turn has ended.
  Signal<> onAnimateOver;

  void SetBonuses(const std::vector<WheelOfFortuneBonusData>& bonuses);
  // Whether Spin would start: there are pieces, some of weight, and none is under way.
  bool CanSpin() const;
  // Answers whether it started. A wheel that cannot spin logs why and grants nothing.
  bool Spin();
  // The opening turn, which reveals the pieces one by one.
  void AnimateAfterOpen();
  // Draws the piece that the next spin stops on and owes its prize (OwedRewards), in the frame that records what paid
  // for the spin; Spin does it itself when nothing is decided yet. False when the wheel cannot spin.
  bool DecidePrize();
  // Pays the decided prize at once, or a piece drawn by weight, for a spin that was paid for and never turned.
  void GrantUnspunSpin();

  int GetPartIndexFromTop(float angle_offset) const;
  int GetCurrentPartIndex() const;
  float GetAngleOfBonus(const UIWheelOfFortuneBonusBase& bonus) const;
  UIWheelOfFortuneBonusBase* FindBonusByWeight(float weight) const;
  const std::vector<UIWheelOfFortuneBonusBase*>& bonuses() const { return bonuses_; }
  float DiscAngle() const { return disc_angle_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override;

  void IsSpinningOnValueChange(bool value);
  void SeparatorsAnimatorOnStopped(WheelRimLights& player);
  void HideBonuses() const;
  void SetDiscAngle(float degrees);
  void TurnToRest();
  int ArrowStartIndex() const;
  void PlayArrowShake();
  Routine Reveal();
  Routine Turn(float from, float to);
  Routine SpinChain(UIWheelOfFortuneBonusBase& target, float end_angle);
  Routine ArrowShake();
  // Pays the decided prize, once, and with `on_screen` shows it on the reward screen.
  void PlayGetBonus(bool on_screen);
  void StopSounds();

  UIWheelOfFortuneLayout layout_;
  WheelTuning tuning_;
  SharedFlag is_spinning_;
  Subscription flag_changed_;
  Subscription lights_stopped_;
  std::vector<UIWheelOfFortuneBonusBase*> bonuses_;
  std::vector<float> weights_;
  float piece_angle_ = 360;
  float half_piece_angle_ = 180;
  float half_piece_angle_with_padding_ = 157.5f;
  float initial_angle_ = 0;
  float disc_angle_ = 0;
  float arrow_angle_ = 0;
  RoutineHandle reveal_;
  RoutineHandle spin_;
  RoutineHandle arrow_shake_;
  // The prize owed from the decision until the wheel pays it.
  struct DecidedPrize {
    UIWheelOfFortuneBonusBase* piece = nullptr;
    OwedRewards::Id owed = 0;
    std::vector<GrantedRewardData> shown;
  };
  std::optional<DecidedPrize> prize_;
  Ref<SoundComponent> sound_component_lucky_spin_reel_spin_;
  Ref<SoundComponent> sound_component_lucky_spin_chiptune_;
};

}  // namespace brim
