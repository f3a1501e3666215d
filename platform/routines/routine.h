// Routines: C++20 coroutines that the engine resumes when what they wait for has happened.
//
//   Routine Door::Swing() {
//     co_await Seconds(0.5f);
//     co_await tween::RotateLocal(node(), {0, 90, 0}, 0.25f);
//     co_await Creak();  // another routine, run inside this one
//   }
//
// Take parameters by value, and hold scene objects across a wait by Ref. Never make a capturing lambda a routine: its
// captures die with the statement. GCC 12 destroys a closure or a braced aggregate twice when it is a temporary inside
// a co_await expression, so one that holds a string, a vector or a function must be named on the line before.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/time/clock.h"

namespace brim {

namespace detail {
struct Task;
}

// What a routine can co_await. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { NextFrame, EndOfFrame, Time, Condition, Routine };

  explicit Wait(Kind what, float duration = 0, TimeBase clock = TimeBase::Game)
      : kind(what), seconds(duration), base(clock) {}
  Wait(Kind what, std::function<bool()> test) : kind(what), condition(std::move(test)) {}

  bool await_ready() const { return false; }
  bool await_suspend(std::coroutine_handle<> frame);
  void await_resume() const {}

  Kind kind;
  float seconds = 0;
  TimeBase base = TimeBase::Game;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
// Ends in this frame's last phase; begun in that phase, in the next frame's.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
// Timed waits last at least until the next frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Time, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::Time, seconds, TimeBase::Real); }
// Tested at once, without waiting when it already holds, and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture the routine's own variables by reference");
  return Wait(Wait::Kind::Condition, condition);
}

// Names a started routine. Awaiting it ends when the routine has ended, whichever way.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // Harmless on a routine that has ended. One stopped from inside its own step runs on to its next wait. Its local
  // variables are destroyed at the end of the frame.
  void Stop() const;
  Wait operator co_await() const;

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

// A routine that has not begun. Start it with Component::StartRoutine, or co_await it to run it inside another: it then
// stops with the outer one, and its failure is the outer one's.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine();

  bool await_ready() const { return !frame_ || frame_.done(); }
  void await_suspend(std::coroutine_handle<> outer);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
  std::coroutine_handle<promise_type> frame_;
};

}  // namespace brim
