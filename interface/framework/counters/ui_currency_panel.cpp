/*
 * Shows the coin balance, redraws it on CurrencyUpdatedEvent, and turns a press of the plus into
 * an event, so the counter needs no knowledge of the shop screen.
 */
#include "interface/framework/counters/ui_currency_panel.h"

#include <algorithm>

#include "core/events/event_service.h"
#include "core/events/player_events.h"
#include "core/player/player_service.h"
#include "interface/framework/counters/counter_events.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/button.h"

namespace brim {

UICurrencyPanel::UICurrencyPanel(bool interactive) : CounterPanel("icons/coin", theme::kGold) {
  // A counter that is not interactive never gets a button, so ShowPlus must not be called on it.
  if (!interactive) return;
  AddPlusButton("AddCoins").clicked.Add([this] { OnPlusButtonPressed(); });
  ShowPlus(true);
}

void UICurrencyPanel::UpdateContent() {
  const auto* player = PlayerService::Instance();
  if (!player) return;
  // A balance below zero is shown as 0.
  pill().label.SetText(FormatLargeNumber(std::max(0, player->GetCurrency())));
}

void UICurrencyPanel::OnPlusButtonPressed() {
  LogInfo("[Coins] Coin plus button pressed");
  events::Publish(CoinShopRequestedEvent{});
}

Subscription UICurrencyPanel::SubscribeToChanges() {
  return events::Subscribe<CurrencyUpdatedEvent>([this](const auto&) { UpdateContent(); });
}

// The counter comes back neither subscribed nor drawn; the caller still has to call Init.
UICurrencyPanel& AddCornerCoins(Node& parent) {
  constexpr kit::Spot kCorner{210, -84, anchor::kTopLeft};
  return kit::AddNode(kit::AddSafeArea(parent), "Coins", CounterPanel::kSize, kCorner).Add<UICurrencyPanel>();
}

}  // namespace brim
