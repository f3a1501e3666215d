// Runs routine objects on one runner that survives scene loads, and releases each when it completes or is cancelled.
#pragma once

#include <memory>
#include <vector>

#include "core/container/dependency_container.h"
#include "core/routines/coroutine.h"

namespace brim {

class CoroutineRunnerComponent;

class CoroutineService : public Service<CoroutineService> {
 public:
  void Init() override;

  // The first step runs inside this call. Does nothing before Init.
  void Run(std::shared_ptr<ACoroutine> coroutine);
  // Makes the routine and runs it.
  template <class T, class... Args>
  std::shared_ptr<T> Run(Args&&... args) {
    auto coroutine = std::make_shared<T>(std::forward<Args>(args)...);
    Run(coroutine);
    return coroutine;
  }
  // The same for a routine that only a forced cancel may end.
  template <class T, class... Args>
  std::shared_ptr<T> RunUncancellable(Args&&... args) {
    auto coroutine = std::make_shared<T>(std::forward<Args>(args)...);
    coroutine->UpdateCancellableState(false);
    Run(coroutine);
    return coroutine;
  }

  // A routine cancelled from inside its own step runs on to its next wait. Cancelling one that has already ended
  // raises OnCanceled and releases it again; none is ignored.
  void Cancel(std::shared_ptr<ACoroutine> coroutine, bool force = false);
  void CancelAll(bool force = false);
  // Cancels, by force, every routine that is an IGameEndCancelable.
  void CancelEndGameCoroutines();

  // The live routines, oldest first.
  const std::vector<std::shared_ptr<ACoroutine>>& GetContainer() const { return live_; }

 private:
  bool IsLive(const std::shared_ptr<ACoroutine>& coroutine) const;
  void Release(ACoroutine& coroutine);

  Ref<CoroutineRunnerComponent> coroutine_runner_component_;
  std::vector<std::shared_ptr<ACoroutine>> live_;
};

}  // namespace brim
