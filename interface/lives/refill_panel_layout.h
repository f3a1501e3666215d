// Builds the lives refill screen.
#pragma once

#include "interface/framework/kit/buttons.h"

namespace brim {

class OverlayUIScreenBase;
class UICurrencyPanel;

struct RefillLayout {
  Text& lives_counter_text;
  Text& timer_text;
  kit::PlateButton& refill_with_coins_button;
  // The words on the button, "Refill " and the price, outlined in the button's own colour.
  Text& refill_with_coins_word;
  Text& refill_with_coins_text;
  Component& refill_with_coins_shine;
  Node& refill_with_coins_particles;
  kit::AdvertButton refill_with_rv_button;
  // Below the frame, for the shop's offer.
  Node& offer_slot;
  UICurrencyPanel& currency_panel;
};

RefillLayout BuildRefillLayout(OverlayUIScreenBase& screen);

}  // namespace brim
