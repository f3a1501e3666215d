#include "platform/routines/scheduler.h"

#include <algorithm>
#include <iterator>

#include "platform/base/log.h"
#include "platform/engine.h"

namespace brim {
namespace {

// Six frames of a sixtieth must end a wait of 0.1f, which is a hair longer than a tenth.
constexpr double kTimeSlack = 1e-5;

}  // namespace

struct detail::Task {
  std::uint64_t id = 0;
  const Component* owner = nullptr;
  // Declared before the routine, so that it outlives the frames.
  std::shared_ptr<void> keep_alive;
  Routine routine;
  // The routine and those nested in it, innermost last.
  std::vector<std::coroutine_handle<Routine::promise_type>> frames;
  Wait wait{Wait::Kind::NextFrame};
  std::int64_t due_frame = 0;
  double due_time = 0;
  bool ended = false;
};

Scheduler& Scheduler::Instance() { return Engine::Instance().scheduler(); }

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Routine routine, const Component& owner, std::shared_ptr<void> keep_alive) {
  if (routine.await_ready()) return {};
  Task& task = *tasks_.emplace_back(std::make_unique<Task>());
  task.id = ++last_id_;
  task.owner = &owner;
  task.keep_alive = std::move(keep_alive);
  task.frames.push_back(routine.frame_);
  task.routine = std::move(routine);
  Resume(task);
  return RoutineHandle(task.id);
}

void Scheduler::StopAllOf(const Component& owner) {
  for (const auto& task : tasks_) {
    if (task->owner == &owner) task->ended = true;
  }
}

void Scheduler::StopAll() {
  for (const auto& task : tasks_) task->ended = true;
}

int Scheduler::RunningCount() const {
  return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& task) { return !task->ended; }));
}

void Scheduler::ResumeWaits() {
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.wait.kind != Wait::Kind::EndOfFrame && IsDue(task)) Resume(task);
  }
  ResumeFollowers();
}

void Scheduler::ResumeEndOfFrame() {
  in_end_of_frame_ = true;
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.wait.kind == Wait::Kind::EndOfFrame && IsDue(task)) Resume(task);
  }
  ResumeFollowers();
  in_end_of_frame_ = false;
}

// A routine that waits for another goes on in the phase where that one ended, whichever of them started first.
void Scheduler::ResumeFollowers() {
  for (std::size_t i = 0; i < tasks_.size();) {
    Task& task = *tasks_[i++];
    if (task.wait.kind != Wait::Kind::Routine || !IsDue(task)) continue;
    Resume(task);
    i = 0;
  }
}

void Scheduler::FreeEnded() {
  // Destructors of a routine's variables may start or stop others, so the list is settled before any of them runs.
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : tasks_) {
    if (task->ended) ended.push_back(std::move(task));
  }
  std::erase(tasks_, nullptr);
}

detail::Task* Scheduler::FindRunning(std::uint64_t id) const {
  const auto found = std::ranges::lower_bound(tasks_, id, {}, [](const auto& task) { return task->id; });
  return found != tasks_.end() && (*found)->id == id && !(*found)->ended ? found->get() : nullptr;
}

bool Scheduler::BeginWait(Wait& wait) {
  Task& task = *current_;
  if (task.ended) return true;
  if (wait.condition && wait.condition()) return false;
  const bool this_frame = wait.condition || (wait.kind == Wait::Kind::EndOfFrame && !in_end_of_frame_);
  task.due_frame = clock_.frame() + (this_frame ? 0 : 1);
  task.due_time = clock_.now(wait.base) + wait.seconds - kTimeSlack;
  task.wait = std::move(wait);
  return true;
}

bool Scheduler::IsDue(Task& task) const {
  if (task.ended || clock_.frame() < task.due_frame || clock_.now(task.wait.base) < task.due_time) return false;
  if (!task.wait.condition) return true;
  try {
    return task.wait.condition() && !task.ended;
  } catch (const std::exception& failure) {
    LogError("A routine's condition failed: {}", failure.what());
    task.ended = true;
    return false;
  }
}

void Scheduler::Resume(Task& task) {
  Task* const outer = std::exchange(current_, &task);
  while (!task.ended) {
    const auto frame = task.frames.back();
    frame.resume();
    if (frame.done()) {
      task.frames.pop_back();
      if (task.frames.empty()) task.ended = true;
      // While an outer routine goes on, it is the one to hear of the failure.
      if (task.ended && frame.promise().failure) {
        LogFailures("A routine", [&] { std::rethrow_exception(frame.promise().failure); });
      }
    } else if (frame == task.frames.back()) {
      break;
    }
  }
  current_ = outer;
}

bool Wait::await_suspend(std::coroutine_handle<>) { return Scheduler::Instance().BeginWait(*this); }

bool RoutineHandle::IsRunning() const { return id_ != 0 && Scheduler::Instance().FindRunning(id_); }

void RoutineHandle::Stop() const {
  if (detail::Task* task = Scheduler::Instance().FindRunning(id_)) task->ended = true;
}

Wait RoutineHandle::operator co_await() const {
  return Wait(Wait::Kind::Routine, [handle = *this] { return !handle.IsRunning(); });
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) { Scheduler::Instance().current_->frames.push_back(frame_); }

void Routine::await_resume() const {
  if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

}  // namespace brim
