/*
 * Counts payments down to zero and then takes the safe off the board, while the dial acts out each
 * payment. Hit goes through Trigger, which lowers counter_, adds spin time and, at zero, starts
 * KillRoutine. That routine waits until OnUpdate has used up the spin and Unlock has answered each
 * Lock. Spin, jerk and settling all turn the dial through TurnDialTo, which keeps dial_degrees_
 * and the node in step.
 */
#include "level/blockers/safe/safe_component.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "core/levels/level_cell_data.h"
#include "core/sound/feedback.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"
#include "platform/base/text.h"
#include "platform/draw/text.h"
#include "platform/time/clock.h"

namespace brim {
namespace {

constexpr int kHitDamage = 50;

constexpr float kSpinSecondsPerPayment = 0.1f;
constexpr float kSpinDegreesPerSecond = 100;
constexpr float kNotchDegrees = 60;
constexpr float kSettleRate = 5;
// Closer to a notch than this, the dial is on it, so that a resting board is not drawn again.
constexpr float kSettledDegrees = 0.05f;
constexpr float kHitDegrees = 150;
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.125f;
constexpr float kHitSeconds = 0.25f;

constexpr float kLiftHeight = 1;
constexpr float kLiftSeconds = 0.25f;
constexpr float kExitDepth = 15;
constexpr float kExitSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.25f;

// Sixty degrees is also the spacing of the dial's spokes, so it looks the same at each notch. 100
// gives 120, and 350 gives 360 rather than 0, which lets the dial settle forwards by the short
// way.
float NearestNotch(float degrees) { return kNotchDegrees * static_cast<float>(RoundToInt(degrees / kNotchDegrees)); }

}  // namespace

// It does not listen for collections: they find it, and send their coins.
SafeComponent::SafeComponent()
    : ACoinCollectorComponent({.pool_id = EPoolId::Safe, .reach = ECollectionReach::None}),
      model_(BuildSafeModel(node())) {}

void SafeComponent::OnInit(const LevelCellData& data) {
  counter_ = std::max(0, data.safe_counter);
  ShowTiles(false);
  UpdateTransforms(data.safe_size);
  UpdateCounterText();
}

void SafeComponent::OnReset() {
  lock_counter_ = 0;
  rotation_power_ = 0;
  model_.animation_parent.SetScale(1);
  TurnDialTo(0);
}

// A size of 1 means a square two cells wide. The plinth is stretched only sideways and keeps its
// height, while the body grows in all directions.
void SafeComponent::UpdateTransforms(int size) const {
  const float side = static_cast<float>(size + 1) * CommonTypes::CELL_SPACING;
  model_.top_parent.SetScale(side);
  model_.bottom_parent.SetScale({side, 1, side});

  // The middle of the covered cells' bounds: cells at 0 and 1 along an axis put the safe at 0.5.
  Vec3 low = cell().node().position(), high = low;
  for (const CellComponent* covered : cells()) {
    low = glm::min(low, covered->node().position());
    high = glm::max(high, covered->node().position());
  }
  node().SetPosition((low + high) / 2.0f);
}

void SafeComponent::UpdateCounterText() const { model_.counter_text.SetText(FormatLargeNumber(counter_)); }

void SafeComponent::ShowTiles(bool visible) const {
  for (CellComponent* covered : cells()) covered->UpdateVisualState(visible);
}

void SafeComponent::Unlock() { lock_counter_ = std::max(0, lock_counter_ - 1); }

void SafeComponent::Hit(EHitCause /*cause*/) {
  // Played outside Trigger, which returns early once the kill has begun.
  PlayHitEffect();
  Trigger(kHitDamage);
}

void SafeComponent::Trigger(int damage_amount) {
  if (IsKilled()) return;
  rotation_power_ += kSpinSecondsPerPayment;
  counter_ = std::max(0, counter_ - damage_amount);
  PunchDial(CommonTypes::TWEEN_SAFE_PUNCH, kPunchSeconds);
  UpdateCounterText();
  if (counter_ == 0) StartRoutine(KillRoutine());
}

Routine SafeComponent::KillRoutine() {
  BeginKill();
  co_await Until([this] { return !IsLocked(); });
  ShowTiles(true);
  const Tween exit = tween::Sequence(*this).SetId({*this, CommonTypes::TWEEN_SAFE_KILL});
  exit.Append(tween::MoveLocalY(node(), kLiftHeight, kLiftSeconds))
      .Append(tween::MoveLocalZ(node(), kExitDepth, kExitSeconds))
      .Join(tween::Scale(node(), 0, kShrinkSeconds));
  SafeExplodeParticleComponent::PlayAt(node());
  PlayFeedback(CommonTypes::SFX_SAFE_COMPLETE, HapticPreset::MediumImpact);
  // The kill completes when the lift ends, 0.25 seconds in. The slide goes on for another half
  // second, and only after it may the node go back to the pool.
  co_await Seconds(kLiftSeconds);
  CompleteKill();
  co_await exit;
  ReturnToPool();
}

// --- The dial

void SafeComponent::OnUpdate() {
  const float seconds = Clock::Instance().delta();
  if (rotation_power_ > 0) {
    rotation_power_ -= seconds;
    return TurnDialTo(dial_degrees_ + kSpinDegreesPerSecond * seconds);
  }
  const float notch = NearestNotch(dial_degrees_);
  const bool is_settled = std::abs(notch - dial_degrees_) < kSettledDegrees;
  // The clamp keeps a long frame from overshooting the notch. At 50 degrees and 0.02 seconds the
  // step is a tenth of the way to 60, so 51.
  TurnDialTo(is_settled ? notch : Lerp(dial_degrees_, notch, Clamp01(kSettleRate * seconds)));
}

void SafeComponent::PlayHitEffect() {
  const Tween jerk = PunchDial(CommonTypes::TWEEN_SAFE_HIT, kHitSeconds);
  // The start angle is read after PunchDial has removed the previous jerk. From 20 degrees the
  // target is the notch nearest 170, so 180.
  jerk.Join(tween::Float(*this, dial_degrees_, NearestNotch(dial_degrees_ + kHitDegrees), kHitSeconds,
                         [this](float degrees) { TurnDialTo(degrees); }));
}

Tween SafeComponent::PunchDial(int tween_number, float seconds) {
  // Payments and hits have numbers of their own, so neither cuts the other short.
  const TweenId id(*this, tween_number);
  tween::Kill(id, true);
  Node& dial = model_.animation_parent.SetScale(1);
  // Two punches may overlap, and the later one would otherwise end at the swollen size it began from.
  return tween::Sequence(*this).SetId(id).Append(tween::PunchScale(dial, Vec3(kPunch), seconds, 1)).OnComplete([&dial] {
    dial.SetScale(1);
  });
}

void SafeComponent::TurnDialTo(float degrees) {
  dial_degrees_ = Repeat(degrees, 360);
  model_.animation_parent.SetEuler({0, dial_degrees_, 0});
}

}  // namespace brim
