// The one routine of a kind that an owner runs at a time, such as a level's tutorial. Running another cancels the last,
// and the owner lets go of either as soon as it completes or is cancelled, so that none is ever cancelled twice.
#pragma once

#include <memory>
#include <utility>

#include "core/routines/coroutine_service.h"
#include "platform/base/signal.h"

namespace brim {

template <class T>
class SoleCoroutine {
 public:
  SoleCoroutine() = default;
  SoleCoroutine(const SoleCoroutine&) = delete;
  SoleCoroutine& operator=(const SoleCoroutine&) = delete;

  // None once it has ended.
  T* get() const { return coroutine_.get(); }
  T* operator->() const { return coroutine_.get(); }
  explicit operator bool() const { return coroutine_ != nullptr; }

  // Cancels the running one in favour of `coroutine`.
  void Run(std::shared_ptr<T> coroutine) {
    Cancel();
    coroutine_ = std::move(coroutine);
    const auto forget = [this](ACoroutine&) { Forget(); };
    completion_ = coroutine_->OnCompleted.Subscribe(forget);
    cancellation_ = coroutine_->OnCanceled.Subscribe(forget);
    CoroutineService::Instance()->Run(coroutine_);
  }

  // Also safe once the service has gone, as the game closes.
  void Cancel() {
    std::shared_ptr<T> running = std::move(coroutine_);
    Forget();
    if (!running) return;
    if (CoroutineService* routines = CoroutineService::Instance()) routines->Cancel(running);
  }

 private:
  void Forget() {
    completion_.Reset();
    cancellation_.Reset();
    coroutine_.reset();
  }

  std::shared_ptr<T> coroutine_;
  Subscription completion_;
  Subscription cancellation_;
};

}  // namespace brim
