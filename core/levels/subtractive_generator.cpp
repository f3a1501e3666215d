/*
 * Draws numbers from a ring of 55 values: each draw subtracts two values 21 places apart, and the
 * result replaces the first. The constructor spreads the seed over the ring and stirs it, and Next
 * scales a draw to the range asked for.
 */
#include "core/levels/subtractive_generator.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace brim {
namespace {

constexpr int kModulus = std::numeric_limits<int>::max();
constexpr int kSeedBase = 161803398;
constexpr int kWarmUpRounds = 4;

// Large seeds overflow 32 bits, and the sequence is defined by letting them wrap.
int WrappingDifference(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Lifts a negative difference by the modulus: -5 becomes 2147483642.
int Lifted(int value) { return value < 0 ? value + kModulus : value; }

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int seed) {
  // The lowest int has no positive counterpart, so the modulus stands in for it. Seeds 7 and -7
  // give the same sequence.
  int previous = kSeedBase - (seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed));
  state_[kLength] = previous;
  int next = 1;
  for (int i = 1; i < kLength; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill places 1 to 54 once each.
    const int stored = state_[21 * i % kLength] = next;
    next = Lifted(WrappingDifference(previous, next));
    previous = stored;
  }
  for (int round = 0; round < kWarmUpRounds; ++round) {
    for (int i = 1; i <= kLength; ++i)
      state_[i] = Lifted(WrappingDifference(state_[i], state_[1 + (i + 30) % kLength]));
  }
}

int SubtractiveGenerator::Next(int min, int max) {
  if (min > max) throw std::invalid_argument("a random range must not end before it begins");
  const std::int64_t range = std::int64_t{max} - min;
  const double sample = range <= kModulus ? NextValue() * (1.0 / kModulus) : WideSample();
  // The sample stays below 1, so `max` is never reached: for 3 to 8, a sample of 0.5 gives 3 + 2 =
  // 5.
  return static_cast<int>(min + static_cast<std::int64_t>(sample * static_cast<double>(range)));
}

int SubtractiveGenerator::NextValue() {
  first_ = first_ % kLength + 1;
  second_ = second_ % kLength + 1;
  const int difference = WrappingDifference(state_[first_], state_[second_]);
  // A value equal to the modulus would make the sample 1.
  return state_[first_] = Lifted(difference == kModulus ? kModulus - 1 : difference);
}

// One more bit than a value has: the second draw gives the first a sign.
double SubtractiveGenerator::WideSample() {
  const double magnitude = NextValue();
  const double value = NextValue() % 2 == 0 ? -magnitude : magnitude;
  return (value + (kModulus - 1)) / (2.0 * kModulus - 1);
}

}  // namespace brim
