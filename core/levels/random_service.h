// The level's own random numbers, reseeded at every start so that a level always deals the same stacks.
#pragma once

#include "core/container/dependency_container.h"
#include "core/levels/subtractive_generator.h"
#include "platform/base/signal.h"

namespace brim {

class RandomService : public Service<RandomService> {
 public:
  void Init() override;

  void UpdateSeed(int seed) { generator_ = SubtractiveGenerator(seed); }
  // `max` is exclusive. A range of one value, or none, still uses up a draw.
  int GetRandomInteger(int min, int max) { return generator_.Next(min, max); }

 private:
  SubtractiveGenerator generator_{0};
  Subscription subscription_;
};

}  // namespace brim
