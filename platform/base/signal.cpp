/*
 * Keeps callbacks in shared slots whose `connected` flag decides whether they still run.
 * Unsubscribing and clearing only lower that flag; the list drops dead slots later, when no call
 * is running. Subscriptions hold weak pointers, so they can outlast the list.
 */
#include "platform/base/signal.h"

#include <algorithm>

namespace brim {
namespace detail {

struct SlotList::State {
  // Slots leave the list only between calls, so a running callback is never freed and indices hold still.
  void Prune() {
    if (running_calls == 0) std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
  }

  std::vector<std::shared_ptr<Slot>> slots;
  int running_calls = 0;
};

SlotList::~SlotList() { Clear(); }

std::weak_ptr<Slot> SlotList::Add(Slot* slot) {
  if (!state_) state_ = std::make_shared<State>();
  // Pruning just before the vector would grow keeps dead slots from piling up in a signal that is
  // never called.
  if (state_->slots.size() == state_->slots.capacity()) state_->Prune();
  return state_->slots.emplace_back(slot);
}

void SlotList::Clear() {
  if (!state_) return;
  for (const auto& slot : state_->slots) slot->connected = false;
  state_.reset();
}

bool SlotList::IsEmpty() const {
  return !state_ || std::ranges::none_of(state_->slots, [](const auto& slot) { return slot->connected; });
}

void SlotList::ForEach(void (*call)(Slot&, void*), void* context) const {
  if (!state_) return;
  struct Running {
    ~Running() { --state->running_calls; }
    std::shared_ptr<State> state;
  };
  state_->Prune();
  ++state_->running_calls;
  // Holds the state alive if a callback destroys or clears the signal, and lowers the count even
  // when one throws.
  const Running running{state_};
  const auto& slots = running.state->slots;
  // The count is fixed up front, so slots added during the call wait for the next. Indexing
  // survives the vector's reallocation, where an iterator would not.
  for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
    if (slots[i]->connected) call(*slots[i], context);
  }
}

}  // namespace detail

Subscription::~Subscription() { Reset(); }

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    slot_ = std::move(other.slot_);
  }
  return *this;
}

void Subscription::Reset() {
  if (const auto slot = slot_.lock()) slot->connected = false;
  slot_.reset();
}

bool Subscription::IsActive() const {
  const auto slot = slot_.lock();
  return slot && slot->connected;
}

void Subscriptions::operator+=(Subscription subscription) { items_.push_back(std::move(subscription)); }

void Subscriptions::Clear() { items_.clear(); }

}  // namespace brim
