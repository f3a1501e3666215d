/*
 * Lays the prizes out as slices of a disc and runs two routines over it, the opening turn and the
 * spin, which share disc_angle_ and so must not overlap. A spin goes from the draw in DecidePrize,
 * which also records the prize as owed, through Turn and a pause to PlayGetBonus, which pays it.
 * The landing angle is worked out from the piece already drawn, so the turning decides nothing.
 * is_spinning_ is up for the whole spin, and its changes drive the rim lights and the Spinning
 * signal. SetBonuses has to come first, as a wheel without pieces does not turn.
 */
#include "shop/wheel/ui_wheel_of_fortune.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/player/player_service.h"
#include "core/sound/sound_component.h"
#include "core/sound/sound_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/time/clock.h"
#include "platform/tween/ease.h"
#include "shop/rewards/reward_data.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "shop/wheel/wheel_rim_lights.h"

namespace brim {
namespace {

// The share of each half piece, next to its boundary, where a spin does not stop, so that the
// arrow points clearly at one piece.
constexpr float kPaddingShare = 0.125f;
constexpr float kPauseBeforeStopSound = 0.1f;
constexpr const char* kRewardsTitle = "Lucky Spin Rewards";
constexpr const char* kLuckySpin = "lucky_spin";

// Brings an angle into one positive turn. fmod keeps the sign of its input, so -990 first gives
// -270, and the added 360 makes it 90.
float Mod360(float degrees) {
  const float rest = std::fmod(degrees, 360.0f);
  return rest < 0 ? rest + 360 : rest;
}

void Play(std::string_view key) {
  if (auto* sounds = SoundService::Instance()) sounds->Play(key);
}

// For sounds that have to be stopped later; the result is null when there is no sound service.
SoundComponent* Start(std::string_view key) {
  auto* sounds = SoundService::Instance();
  return sounds ? sounds->Play(key) : nullptr;
}

}  // namespace

// With weights 1, 0 and 3, a weight of 2.5 passes over the sum 1, skips the empty piece and stops
// at index 2, where the sum is 4. Without the skip, a weight of 0 could pick a leading piece of no
// weight.
int FindIndexByWeight(std::span<const float> weights, float weight) {
  float sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] == 0) continue;
    sum += weights[i];
    if (sum >= weight) return static_cast<int>(i);
  }
  return -1;
}

int PartIndexFromTop(float angle, float offset, int pieces) {
  if (pieces <= 0) return 0;
  const float piece = 360.0f / static_cast<float>(pieces);
  // The extra 360 keeps the sum from going negative for offsets down to a whole turn back. Eight
  // pieces, angle 10 and offset -22.5 give 347.5, which is part 7; without it, the result would be
  // -1.
  const float turned = std::fmod(Mod360(angle) + offset + 360, 360.0f);
  return static_cast<int>(std::floor(turned / piece)) % pieces;
}

UIWheelOfFortune::UIWheelOfFortune(const UIWheelOfFortuneLayout& layout, WheelTuning tuning)
    : layout_(layout), tuning_(tuning) {}

void UIWheelOfFortune::OnEnable() {
  flag_changed_ = is_spinning_.changed.Subscribe([this](bool value) { IsSpinningOnValueChange(value); });
  Spinning(is_spinning_.value());
  if (!bonuses_.empty() && !is_spinning_.value()) TurnToRest();
  lights_stopped_ = layout_.separators_animator.stopped.Subscribe(
      [this](WheelRimLights& player) { SeparatorsAnimatorOnStopped(player); });
  layout_.separators_animator.Play(WheelRimLights::Clip::Idle);
}

// The spin's routine stops with the wheel; what it owed is paid now, and the wheel is free again.
void UIWheelOfFortune::OnDisable() {
  if (is_spinning_.value()) {
    PlayGetBonus(/*on_screen=*/true);
    StopSounds();
    // Lowered before flag_changed_ is dropped, so that the listeners of Spinning still hear that
    // the spin is over.
    is_spinning_.Set(false);
  }
  flag_changed_ = {};
  lights_stopped_ = {};
}

void UIWheelOfFortune::OnQuit() { PlayGetBonus(/*on_screen=*/false); }

void UIWheelOfFortune::IsSpinningOnValueChange(bool value) {
  if (value) layout_.separators_animator.Play(WheelRimLights::Clip::Spinning);
  Spinning(value);
}

void UIWheelOfFortune::SeparatorsAnimatorOnStopped(WheelRimLights& player) {
  if (&player == &layout_.separators_animator) player.Play(WheelRimLights::Clip::Idle);
}

