/*
 * Keeps a running count of what is still in flight and signals each real change.
 */
#include "interface/framework/counters/on_the_way.h"

#include <algorithm>

#include "platform/engine.h"

namespace brim {
namespace {

struct LivesOnTheWay : OnTheWay {};

}  // namespace

OnTheWay& OnTheWay::Lives() { return Engine::Global<LivesOnTheWay>(); }

void OnTheWay::Hold(int amount) {
  if (amount <= 0) return;
  count_ += amount;
  changed();
}

void OnTheWay::Land(int amount) {
  // With 3 held, landing 5 takes off 3; the count never drops below 0.
  amount = std::clamp(amount, 0, count_);
  if (amount == 0) return;
  count_ -= amount;
  changed();
}

}  // namespace brim
