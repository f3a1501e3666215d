#include "platform/time/clock.h"

#include <algorithm>

#include "platform/engine.h"

namespace brim {

Clock& Clock::Instance() { return Engine::Instance().clock(); }

void Clock::Advance(double real_seconds) {
  const double game_seconds = std::min<double>(real_seconds, kMaxGameStep) * speed_;
  ++frame_;
  real_time_ += real_seconds;
  game_time_ += game_seconds;
  real_delta_ = static_cast<float>(real_seconds);
  game_delta_ = static_cast<float>(game_seconds);
}

}  // namespace brim
