// The free-spin screen. A due free spin must be spun before it can be closed; once its reward screen has closed, the
// screen hides and the bought-spin screen follows.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "shop/wheel/wheel_panels_layout.h"

namespace brim {

class UIWheelOfFortune;

class UIWheelOfFortunePanel : public OverlayUIScreenBase {
 public:
  UIWheelOfFortunePanel();

  // Builds the wheel from the remote rewards, once; the first showing calls it.
  void Initialize();
  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;
  void Refresh();
  // Spends the due free spin, if the wheel can turn.
  void OnClick_FreeSpin();
  // Spins without spending a free spin.
  void OnSpinRewarded();

  UIWheelOfFortune& wheel() const { return wheel_; }

  Signal<bool> VisibilityChanged;
  Signal<bool> Spinning;

 protected:
  void OnShowCompleted() override;

 private:
  bool SpinWheel();
  void WheelOnSpinning(bool is_spinning);
  void SetCloseControlsEnabled(bool enabled);
  void OnRewardScreenClosed();
  void OnHidden();

  WheelPanelLayout layout_;
  UIWheelOfFortune& wheel_;
  bool is_initialized_ = false;
  Subscription wheel_spinning_;
  Subscription reward_screen_closed_;
};

}  // namespace brim
