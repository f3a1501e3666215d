// Game logic that takes time, as an object that CoroutineService runs and can cancel. Always owned by a shared_ptr; a
// running one is kept alive, so its starter may let go. Tweens that it owns end when it is freed.
//
//   class ThrowStackCoroutine : public ACoroutine {
//     Routine Execute() override;
//   };
//   CoroutineService::Instance()->Run<ThrowStackCoroutine>(stack, cell);
#pragma once

#include <memory>

#include "platform/base/ref.h"
#include "platform/base/signal.h"
#include "platform/routines/routine.h"

namespace brim {

// Marks the routines that are cancelled, by force, when a level is won or lost.
class IGameEndCancelable {
 protected:
  ~IGameEndCancelable() = default;
};

class ACoroutine : public Tracked, public std::enable_shared_from_this<ACoroutine> {
 public:
  // The base raises all three: OnStarted before Execute's first step, OnCompleted after its last, unless it was
  // cancelled or failed.
  Signal<ACoroutine&> OnStarted;
  Signal<ACoroutine&> OnCanceled;
  Signal<ACoroutine&> OnCompleted;

  bool IsCancellable() const { return is_cancellable_; }
  // While false, only a forced cancel ends it.
  void UpdateCancellableState(bool is_cancellable) { is_cancellable_ = is_cancellable; }

  // Started, and neither completed nor cancelled.
  bool IsRunning() const { return is_running_; }
  // `co_await routine->GetCoroutine()` waits for a routine that the service runs.
  RoutineHandle GetCoroutine() const { return coroutine_; }

 protected:
  // For what must hold by the time OnStarted is raised.
  virtual void Begin() {}
  virtual Routine Execute() = 0;
  // After OnCompleted or OnCanceled: releases tweens and whatever else the routine holds.
  virtual void OnDestroy() {}

  // Holds a subscription until the routine is released.
  void Keep(Subscription subscription) { kept_ += std::move(subscription); }

  // `co_await RunInside(job)` runs another routine as part of this one, unknown to the service. The job is released
  // when it completes, or together with this routine.
  Routine RunInside(std::shared_ptr<ACoroutine> job);

 private:
  friend class CoroutineService;

  void SetCoroutine(RoutineHandle coroutine) { coroutine_ = coroutine; }
  Routine Perform();
  void Halt();
  void Release();

  RoutineHandle coroutine_;
  std::shared_ptr<ACoroutine> job_;
  Subscriptions kept_;
  // The service's two callbacks, replaced when the routine is run again.
  Subscriptions release_handlers_;
  bool is_cancellable_ = true;
  bool is_running_ = false;
};

}  // namespace brim
