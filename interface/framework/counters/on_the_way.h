// Lives that the player holds, and that are on disk, but that are still flying to a counter. The counters leave them
// out until they land, so the lives are stored whole the moment they are given and the counter still climbs as they
// arrive. Coins are owed until they land (OwedRewards) instead.
#pragma once

#include "platform/base/signal.h"

namespace brim {

class OnTheWay {
 public:
  static OnTheWay& Lives();

  int Count() const { return count_; }
  void Hold(int amount);
  // No more than is held.
  void Land(int amount);

  // After every change, for the counters to redraw.
  Signal<> changed;

 private:
  int count_ = 0;
};

}  // namespace brim
