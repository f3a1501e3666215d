// Times the frames that a Driver runs: the engine's step and the composing of the draw list, without drawing. It
// counts the processor time of the game's thread, which another program on a busy machine does not lengthen.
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

// The processor time of the calling thread, in milliseconds.
double ThreadMilliseconds();

}  // namespace brim
