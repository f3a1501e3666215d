// One button of the power-up bar. It shows the stock, a plus when that is empty, or the level that unlocks it; a press
// uses the power-up, offers more of it, or is refused. The button carries the power-up's name.
#pragma once

#include "core/pools/poolable.h"
#include "core/settings/power_up_blueprint.h"
#include "interface/powerups/power_up_bar_layout.h"
#include "platform/scene/component.h"

namespace brim {

struct PowerUpUseStartedEvent;

class UIPowerUpItem : public Component, public IPoolableCallback {
 public:
  UIPowerUpItem();

  // The blueprint belongs to the level flow and outlives the item.
  void Init(const PowerUpBlueprint& blueprint);
  const PowerUpBlueprint& GetBlueprint() const { return *blueprint_; }

  void Trigger();

  // Neither forbidden by the tutorial nor a single-use power-up that has been used since the level started.
  bool IsReady() const;
  bool IsEnoughLevel() const;
  static bool IsInteractable();
  int GetAmount() const;
  bool IsCanUsable() const { return GetAmount() > 0; }

  Routine UpdateContent(bool wait_for_end_of_frame);
  // Rays and a pulse, to draw the eye.
  void UpdateHighlightEffectState(bool state);
  void PlayPunchScaleEffect();
  void PlayFloatingText() const;

  void OnSpawn() override {}
  void OnRecycle() override;

 private:
  template <class Event>
  void RedrawOn();
  void OnPowerUpUseStarted(const PowerUpUseStartedEvent& event);
  void Use() const;

  PowerUpItemLayout layout_;
  const PowerUpBlueprint* blueprint_ = nullptr;
  int use_counter_ = 0;
  Subscriptions subscriptions_;
};

}  // namespace brim
