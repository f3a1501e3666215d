/*
 * Translates the rewards of the player's account into what the interface shows: a quantity text,
 * an icon from the game settings, or complete records for a reward screen. The conversion only
 * builds descriptions and keeps the order of its input.
 */
#include "shop/rewards/reward_texts.h"

#include <optional>

#include "core/settings/settings_service.h"
#include "platform/base/log.h"

namespace brim {
namespace {

std::optional<GrantedRewardData> Convert(const RewardInfos& reward) {
  const int amount = reward.reward_amount;
  // Icon and amount are the same for every kind; only the id, the type and the wording differ.
  const auto record = [&](std::string_view id, const char* type, std::string text) {
    return GrantedRewardData{std::string(id), type, GetRewardIcon(reward), amount, std::move(text)};
  };
  switch (reward.reward_type) {
    case RewardType::Coins:
      return record(RewardItemIds::COIN, RewardItemTypeIds::COINS, ReadableCount(amount));
    case RewardType::UnlimitedLives:
      // The record keeps the raw minutes beside the text, so 90 is stored as 90 and reads
      // "x1h30min".
      return record(RewardItemIds::LIVES_INFINITE, RewardItemTypeIds::LIVES, ReadableDuration(amount));
    case RewardType::Heart:
      return record(RewardItemIds::LIVES, RewardItemTypeIds::LIVES, ReadableCount(amount));
    case RewardType::Shuffle:
    case RewardType::Cannon:
    case RewardType::Hammer:
    case RewardType::Magnet:
      // All four power-ups use their name as the id, which is how SendRewardFX finds their
      // counter.
      return record(ToString(reward.reward_type), RewardItemTypeIds::BOOSTER, ReadableCount(amount));
  }
  // Reached by any type without a case above, which the caller then reports.
  return std::nullopt;
}

}  // namespace

std::string GetRewardQuantityText(const RewardInfos& reward) {
  // Minutes are not split into hours here: 120 gives "120min", where ReadableDuration gives "x2h".
  return std::to_string(reward.reward_amount) + (reward.reward_type == RewardType::UnlimitedLives ? "min" : "");
}

Sprite GetRewardIcon(const RewardInfos& reward) {
  return SettingsService::Instance()->GetGameSettings().GetRewardIcon(reward);
}

std::vector<GrantedRewardData> ConvertRewardsToShopRewards(std::span<const RewardInfos> rewards) {
  std::vector<GrantedRewardData> granted;
  for (const RewardInfos& reward : rewards) {
    // A failed conversion leaves no placeholder, so the result can be shorter than the input and
    // indices need not match.
    if (auto record = Convert(reward)) {
      granted.push_back(std::move(*record));
    } else {
      LogError("RewardType {0} cannont be converted into GrantedRewardData and will not displayed in reward screen.",
               static_cast<int>(reward.reward_type));
    }
  }
  return granted;
}

}  // namespace brim
