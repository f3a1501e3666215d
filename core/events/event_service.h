// The typed event bus. A publish calls, at once and in subscription order, the handlers of exactly that class.
//
//   subscriptions_ += events::Subscribe(this, &Board::OnGameStateUpdated);
//   Keep(events::Subscribe<HolderSwapEvent>([this](const auto&) { Advance(); }));
//   events::Publish(CurrencyUpdatedEvent{balance});
//
// A handler added during a publish is heard from the next one on, and a failing handler ends the publish. One removed
// during a publish still hears it if it is a member of a Tracked object that has been neither destroyed nor pooled;
// the bus cannot tell whether any other handler is still safe to call, so it does not.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/container/dependency_container.h"
#include "platform/base/ref.h"
#include "platform/base/signal.h"

namespace brim {

// Events are plain records.
template <class T>
concept AEvent = std::is_class_v<T> && std::is_aggregate_v<T>;

class EventService : public Service<EventService> {
 public:
  template <AEvent Event, class Handler>
  Subscription Subscribe(Handler handler, const Tracked* subscriber = nullptr) {
    return Add(&detail::kTypeKey<Event>, subscriber,
               [handler = std::move(handler)](const void* event) { handler(*static_cast<const Event*>(event)); });
  }

  template <class Subscriber, class Base, AEvent Event>
  Subscription Subscribe(Subscriber* subscriber, void (Base::*handler)(const Event&)) {
    const Tracked* tracked = nullptr;
    if constexpr (std::is_convertible_v<Subscriber*, const Tracked*>) tracked = subscriber;
    return Subscribe<Event>([subscriber, handler](const Event& event) { (subscriber->*handler)(event); }, tracked);
  }

  // The same as letting the subscription go.
  static void Unsubscribe(Subscription& subscription) { subscription.Reset(); }

  template <AEvent Event>
  void Publish(const Event& event) {
    Dispatch(&detail::kTypeKey<Event>, &event);
  }

 private:
  struct Registration;
  // Shared with the publishes under way, and copied before a change while there are any.
  using HandlerList = std::shared_ptr<std::vector<std::shared_ptr<Registration>>>;

  Subscription Add(const void* key, const Tracked* subscriber, std::function<void(const void*)> handler);
  void Dispatch(const void* key, const void* event);
  static void PrepareChange(HandlerList& list);

  std::unordered_map<const void*, HandlerList> handlers_;
};

// The bus for short.
namespace events {

// Fails before start-up has registered the bus.
EventService& Bus();

template <AEvent Event, class Handler>
Subscription Subscribe(Handler handler) {
  return Bus().Subscribe<Event>(std::move(handler));
}
template <class Subscriber, class Base, AEvent Event>
Subscription Subscribe(Subscriber* subscriber, void (Base::*handler)(const Event&)) {
  return Bus().Subscribe(subscriber, handler);
}
template <AEvent Event>
void Publish(const Event& event) {
  if (EventService* bus = EventService::Instance()) bus->Publish(event);
}

}  // namespace events
}  // namespace brim
