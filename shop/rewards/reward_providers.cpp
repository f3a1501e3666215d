/*
 * Each provider turns an amount into a decision with two halves: the grants to owe, and one record
 * for the screens. For lives, coins and power-ups both halves carry the same number, so what is
 * shown matches what is owed. The tickets are the exception, as they are credited during the
 * decision and owe nothing.
 */
#include "shop/rewards/reward_providers.h"

#include <algorithm>

#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "shop/purchase/shop_manager.h"

namespace brim {
namespace {

using Granted = std::vector<GrantedRewardData>;

constexpr const char* kTicketId = "Glimt";

// The reward itself words the amount, so the same provider can yield a count or a duration,
// depending on the reward's class. The outer braces make a list of one record.
Granted Record(const RewardData& reward, std::string_view item_id, const char* item_type_id, int amount) {
  return {{std::string(item_id), item_type_id, reward.image, amount, reward.ReadableAmount(amount)}};
}

}  // namespace

DecidedReward RewardProviderCoins::Decide(const RewardData& reward, int amount, const RewardSource& source) const {
  // The id in the grant is separate from the id in the record. The record's id is the one that
  // SendRewardFX compares to choose a counter.
  return {{{.type = RewardType::Coins,
            .amount = amount,
            .item_type = std::string(source.item_type),
            .item_id = "coins",
            .reason = source.resource_flow_reason}},
          Record(reward, RewardItemIds::COIN, RewardItemTypeIds::COINS, amount)};
}

// The lives missing at the decision.
DecidedReward RewardProviderFullLives::Decide(const RewardData& reward, int, const RewardSource& source) const {
  // With a maximum of 5 and 3 lives left, 2 are missing. A player who holds more than the maximum
  // gets 0, not a negative grant that would take lives away.
  const int missing = std::max(
      0, LivesService::Instance()->GetLivesBlueprint().max_lives_amount - PlayerService::Instance()->GetLives());
  return {{{.type = RewardType::Heart,
            .amount = missing,
            .item_type = "lives_full_refill",
            .item_id = "lives",
            .reason = source.resource_flow_reason}},
          Record(reward, RewardItemIds::LIVES, RewardItemTypeIds::LIVES, missing)};
}

DecidedReward RewardProviderInfiniteLives::Decide(const RewardData& reward, int minutes,
                                                  const RewardSource& source) const {
  // The amount stays in minutes in both halves; only the record's text may turn it into hours.
  return {{{.type = RewardType::UnlimitedLives,
            .amount = minutes,
            .item_type = std::string(source.item_type),
            .reason = source.resource_flow_reason}},
          Record(reward, RewardItemIds::LIVES_INFINITE, RewardItemTypeIds::LIVES, minutes)};
}

// They last only as long as the run, so there is nothing to owe across a kill.
DecidedReward RewardProviderGlimtsRVTicketsData::Decide(const RewardData& reward, int amount,
                                                        const RewardSource&) const {
  // This takes effect at once, unlike the other providers, so deciding the same reward twice adds
  // the tickets twice.
  VornPurchaseShopManager::Instance()->IncreaseRvTicketBalance(amount);
  return {{}, Record(reward, kTicketId, kTicketId, amount)};
}

DecidedReward RewardProviderBooster::Decide(const RewardData& reward, int amount, const RewardSource& source) const {
  // The one power-up given at construction yields both the grant's type and the record's id, so
  // the two cannot differ.
  return {{{.type = ToRewardType(power_up_),
            .amount = amount,
            .item_type = std::string(source.item_type),
            .reason = source.resource_flow_reason}},
          Record(reward, ToString(power_up_), RewardItemTypeIds::BOOSTER, amount)};
}

}  // namespace brim
