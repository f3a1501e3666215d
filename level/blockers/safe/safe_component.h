// Covers a square of cells until coins of a given worth have been paid in: those collected beside it, and a fixed sum
// for each tool or rocket. It leaves once the last coin has landed and its dial has stopped.
#pragma once

#include "level/blockers/blocker_component.h"
#include "level/blockers/safe/safe_model.h"
#include "platform/tween/tween.h"

namespace brim {

class SafeComponent final : public ACoinCollectorComponent {
 public:
  SafeComponent();

  Node& GetCollectionParent() const override { return model_.collection_parent; }
  void Lock() override { ++lock_counter_; }
  void Unlock() override;
  // Coins are on their way in, or the dial spins.
  bool IsLocked() const { return rotation_power_ > 0 || lock_counter_ > 0; }
  void Trigger(int damage_amount) override;
  // Jerks the dial even when it is paid off already.
  void Hit(EHitCause cause) override;

  // The worth still to be paid in.
  int counter() const { return counter_; }

 private:
  void OnInit(const LevelCellData& data) override;
  void OnReset() override;
  void OnUpdate() override;
  void UpdateTransforms(int size) const;
  void UpdateCounterText() const;
  void ShowTiles(bool visible) const;
  void PlayHitEffect();
  // A sequence that begins with a punch of the dial, in place of the last one of that number.
  Tween PunchDial(int tween_number, float seconds);
  void TurnDialTo(float degrees);
  Routine KillRoutine();

  SafeModel model_;
  int counter_ = 0;
  int lock_counter_ = 0;
  // Seconds of spin left.
  float rotation_power_ = 0;
  float dial_degrees_ = 0;
};

}  // namespace brim
