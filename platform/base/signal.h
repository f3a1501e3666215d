// Callback lists. Callbacks run in the order they were added; one added during a call is heard from the next call on,
// and one removed during a call is not called any more.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace brim {

using Action = std::function<void()>;

// Calls `action` unless it is empty.
inline void Invoke(const Action& action) {
  if (action) action();
}

namespace detail {

struct Slot {
  virtual ~Slot() = default;
  bool connected = true;
};

// The part of a Signal that does not depend on its arguments.
class SlotList {
 public:
  SlotList() = default;
  ~SlotList();
  SlotList(SlotList&&) = default;
  SlotList& operator=(SlotList&&) = default;

  std::weak_ptr<Slot> Add(Slot* slot);
  void Clear();
  bool IsEmpty() const;
  void ForEach(void (*call)(Slot&, void*), void* context) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace detail

// Keeps one callback in its list for as long as it lives. It may outlive the list.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}
  ~Subscription();
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;

  void Reset();
  bool IsActive() const;

 private:
  std::weak_ptr<detail::Slot> slot_;
};

// Subscriptions that end together.
class Subscriptions {
 public:
  void operator+=(Subscription subscription);
  void Clear();
  bool IsEmpty() const { return items_.empty(); }

 private:
  std::vector<Subscription> items_;
};

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Subscription Subscribe(Callback callback) { return Subscription(slots_.Add(new TypedSlot(std::move(callback)))); }
  // For a callback that is sure to stay valid as long as the signal: an owner listening to one of its own parts.
  void Add(Callback callback) { slots_.Add(new TypedSlot(std::move(callback))); }
  void Clear() { slots_.Clear(); }
  bool IsEmpty() const { return slots_.IsEmpty(); }

  // A callback that throws ends the call. A callback may destroy the signal.
  void operator()(Args... args) const {
    auto call = [&](detail::Slot& slot) { static_cast<TypedSlot&>(slot).callback(args...); };
    slots_.ForEach([](detail::Slot& slot, void* context) { (*static_cast<decltype(call)*>(context))(slot); }, &call);
  }

 private:
  struct TypedSlot : detail::Slot {
    explicit TypedSlot(Callback function) : callback(std::move(function)) {}
    Callback callback;
  };
  detail::SlotList slots_;
};

}  // namespace brim
