#include "core/routines/coroutine.h"

#include <utility>

namespace brim {

Routine ACoroutine::Perform() {
  is_running_ = true;
  Begin();
  OnStarted(*this);
  if (is_running_) co_await Execute();
  // A routine cancelled from inside its last step gets here too.
  if (std::exchange(is_running_, false)) OnCompleted(*this);
}

Routine ACoroutine::RunInside(std::shared_ptr<ACoroutine> job) {
  // After a cancel from inside a step, that step must not go on to start something that nobody would release.
  if (is_running_) {
    job_ = job;
    co_await job->Perform();
    if (std::exchange(job_, nullptr)) job->Release();
  }
  if (!is_running_) co_await NextFrame();
}

void ACoroutine::Halt() {
  is_running_ = false;
  coroutine_.Stop();
  if (job_) job_->Halt();
}

void ACoroutine::Release() {
  if (const auto job = std::exchange(job_, nullptr)) job->Release();
  kept_.Clear();
  OnDestroy();
}

}  // namespace brim
