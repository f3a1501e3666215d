// Where rewards fly in the current scene. The menu and the level each add one to their interface, so whoever gives a
// reward need not know which of them is open: RewardTargets::Existing().
#pragma once

#include "core/common/singleton.h"
#include "core/pools/punchable.h"

namespace brim {

class RewardTargets : public Singleton<RewardTargets> {
 public:
  // Rewards that have no place of their own start from this component's node.
  RewardTargets(IPunchable& coins, IPunchable& lives, IPunchable& power_ups)
      : coins_(coins), lives_(lives), power_ups_(power_ups) {}

  Vec3 GenericFXStartingPoint() const { return node().WorldPosition(); }
  // Ask anew for every reward: in a level these two depend on the screen in front.
  virtual IPunchable& coins() const { return coins_; }
  virtual IPunchable& lives() const { return lives_; }
  IPunchable& power_ups() const { return power_ups_; }

 private:
  IPunchable& coins_;
  IPunchable& lives_;
  IPunchable& power_ups_;
};

}  // namespace brim
