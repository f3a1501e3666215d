/*
 * Derives all its numbers from one 64-bit state that each draw advances, so a repeatable run needs
 * the same seed and the same order of calls.
 */
#include "platform/base/random.h"

#include "platform/engine.h"

namespace brim {

Random& Random::Instance() { return Engine::Global<Random>(); }

Random::Random() : Random(Engine::Instance().config().random_seed) {}

// SplitMix64.
std::uint64_t Random::NextBits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// A float holds 24 bits exactly, so the largest result stays just below 1.
float Random::Value() { return static_cast<float>(NextBits() >> 40) / (1 << 24); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the distance between two ints may not fit an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

Vec2 Random::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Points outside the circle are drawn again, so the number of draws varies.
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace brim
