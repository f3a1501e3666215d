// The looks of the two wheel screens: a title, the wheel, and below it the free screen's spin button and progress
// toward the next free spin, or the bought screen's offer of one golden spin.
#pragma once

#include "interface/framework/kit/buttons.h"
#include "interface/framework/kit/indicators.h"
#include "shop/wheel/ui_wheel_of_fortune_layout.h"

namespace brim {

class OverlayUIScreenBase;
class ShopProductView;

struct WheelPanelLayout {
  UIWheelOfFortuneLayout wheel;
  kit::PlateButton& close_button;
  Node& spin_to_win_text;
  kit::PlateButton& spin_button;
  Node& progress_bar_object;
  kit::ProgressBar& progress_bar;
  Text& progress_bar_text;
};

struct WheelPanelIAPLayout {
  UIWheelOfFortuneLayout wheel;
  kit::PlateButton& close_button;
  // The product's buy button, which is the screen's spin button.
  kit::PlateButton& spin_button;
  Node& buttons_root;
  // Sells the spin; it shows no quantity, as the product has no rewards of its own.
  ShopProductView& shop_product_view;
};

WheelPanelLayout BuildWheelPanelLayout(OverlayUIScreenBase& screen);
WheelPanelIAPLayout BuildWheelPanelIAPLayout(OverlayUIScreenBase& screen);

}  // namespace brim
