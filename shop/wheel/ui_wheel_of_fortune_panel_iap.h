// The bought-spin screen: a golden wheel, spun once its product has been bought and the purchase's result has been
// shown. A spin that has been paid for is owed until it has been granted, even if the game ends first.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "shop/wheel/wheel_panels_layout.h"

namespace brim {

class ProductData;
class UIWheelOfFortune;

class UIWheelOfFortunePanelIAP : public OverlayUIScreenBase {
 public:
  UIWheelOfFortunePanelIAP();

  // Hears the product's purchases from the start.
  void Init() override;
  // Builds the wheel and its product's tile, once; the first showing, or the first purchase, calls it.
  void Initialize();
  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;
  void Refresh();
  void OnIAPPurchased(ProductData& data);
  void OnIAPResultPopupClosed();

  UIWheelOfFortune& wheel() const { return wheel_; }

  Signal<bool> VisibilityChanged;
  Signal<bool> Spinning;

 protected:
  void OnShowCompleted() override;

 private:
  void OnQuit() override;
  void OnRewardScreenClosed();
  void WheelOnSpinning(bool is_spinning);
  void StartPaidSpin();
  bool CanSell() const;

  WheelPanelIAPLayout layout_;
  UIWheelOfFortune& wheel_;
  ProductData* super_spin_product_ = nullptr;
  bool is_initialized_ = false;
  // From the purchase until the spin has begun.
  bool spin_owed_ = false;
  bool spin_when_shown_ = false;
  Subscription purchased_;
  Subscription wheel_spinning_;
  Subscription result_popup_closed_;
  Subscription reward_screen_closed_;
};

}  // namespace brim
