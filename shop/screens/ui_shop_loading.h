// Covers every screen, and takes every touch, while the store works on a purchase.
#pragma once

#include "interface/framework/ui_panel.h"

namespace brim {

class UIShopLoading : public UIPanel {
 public:
  UIShopLoading();

 private:
  void OnClosed() override;
};

}  // namespace brim
