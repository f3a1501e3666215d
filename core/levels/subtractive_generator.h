// Knuth's subtractive generator. Levels are designed against its exact sequence, which must never change.
#pragma once

#include <array>

namespace brim {

class SubtractiveGenerator {
 public:
  explicit SubtractiveGenerator(int seed);

  // In [min, max), or `min` when they are equal. Fails when `min` is greater.
  int Next(int min, int max);

 private:
  static constexpr int kLength = 55;

  int NextValue();
  double WideSample();

  // Position 0 is not used.
  std::array<int, kLength + 1> state_{};
  int first_ = 0;
  int second_ = 21;
};

}  // namespace brim
