// Times the frames that a Driver runs: the engine's step and the composing of the draw list, without drawing. It counts
// time on the wall clock, since a frame that makes new art waits for the worker threads that make it; on a busy
// machine that makes the figures longer than the game's own.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/driver/driver.h"

namespace brim {

class FrameClock {
 public:
  // Composes a draw list after every step of the driver's until the clock is destroyed.
  explicit FrameClock(Driver& driver);
  ~FrameClock();
  FrameClock(const FrameClock&) = delete;
  FrameClock& operator=(const FrameClock&) = delete;

  // Forgets the frames timed so far.
  void Clear();

  // In milliseconds; 0 before any frame.
  double Percentile(int percent) const;
  double Longest() const;
  std::size_t MostDrawCalls() const { return most_draw_calls_; }
  std::size_t frames() const { return milliseconds_.size(); }

 private:
  Driver& driver_;
  std::vector<double> milliseconds_;
  std::size_t most_draw_calls_ = 0;
};

// Since some moment before the first call, in milliseconds.
double WallMilliseconds();

}  // namespace brim