void UIWheelOfFortune::SetBonuses(const std::vector<WheelOfFortuneBonusData>& bonuses) {
  layout_.bonus_root.DestroyChildren();
  // The two lists run in parallel: an index found in weights_ is used to look up the piece in
  // bonuses_.
  bonuses_.clear();
  weights_.clear();
  const int n = static_cast<int>(bonuses.size());
  for (int i = 0; i < n; ++i) {
    const WheelOfFortuneBonusData& record = bonuses[static_cast<std::size_t>(i)];
    UIWheelOfFortuneBonusBase& widget = record.bonus->CreateBonus(layout_.bonus_root, record);
    widget.StyleAmount(layout_.amount_style);
    widget.SetPosition(i, n);
    widget.CanBeHidden = record.can_be_hidden;
    widget.IsArrowStart = record.is_arrow_start;
    bonuses_.push_back(&widget);
    weights_.push_back(record.weight);
  }
  // Eight pieces give 45 degrees each, a half of 22.5 and a padded half of 19.6875.
  piece_angle_ = n > 0 ? 360.0f / static_cast<float>(n) : 360;
  half_piece_angle_ = piece_angle_ / 2;
  half_piece_angle_with_padding_ = half_piece_angle_ - half_piece_angle_ * kPaddingShare;
  TurnToRest();
  // Part numbers are counted from this rest angle, so it is taken only after the disc has been
  // turned to rest.
  initial_angle_ = disc_angle_;
}

int UIWheelOfFortune::ArrowStartIndex() const {
  const auto start = std::ranges::find_if(bonuses_, [](const auto* bonus) { return bonus->IsArrowStart; });
  return start == bonuses_.end() ? -1 : static_cast<int>(start - bonuses_.begin());
}

// Without an arrow-start piece the disc rests as laid out, with the first piece at the top.
void UIWheelOfFortune::TurnToRest() {
  const int start = ArrowStartIndex();
  // Turning the disc by the opposite of a piece's angle brings that piece to the top: piece 2 of
  // eight lies at -90, so the disc goes to 90.
  SetDiscAngle(start < 0 ? 0 : -GetAngleOfBonus(*bonuses_[static_cast<std::size_t>(start)]));
}

void UIWheelOfFortune::SetDiscAngle(float degrees) {
  disc_angle_ = degrees;
  layout_.wheel.SetAngle(degrees);
}

int UIWheelOfFortune::GetPartIndexFromTop(float angle_offset) const {
  return PartIndexFromTop(disc_angle_ - initial_angle_, angle_offset, static_cast<int>(bonuses_.size()));
}

int UIWheelOfFortune::GetCurrentPartIndex() const { return GetPartIndexFromTop(-half_piece_angle_); }

// A piece that is not on this wheel counts as one past the last, which comes to a full turn back,
// the same place as the first piece.
float UIWheelOfFortune::GetAngleOfBonus(const UIWheelOfFortuneBonusBase& bonus) const {
  const auto index = std::ranges::find(bonuses_, &bonus) - bonuses_.begin();
  return -piece_angle_ * static_cast<float>(index);
}

UIWheelOfFortuneBonusBase* UIWheelOfFortune::FindBonusByWeight(float weight) const {
  const int index = FindIndexByWeight(weights_, weight);
  if (index < 0 || index >= static_cast<int>(bonuses_.size())) {
    LogError("Cannot find bonus for weight {0}", weight);
    return nullptr;
  }
  return bonuses_[static_cast<std::size_t>(index)];
}

void UIWheelOfFortune::HideBonuses() const {
  for (UIWheelOfFortuneBonusBase* bonus : bonuses_) {
    if (bonus->CanBeHidden) bonus->node().SetActive(false);
  }
}

void UIWheelOfFortune::AnimateAfterOpen() {
  if (is_spinning_.value() || bonuses_.empty()) return;
  HideBonuses();
  // Reveal counts from the part at the top, so the disc must be back at rest before it starts.
  TurnToRest();
  reveal_.Stop();
  reveal_ = StartRoutine(Reveal());
}

