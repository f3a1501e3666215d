// A value that several objects share and watch: a flag that one screen raises and the widgets around it follow.
// Watchers hear of a change, never of a value set again.
#pragma once

#include <utility>

#include "platform/base/signal.h"

namespace brim {

template <class T>
class SharedValue {
 public:
  explicit SharedValue(T value = {}) : value_(std::move(value)) {}
  SharedValue(const SharedValue&) = delete;
  SharedValue& operator=(const SharedValue&) = delete;

  const T& value() const { return value_; }
  void Set(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    changed(value_);
  }

  Signal<const T&> changed;

 private:
  T value_;
};

using SharedFlag = SharedValue<bool>;

}  // namespace brim
