/*
 * Both counters write a number from PlayerService into their pill and do so again on each matching
 * event; CounterPanel::Init makes the subscription and the first draw.
 */
#include "interface/framework/counters/plain_counters.h"

#include "core/events/event_service.h"
#include "core/events/player_events.h"
#include "core/player/player_service.h"
#include "platform/base/text.h"

namespace brim {

void UITicketPanel::UpdateContent() {
  // Without a PlayerService the label simply keeps the text it had.
  if (const auto* player = PlayerService::Instance()) pill().label.SetText(FormatLargeNumber(player->GetTicket()));
}

Subscription UITicketPanel::SubscribeToChanges() {
  return events::Subscribe<TicketUpdatedEvent>([this](const auto&) { UpdateContent(); });
}

void UIHeartPanel::UpdateContent() {
  if (const auto* player = PlayerService::Instance()) pill().label.SetText(FormatLargeNumber(player->GetLives()));
}

Subscription UIHeartPanel::SubscribeToChanges() {
  return events::Subscribe<LivesUpdatedEvent>([this](const auto&) { UpdateContent(); });
}

}  // namespace brim