Routine UIWheelOfFortune::Reveal() {
  const int n = static_cast<int>(bonuses_.size());
  const int start_index = ArrowStartIndex();
  // Parts are numbered from the arrow-start piece, pieces from the front of the list. With eight
  // pieces and start 2, part 7 is piece 1.
  const auto piece_at = [&](int part) { return bonuses_[static_cast<std::size_t>((part + start_index + n) % n)]; };
  int previous = GetPartIndexFromTop(0);
  piece_at(previous)->node().SetActive(true);
  piece_at(previous)->onShow();
  const float start = disc_angle_;

  sound_component_lucky_spin_reel_spin_ = Start("LuckySpinReelSpin");
  for (float elapsed = 0; elapsed < tuning_.animate_wheel_turn_duration;) {
    co_await NextFrame();
    if (is_spinning_.value()) co_return;
    // Capping the time makes the last step land exactly on the end of the turn, however long the
    // frame. A duration of 0 skips the loop, so nothing is divided by it.
    elapsed = std::min(elapsed + Clock::Instance().delta(), tuning_.animate_wheel_turn_duration);
    SetDiscAngle(start + 360 * Evaluate(Ease::OutQuad, elapsed / tuning_.animate_wheel_turn_duration));
    // With no offset the part changes as a piece's middle reaches the top, so each piece appears
    // right under the arrow.
    const int part = GetPartIndexFromTop(0);
    if (part != previous) {
      UIWheelOfFortuneBonusBase* bonus = piece_at(part);
      if (!bonus->node().active_self()) bonus->node().SetActive(true);
      bonus->Show();
      previous = part;
    }
  }
  if (SoundComponent* reel = sound_component_lucky_spin_reel_spin_) reel->Stop();
  sound_component_lucky_spin_reel_spin_ = nullptr;
  onAnimateOver();
  co_await Seconds(kPauseBeforeStopSound);
  Play("LuckySpinReelStop");
}

bool UIWheelOfFortune::CanSpin() const {
  return !bonuses_.empty() && bonuses_.size() == weights_.size() && !is_spinning_.value() &&
         std::ranges::any_of(weights_, [](float weight) { return weight > 0; });
}

bool UIWheelOfFortune::Spin() {
  if (bonuses_.size() != weights_.size() || bonuses_.empty()) {
    LogInfo("Weights and bonuses should have the same size, and you should have at least 1 bonus");
    return false;
  }
  if (is_spinning_.value()) {
    LogError("Wheel already spinning");
    return false;
  }
  // A prize decided earlier is used as it stands. The decision comes before the flag is raised, so
  // a wheel switched off in mid-spin has a prize to pay.
  if (!prize_ && !DecidePrize()) return false;
  UIWheelOfFortuneBonusBase* target = prize_->piece;
  LogInfo("Target bonus is {0}", target->BonusData().bonus->name());

  const float a = GetAngleOfBonus(*target);
  // For piece 2 of eight the angle is -90 and the landing lies between -70.3 and -109.7. A landing
  // of -90 with three full turns ends at -990, which looks the same as 90, the disc angle with
  // piece 2 at the top.
  const float landing = Random::Instance().Range(std::fmod(a + half_piece_angle_with_padding_, 360.0f),
                                                 std::fmod(a - half_piece_angle_with_padding_, 360.0f));
  // The opening turn also sets the disc's angle, so it has to stop before the spin takes over.
  reveal_.Stop();
  if (SoundComponent* reel = sound_component_lucky_spin_reel_spin_) reel->Stop();
  is_spinning_.Set(true);
  Play("LuckySpinSpinButton");
  Play("LuckySpinReelStop");
  sound_component_lucky_spin_chiptune_ = Start("LuckySpinChiptune");
  spin_ = StartRoutine(SpinChain(*target, -(landing + 360.0f * static_cast<float>(tuning_.full_turns_count))));
  return true;
}

Routine UIWheelOfFortune::SpinChain(UIWheelOfFortuneBonusBase& target, float end_angle) {
  // The start is brought into one turn because the last spin left the disc far below zero; from
  // -990 to another end near -990 it would hardly move.
  co_await Turn(Mod360(disc_angle_), end_angle);
  StopSounds();
  Play("LuckySpinReelStop");
  co_await Seconds(tuning_.delay_duration_before_bonus);

  Play("LuckySpinReward");
  target.TriggerGetBonus();
  PlayGetBonus(/*on_screen=*/true);
  // The prize is already paid and cleared here, so being switched off during this frame pays
  // nothing more, though the flag is still up.
  co_await NextFrame();

  layout_.separators_animator.Play(WheelRimLights::Clip::Win);
  is_spinning_.Set(false);
}

