#include "shop/rewards/reward_providers.h"

#include <algorithm>

#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "shop/purchase/shop_manager.h"

namespace brim {
namespace {

using Granted = std::vector<GrantedRewardData>;

constexpr const char* kTicketId = "Glimt";

Granted Record(const RewardData& reward, std::string_view item_id, const char* item_type_id, int amount) {
  return {{std::string(item_id), item_type_id, reward.image, amount, reward.ReadableAmount(amount)}};
}

}  // namespace

Granted RewardProviderCoins::GrantReward(const RewardData& reward, int amount, const RewardSource& source) const {
  PlayerService::Instance()->IncreaseCurrency(amount, source.item_type, "coins", source.resource_flow_reason);
  return Record(reward, RewardItemIds::COIN, RewardItemTypeIds::COINS, amount);
}

Granted RewardProviderFullLives::GrantReward(const RewardData& reward, int, const RewardSource& source) const {
  PlayerService& player = *PlayerService::Instance();
  const int missing = std::max(0, LivesService::Instance()->GetLivesBlueprint().max_lives_amount - player.GetLives());
  player.IncreaseLives(missing, "lives_full_refill", "lives", source.resource_flow_reason);
  return Record(reward, RewardItemIds::LIVES, RewardItemTypeIds::LIVES, missing);
}

Granted RewardProviderInfiniteLives::GrantReward(const RewardData& reward, int minutes,
                                                 const RewardSource& source) const {
  LivesService::Instance()->AddUnlimitedLivesTime(minutes, source.item_type, source.resource_flow_reason);
  return Record(reward, RewardItemIds::LIVES_INFINITE, RewardItemTypeIds::LIVES, minutes);
}

Granted RewardProviderGlimtsRVTicketsData::GrantReward(const RewardData& reward, int amount,
                                                       const RewardSource&) const {
  VornPurchaseShopManager::Instance()->IncreaseRvTicketBalance(amount);
  return Record(reward, kTicketId, kTicketId, amount);
}

Granted RewardProviderBooster::GrantReward(const RewardData& reward, int amount, const RewardSource& source) const {
  PlayerService::Instance()->GivePowerUp(power_up_, source.item_type, source.resource_flow_reason, amount);
  return Record(reward, ToString(power_up_), RewardItemTypeIds::BOOSTER, amount);
}

}  // namespace brim
