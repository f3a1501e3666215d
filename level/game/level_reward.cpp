#include "level/game/level_reward.h"

#include <algorithm>
#include <utility>

#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "interface/framework/counters/on_the_way.h"
#include "platform/engine.h"

namespace brim {
namespace {

struct HeldLevelReward {
  int coins = 0;
};

}  // namespace

void GrantLevelReward() {
  const int reward = LevelService::Instance()->GetLevelBlueprint()->LevelRewardCurrency();
  PlayerService::Instance()->IncreaseCurrency(reward, "end_of_level", "coins", ResourceFlowReason::Progression);
  TakeLevelRewardHold();
  OnTheWay::Coins().Hold(reward);
  Engine::Global<HeldLevelReward>().coins = std::max(reward, 0);
}

int TakeLevelRewardHold() {
  const int held = std::exchange(Engine::Global<HeldLevelReward>().coins, 0);
  OnTheWay::Coins().Land(held);
  return held;
}

}  // namespace brim
