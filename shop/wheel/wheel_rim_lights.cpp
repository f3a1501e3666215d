/*
 * Recolours the bulbs on each animation step from the running clip and the seconds since it began,
 * so Play only has to reset the time to start a clip afresh.
 */
#include "shop/wheel/wheel_rim_lights.h"

#include <cmath>

#include "interface/framework/kit/theme.h"
#include "platform/draw/image.h"
#include "platform/time/clock.h"

namespace brim {
namespace {

constexpr float kIdleCycleSeconds = 1.6f;
// Bulbs a second that the light runs on by while spinning.
constexpr float kChaseSpeed = 14;
constexpr int kChaseEvery = 4;
constexpr float kWinSeconds = 1.8f;
constexpr float kWinFlashes = 6;
constexpr Color kDark = Color::Hex(0xa8641a);
constexpr Color kLit = Color::Hex(0xfff6c2);

}  // namespace

void WheelRimLights::Play(Clip clip) {
  clip_ = clip;
  seconds_ = 0;
}

void WheelRimLights::OnAnimate() {
  seconds_ += Clock::Instance().delta();
  const std::size_t count = bulbs_.size();
  for (std::size_t i = 0; i < count; ++i) {
    float level = 0;
    switch (clip_) {
      // At 0.4 s the even bulbs are at 1 and the odd ones, half a cycle apart, at 0.
      case Clip::Idle:
        // Every other bulb in turn.
        level = 0.5f + 0.5f * std::sin((seconds_ / kIdleCycleSeconds + (i % 2 ? 0.5f : 0.0f)) * 2 * kPi);
        break;
      case Clip::Spinning:
        // At 0.1 s floor(1.4) is 1, so bulbs 3, 7 and so on are lit: the light runs towards lower
        // indexes.
        level = static_cast<int>(std::floor(seconds_ * kChaseSpeed) + static_cast<float>(i)) % kChaseEvery == 0;
        break;
      case Clip::Win:
        // 1.8 s over 6 flashes gives 0.3 s each: 0.15 s at full, then 0.15 s at 0.2.
        level = std::fmod(seconds_ / kWinSeconds * kWinFlashes, 1.0f) < 0.5f ? 1.0f : 0.2f;
        break;
    }
    Light(i, level);
  }
  if (clip_ == Clip::Win && seconds_ >= kWinSeconds) {
    // Reset before the signal, so that a clip started by a listener of `stopped` is not
    // overwritten.
    clip_ = Clip::Idle;
    seconds_ = 0;
    stopped(*this);
  }
}

void WheelRimLights::Light(std::size_t bulb, float level) const { bulbs_[bulb]->SetColor(Lerp(kDark, kLit, level)); }

}  // namespace brim