// Each boundary that passes the arrow shakes it.
Routine UIWheelOfFortune::Turn(float from, float to) {
  int previous_part = GetPartIndexFromTop(-half_piece_angle_);
  for (float elapsed = 0; elapsed < tuning_.spin_duration;) {
    co_await NextFrame();
    elapsed = std::min(elapsed + Clock::Instance().delta(), tuning_.spin_duration);
    SetDiscAngle(from + (to - from) * Evaluate(Ease::InOutSine, elapsed / tuning_.spin_duration));
    // Shifted back by half a piece, the part changes as a boundary reaches the top: with eight
    // pieces, at 22.5 degrees from rest, then at 67.5. Several boundaries within one frame make a
    // single shake.
    const int part = GetPartIndexFromTop(-half_piece_angle_);
    if (part != previous_part) {
      PlayArrowShake();
      previous_part = part;
    }
  }
}

void UIWheelOfFortune::PlayArrowShake() {
  arrow_shake_.Stop();
  arrow_shake_ = StartRoutine(ArrowShake());
}

Routine UIWheelOfFortune::ArrowShake() {
  Node& arrow = layout_.arrow;
  // The angle outlives the routine, so a shake that cuts another short can carry on from where the
  // arrow stands when the reset is off.
  const float started_at = tuning_.reset_arrow_rotation_before_bouncing ? 0 : arrow_angle_;
  const float half = tuning_.arrow_bouncing_duration * 0.5f;
  for (int leg = 0; leg < 2; ++leg) {
    for (float elapsed = 0; elapsed < half;) {
      co_await NextFrame();
      elapsed = std::min(elapsed + Clock::Instance().delta(), half);
      const float t = elapsed / half;
      arrow_angle_ =
          leg == 0 ? Lerp(started_at, tuning_.arrow_bouncing_angle, t) : Lerp(tuning_.arrow_bouncing_angle, 0.0f, t);
      arrow.SetAngle(arrow_angle_);
    }
  }
}

bool UIWheelOfFortune::DecidePrize() {
  // Calling it again keeps the first draw, so one spin never owes two prizes.
  if (prize_) return true;
  const float total = std::accumulate(weights_.begin(), weights_.end(), 0.0f);
  LogInfo("Bonuses weight sum is {0}", total);
  // Written as a negation so that a total that is not a number is refused as well.
  if (bonuses_.size() != weights_.size() || bonuses_.empty() || !(total > 0)) return false;
  // The total is summed in the same order as FindIndexByWeight sums, so a draw of the full total
  // still finds the last piece of some weight.
  const float weight = Random::Instance().Range(0.0f, total);
  LogInfo("Random weight is {0}", weight);
  UIWheelOfFortuneBonusBase* piece = FindBonusByWeight(weight);
  if (!piece) return false;
  const WheelOfFortuneBonusData& bonus = piece->BonusData();
  DecidedReward decided = bonus.bonus->GetRewardData().Decide(
      bonus.amount, {kLuckySpin, BuyMethod::FREE, kLuckySpin, ResourceFlowReason::Other});
  const OwedRewards::Id owed = OwedRewards::Instance()->Owe(std::move(decided.grants));
  prize_ = DecidedPrize{piece, owed, std::move(decided.shown)};
  return true;
}

void UIWheelOfFortune::GrantUnspunSpin() {
  // CanSpin is false during a spin, which leaves the prize of a running spin to its own routine.
  if (CanSpin() && DecidePrize()) PlayGetBonus(/*on_screen=*/false);
}

void UIWheelOfFortune::PlayGetBonus(bool on_screen) {
  if (!prize_) return;
  // Emptied before paying, so that the end of the spin, OnDisable and OnQuit can each call this
  // and only the first one pays.
  const DecidedPrize prize = *std::exchange(prize_, std::nullopt);
  // Paid before the screen is looked up: a missing reward screen costs the player the show, not
  // the prize.
  OwedRewards::Instance()->PayRest(prize.owed);
  if (!on_screen) return;
  OverlayUIManager* overlays = OverlayUIManager::Instance();
  auto* screen = overlays ? overlays->GetOverlayUIOrNull<ShopRewardScreenView>() : nullptr;
  if (!screen) return;
  screen->SetProductData(prize.shown, {}, kRewardsTitle);
  overlays->TryShowOverlayUIOrAddOnQueue(screen, true, false);
}

void UIWheelOfFortune::StopSounds() {
  for (Ref<SoundComponent>* player : {&sound_component_lucky_spin_reel_spin_, &sound_component_lucky_spin_chiptune_}) {
    if (SoundComponent* sound = *player) sound->Stop();
    *player = nullptr;
  }
}

}  // namespace brim
