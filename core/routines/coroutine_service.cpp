#include "core/routines/coroutine_service.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace brim {

class CoroutineRunnerComponent : public Component {};

void CoroutineService::Init() {
  coroutine_runner_component_ =
      Scene::Instance().persistent_root().AddChild("[CoroutineRunner]").Add<CoroutineRunnerComponent>();
}

// Taken by value: the caller's pointer may be a member that the first step resets.
void CoroutineService::Run(std::shared_ptr<ACoroutine> coroutine) {
  if (!coroutine_runner_component_) return;
  const auto release = [this](ACoroutine& ended) { Release(ended); };
  coroutine->release_handlers_.Clear();
  coroutine->release_handlers_ += coroutine->OnCanceled.Subscribe(release);
  coroutine->release_handlers_ += coroutine->OnCompleted.Subscribe(release);
  live_.push_back(coroutine);

  coroutine->SetCoroutine(coroutine_runner_component_->StartRoutine(coroutine->Perform(), coroutine));
  // A cancel during the first step found no handle to stop.
  if (!coroutine->IsRunning()) coroutine->Halt();
}

void CoroutineService::Cancel(std::shared_ptr<ACoroutine> coroutine, bool force) {
  if (!coroutine || !coroutine_runner_component_ || (!force && !coroutine->IsCancellable())) return;
  coroutine->Halt();
  coroutine->OnCanceled(*coroutine);
}

void CoroutineService::CancelAll(bool force) {
  for (const auto& coroutine : std::vector(live_)) {
    if (IsLive(coroutine)) Cancel(coroutine, force);
  }
}

void CoroutineService::CancelEndGameCoroutines() {
  for (const auto& coroutine : std::vector(live_)) {
    if (IsLive(coroutine) && dynamic_cast<IGameEndCancelable*>(coroutine.get())) Cancel(coroutine, true);
  }
}

// One cancel may take others with it, and those must not be released twice.
bool CoroutineService::IsLive(const std::shared_ptr<ACoroutine>& coroutine) const {
  return std::ranges::find(live_, coroutine) != live_.end();
}

void CoroutineService::Release(ACoroutine& coroutine) {
  std::erase_if(live_, [&](const auto& live) { return live.get() == &coroutine; });
  coroutine.Release();
}

}  // namespace brim
