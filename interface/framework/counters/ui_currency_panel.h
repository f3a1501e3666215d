// The player's coins.
#pragma once

#include "interface/framework/counters/counter_panel.h"

namespace brim {

class UICurrencyPanel : public CounterPanel {
 public:
  // Only an interactive counter has a plus button; that is the menu's, since the button leads to the menu's shop.
  explicit UICurrencyPanel(bool interactive = false);

  void UpdateContent() override;
  // Publishes CoinShopRequestedEvent.
  void OnPlusButtonPressed();

 private:
  Subscription SubscribeToChanges() override;
};

}  // namespace brim
