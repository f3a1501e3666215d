// Tells the player whether a purchase went through, by whichever method it was paid.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "shop/screens/iap_result_popup_layout.h"

namespace brim {

class IAPResultPopup : public OverlayUIScreenBase {
 public:
  IAPResultPopup();

  void Init() override;
  void SetMode(bool is_success);
  void HideUI() { Hide(); }

  // Each callback runs once, after the next hide. Init forgets them.
  Signal<> OnClose;

 private:
  void OnHideCompleted() override;

  IAPResultLayout layout_;
};

}  // namespace brim
