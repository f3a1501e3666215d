/*
 * Counts won levels towards the next free spin and parses rewards text into wheel pieces. A
 * level-completed event raises the stored win count once the player is far enough, and
 * FreeSpinAvailable compares that count with the target picked by the stored number of spins
 * taken. The pieces GetBonusData returns point into the list of kinds that bonus_assets builds on
 * first use, so they must not outlive the manager.
 */
#include "shop/wheel/wheel_of_fortune_manager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"
#include "shop/purchase/shop_manager.h"

namespace brim {
namespace {

struct CachedFreeSpinTargets {
  std::optional<std::vector<int>> targets;
};

// Tries the remote list, then the shipped one, then the default of a fresh ABTestParameters,
// moving on while the list is empty: CurrentTarget reads the last element and needs at least one.
std::vector<int> ReadFreeSpinTargets() {
  const ABTestManager& remote = *ABTestManager::Instance();
  std::vector<int> targets = remote.SpinningWheelIncrement();
  if (targets.empty()) {
    targets =
        ABTestManager::GetIntArrayFromUnderscoreSeparatedValues(remote.ShippedParameters().spinning_wheel_increment);
  }
  if (targets.empty()) {
    targets = ABTestManager::GetIntArrayFromUnderscoreSeparatedValues(ABTestParameters{}.spinning_wheel_increment);
  }
  return targets;
}

}  // namespace

const std::vector<int>& WheelOfFortuneManager::FreeSpinTargets() {
  std::optional<std::vector<int>>& cached = Engine::Global<CachedFreeSpinTargets>().targets;
  if (!cached) cached = ReadFreeSpinTargets();
  return *cached;
}

int WheelOfFortuneManager::GamesWonCount() { return StoredSettings::Instance().GetInt(GAMES_WON_COUNT_KEY); }

void WheelOfFortuneManager::SetGamesWonCount(int count) {
  StoredSettings::Instance().SetInt(GAMES_WON_COUNT_KEY, count);
}

int WheelOfFortuneManager::FreeSpinCount() { return StoredSettings::Instance().GetInt(FREE_SPIN_COUNT_KEY); }

void WheelOfFortuneManager::SetFreeSpinCount(int count) {
  StoredSettings::Instance().SetInt(FREE_SPIN_COUNT_KEY, count);
}

// With targets {3, 5, 8}, 0 spins taken gives 3, 1 gives 5, and 2 or more gives 8. A negative
// stored count also gives the last target.
int WheelOfFortuneManager::CurrentTarget() {
  const std::vector<int>& targets = FreeSpinTargets();
  const int taken = FreeSpinCount();
  if (taken >= 0 && taken < static_cast<int>(targets.size())) return targets[static_cast<std::size_t>(taken)];
  return targets.back();
}

bool WheelOfFortuneManager::FreeSpinAvailable() { return GamesWonCount() >= CurrentTarget(); }

// A second call would subscribe again and count each win twice.
void WheelOfFortuneManager::Initialize() {
  Keep(events::Subscribe<LevelCompletedEvent>([this](const LevelCompletedEvent& event) { OnLevelCompleted(event); }));
}

// The level service has already moved the player on, so the index is that of the next level.
void WheelOfFortuneManager::OnLevelCompleted(const LevelCompletedEvent& /*event*/) {
  // With an appearance level of 10, the win that moves the player on to 10 is the first to count.
  if (PlayerService::Instance()->GetLevel() >= ABTestManager::Instance()->SpinningWheelLevelAppearance()) {
    SetGamesWonCount(GamesWonCount() + 1);
  }
}

std::vector<WheelOfFortuneBonusData> WheelOfFortuneManager::GetBonusData(std::string_view rewards_json,
                                                                         std::string_view source) const {
  std::vector<WheelOfFortuneBonusData> pieces;
  try {
    const JsonReader json = JsonReader::Parse(rewards_json, std::string(source));
    const std::vector<JsonReader> entries = json["spinningWheelRewards"].Required().Items();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const JsonReader& entry = entries[i];
      const auto type = entry["type"].Enum<RewardType>(kRewardTypeNames);
      const std::vector<WheelOfFortuneBonus>& assets = bonus_assets();
      const auto asset = std::ranges::find(assets, type, &WheelOfFortuneBonus::GetRewardType);
      if (asset == assets.end()) {
        LogError("[Wheel Of Fortune] no bonus for the reward type {} of {}", ToString(type), source);
        continue;
      }
      // Below 0, a prize would take what it names; a huge one would fill a balance.
      const int amount = entry["amount"].IntBetween(0, ABTestManager::kLargestAmount);
      // The address stays good because the list of kinds is not changed once built. A negative
      // chance becomes a weight of 0: -5 gives 0.
      pieces.push_back({&*asset, amount, static_cast<float>(std::max(entry["chance"].Int(), 0)),
                        /*can_be_hidden=*/false, /*is_arrow_start=*/i == 0});
    }
  } catch (const JsonError& error) {
    LogError("[Wheel Of Fortune] {}", error.what());
    // Pieces read before the error go too: if the fifth entry fails, the four before it are
    // dropped, and the empty result makes the other overload turn to the shipped text.
    pieces.clear();
  }
  return pieces;
}

std::vector<WheelOfFortuneBonusData> WheelOfFortuneManager::GetBonusData(std::string_view remote_json,
                                                                         std::string_view shipped_json,
                                                                         std::string_view source) const {
  std::vector<WheelOfFortuneBonusData> pieces = GetBonusData(remote_json, source);
  return pieces.empty() ? GetBonusData(shipped_json, source) : pieces;
}

const std::vector<WheelOfFortuneBonus>& WheelOfFortuneManager::bonus_assets() const {
  if (bonus_assets_) return *bonus_assets_;
  // Filled on the first call and kept as it is from then on, so the shop must exist by that time.
  std::vector<WheelOfFortuneBonus>& assets = bonus_assets_.emplace();
  const VornPurchaseShopManager* shop = VornPurchaseShopManager::Instance();
  // `i` is both the enum value and the index of its name, so kRewardTypeNames must keep the order
  // of RewardType.
  for (std::size_t i = 0; shop && i < kRewardTypeNames.size(); ++i) {
    const auto type = static_cast<RewardType>(i);
    if (const RewardData* reward = shop->Config().GetReward(type)) {
      assets.emplace_back(std::string(kRewardTypeNames[i]), type, *reward);
    }
  }
  return assets;
}

}  // namespace brim
