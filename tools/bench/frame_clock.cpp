/*
 * Takes over the driver's frame function, so each frame the driver runs is stepped, composed and
 * timed here; the readers then sum up what has gathered since the last Clear.
 */
#include "tools/bench/frame_clock.h"

#include <algorithm>
#include <chrono>

#include "platform/draw/composer.h"
#include "platform/engine.h"

namespace brim {

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FrameClock::FrameClock(Driver& driver) : driver_(driver) {
  driver_.SetFrame([this](Engine& engine) {
    const double start = WallMilliseconds();
    engine.Step(Driver::kFrameSeconds);
    Composer& composer = Composer::Instance();
    composer.Compose();
    milliseconds_.push_back(WallMilliseconds() - start);
    most_draw_calls_ = std::max(most_draw_calls_, composer.list().batches().size());
    // The renderer takes them; here nothing would, and they would pile up.
    composer.atlas().uploads().clear();
  });
}

// The frame function holds this, so it must come off before the clock goes, and the driver must
// outlive the clock.
FrameClock::~FrameClock() { driver_.SetFrame(nullptr); }

void FrameClock::Clear() {
  milliseconds_.clear();
  most_draw_calls_ = 0;
}

double FrameClock::Percentile(int percent) const {
  if (milliseconds_.empty()) return 0;
  std::vector<double> sorted = milliseconds_;
  // The rank rounds down: for 200 frames the 99th percentile is index 199 * 99 / 100 = 197, which
  // leaves out the two slowest.
  const auto rank = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() - 1) * percent / 100);
  std::ranges::nth_element(sorted, rank);
  return *rank;
}

double FrameClock::Longest() const { return milliseconds_.empty() ? 0 : std::ranges::max(milliseconds_); }

}  // namespace brim
