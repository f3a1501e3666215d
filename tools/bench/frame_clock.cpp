#include "tools/bench/frame_clock.h"

#include <algorithm>
#include <ctime>

#include "platform/draw/composer.h"
#include "platform/engine.h"

namespace brim {

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

FrameClock::FrameClock(Driver& driver) : driver_(driver) {
  driver_.SetFrame([this](Engine& engine) {
    const double start = ThreadMilliseconds();
    engine.Step(Driver::kFrameSeconds);
    Composer& composer = Composer::Instance();
    composer.Compose();
    milliseconds_.push_back(ThreadMilliseconds() - start);
    most_draw_calls_ = std::max(most_draw_calls_, composer.list().batches().size());
    // The renderer takes them; here nothing would, and they would pile up.
    composer.atlas().uploads().clear();
  });
}

FrameClock::~FrameClock() { driver_.SetFrame(nullptr); }

void FrameClock::Clear() {
  milliseconds_.clear();
  most_draw_calls_ = 0;
}

double FrameClock::Percentile(int percent) const {
  if (milliseconds_.empty()) return 0;
  std::vector<double> sorted = milliseconds_;
  const auto rank = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() - 1) * percent / 100);
  std::ranges::nth_element(sorted, rank);
  return *rank;
}

double FrameClock::Longest() const { return milliseconds_.empty() ? 0 : std::ranges::max(milliseconds_); }

}  // namespace brim
