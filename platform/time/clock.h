// The two clocks that frames advance. Game time has a speed and never jumps; real time is what the player lived.
#pragma once

#include <cstdint>

namespace brim {

enum class TimeBase { Game, Real };

class Clock {
 public:
  // A slower frame advances game time by this much only, so a hitch cannot skip over play.
  static constexpr float kMaxGameStep = 0.1f;

  static Clock& Instance();

  void Advance(double real_seconds);

  // Frames begun since the engine started.
  std::int64_t frame() const { return frame_; }
  // Seconds since the engine started.
  double now(TimeBase base = TimeBase::Game) const { return base == TimeBase::Game ? game_time_ : real_time_; }
  // The length of the current frame in seconds.
  float delta(TimeBase base = TimeBase::Game) const { return base == TimeBase::Game ? game_delta_ : real_delta_; }

  float speed() const { return speed_; }
  // 0 stops game time from the next frame on.
  void SetSpeed(float speed) { speed_ = speed; }

 private:
  std::int64_t frame_ = 0;
  double game_time_ = 0;
  double real_time_ = 0;
  float game_delta_ = 0;
  float real_delta_ = 0;
  float speed_ = 1;
};

}  // namespace brim
