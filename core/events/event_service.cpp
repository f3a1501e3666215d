/*
 * Keeps one list of handlers for each event class, found by the address of that class's key. Add
 * appends to a list and Dispatch walks it, and both go through PrepareChange before they alter it.
 */
#include "core/events/event_service.h"

#include <algorithm>
#include <stdexcept>

namespace brim {

struct EventService::Registration : detail::Slot {
  std::function<void(const void*)> handler;
  Ref<const Tracked> subscriber;
};

Subscription EventService::Add(const void* key, const Tracked* subscriber, std::function<void(const void*)> handler) {
  auto registration = std::make_shared<Registration>();
  registration->handler = std::move(handler);
  registration->subscriber = subscriber;

  HandlerList& list = handlers_[key];
  PrepareChange(list);
  list->push_back(registration);
  return Subscription(registration);
}

void EventService::Dispatch(const void* key, const void* event) {
  const auto entry = handlers_.find(key);
  if (entry == handlers_.end()) return;
  // Handlers dropped earlier leave before the snapshot, so a disconnected one met in the loop
  // below was dropped during this publish.
  if (std::ranges::any_of(*entry->second, [](const auto& registration) { return !registration->connected; })) {
    PrepareChange(entry->second);
  }

  // Holding the list raises its use count, so a handler that subscribes makes Add copy the vector
  // instead of changing the one being walked.
  const HandlerList snapshot = entry->second;
  for (const auto& registration : *snapshot) {
    if (registration->connected || registration->subscriber) registration->handler(event);
  }
}

void EventService::PrepareChange(HandlerList& list) {
  using Registrations = HandlerList::element_type;
  // The count is 0 for a new key, 1 when only the map holds the list.
  if (list.use_count() != 1) list = list ? std::make_shared<Registrations>(*list) : std::make_shared<Registrations>();
  std::erase_if(*list, [](const auto& registration) { return !registration->connected; });
}

EventService& events::Bus() {
  EventService* bus = EventService::Instance();
  if (!bus) throw std::logic_error("the event bus does not exist before start-up has set the services up");
  return *bus;
}

}  // namespace brim
