// The player's coins, less those still flying to a counter (OnTheWay).
#pragma once

#include "interface/framework/counters/counter_panel.h"

namespace brim {

class UICurrencyPanel : public CounterPanel {
 public:
  // Only an interactive counter has a plus button; that is the menu's, since the button leads to the menu's shop.
  explicit UICurrencyPanel(bool interactive = false);

  void Init() override;
  void UpdateContent() override;
  // Publishes CoinShopRequestedEvent.
  void OnPlusButtonPressed();

 private:
  Subscription SubscribeToChanges() override;
  void OnDestroy() override;

  Subscription landings_;
};

// For a pop-up that pays or charges: a counter in the top left corner of a full-screen node, over the level's own.
UICurrencyPanel& AddCornerCoins(Node& parent);

}  // namespace brim
