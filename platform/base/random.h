// The engine's random source, for everything but the level's own seeded deal. The same seed gives the same numbers on
// every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/base/math.h"

namespace brim {

class Random {
 public:
  static Random& Instance();

  // Seeded from the engine's configuration.
  Random();
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t NextBits();
  // In [0, 1).
  float Value();
  // `max` is exclusive; an empty range gives `min`.
  int Range(int min, int max);
  // Between the two, in either order.
  float Range(float min, float max) { return Lerp(min, max, Value()); }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace brim
