// The player's coins. What is still flying to it is owed, not yet paid (OwedRewards), so it counts up as the coins
// land.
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

// For a pop-up that pays or charges: a counter in the top left corner of a full-screen node, over the level's own.
UICurrencyPanel& AddCornerCoins(Node& parent);

}  // namespace brim
