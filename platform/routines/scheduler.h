// Runs the started routines. Those that are due in the same phase resume in the order they were started.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routines/routine.h"

namespace brim {

class Component;

class Scheduler {
 public:
  static Scheduler& Instance();

  explicit Scheduler(const Clock& clock);
  ~Scheduler();

  // Runs the first step at once.
  RoutineHandle Start(Routine routine, const Component& owner, std::shared_ptr<void> keep_alive);
  void StopAllOf(const Component& owner);
  void StopAll();
  int RunningCount() const;

  // The frame's phases.
  void ResumeWaits();
  void ResumeEndOfFrame();
  void FreeEnded();

 private:
  friend class Routine;
  friend class RoutineHandle;
  friend struct Wait;
  using Task = detail::Task;

  Task* FindRunning(std::uint64_t id) const;
  bool BeginWait(Wait& wait);
  bool IsDue(Task& task) const;
  void Resume(Task& task);
  void ResumeFollowers();

  const Clock& clock_;
  std::vector<std::unique_ptr<Task>> tasks_;
  Task* current_ = nullptr;
  std::uint64_t last_id_ = 0;
  bool in_end_of_frame_ = false;
};

}  // namespace brim
