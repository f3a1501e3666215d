// Objects kept for reuse, for things that come and go often, such as effects. The pool makes, hands out, takes back
// and destroys them through the callbacks it is given, and keeps at most `max_idle` idle ones: one given back beyond
// that is destroyed instead. Giving back an object that is idle already changes nothing, so none is ever handed out
// twice.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace brim {

template <class T>
class ObjectPool {
 public:
  struct Callbacks {
    std::function<T()> create;
    std::function<void(T&)> on_get;
    std::function<void(T&)> on_release;
    std::function<void(T&)> on_destroy;
  };

  explicit ObjectPool(Callbacks callbacks, std::size_t initial_capacity = 10, std::size_t max_idle = 10000)
      : callbacks_(std::move(callbacks)), max_idle_(max_idle) {
    idle_.reserve(initial_capacity);
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // An idle object, the one given back last, or else a new one.
  T Get() {
    T object = [&] {
      if (idle_.empty()) return callbacks_.create();
      T last = std::move(idle_.back());
      idle_.pop_back();
      return last;
    }();
    Call(callbacks_.on_get, object);
    return object;
  }

  void Release(T object) {
    if (std::find(idle_.begin(), idle_.end(), object) != idle_.end()) return;
    Call(callbacks_.on_release, object);
    if (idle_.size() < max_idle_) {
      idle_.push_back(std::move(object));
    } else {
      Call(callbacks_.on_destroy, object);
    }
  }

  // Destroys the idle objects. Those handed out are their holders' business.
  void Clear() {
    for (T& object : std::exchange(idle_, {})) Call(callbacks_.on_destroy, object);
  }

  std::size_t idle_count() const { return idle_.size(); }

 private:
  static void Call(const std::function<void(T&)>& callback, T& object) {
    if (callback) callback(object);
  }

  Callbacks callbacks_;
  std::size_t max_idle_;
  std::vector<T> idle_;
};

}  // namespace brim
