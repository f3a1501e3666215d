/*
 * Turns the text of a remote setting into ladders, supplies a built-in ladder, and works out which
 * ladder a new entry climbs. Text passes through ReadLevelBracketsConfigurations to
 * ReadConfiguration, which builds the ladders with DifficultyVariation::Read;
 * DifficultyVariation::Write uses the same keys, so a ladder copied into a stored entry can be
 * read back. Nothing here keeps state: the caller holds the configuration and the result of the
 * previous entry.
 */
#include "races/solo/race_solo_config.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/storage/json.h"
#include "races/shared/race_records.h"

namespace brim {
namespace {

constexpr int kDefaultIncreasePercent = 100;
constexpr int kDefaultMaintainPercent = 50;
// Minutes of unlimited lives, and coins.
constexpr int kDefaultLivesMinutes = 15;
constexpr int kDefaultCoins = 15;
constexpr int kDefaultPoints[] = {2, 4, 6, 8, 12, 16, 20, 25, 30, 35};
// From this checkpoint on, coins come with the lives.
constexpr int kFirstCheckpointWithCoins = 5;

LevelBracketsConfigurations ReadConfiguration(const JsonReader& json) {
  LevelBracketsConfigurations configuration;
  json["MinCheckpointsReachedPercentToIncreaseDifficulty"].Into(
      configuration.min_checkpoints_reached_percent_to_increase_difficulty);
  json["MinCheckpointsReachedPercentToMaintainDifficulty"].Into(
      configuration.min_checkpoints_reached_percent_to_maintain_difficulty);
  configuration.level_bracket_configs = json["LevelBracketConfigs"].List([](const JsonReader& bracket) {
    return LevelBracketConfig{bracket["DifficultyVariations"].List(&DifficultyVariation::Read)};
  });
  // Ladders looks at the first bracket alone, so a first bracket without ladders fails the read
  // even when a later one has some. Callers that index the ladders of a configuration read here
  // rely on this.
  if (configuration.Ladders().empty()) json["LevelBracketConfigs"].Fail("a bracket with at least one ladder");
  return configuration;
}

}  // namespace

std::string ToString(const Checkpoint& checkpoint) {
  std::string rewards;
  for (const RewardInfos& reward : checkpoint.rewards) {
    rewards += fmt::format("{}{} {}", rewards.empty() ? "" : ", ", ToString(reward.reward_type), reward.reward_amount);
  }
  return fmt::format("Checkpoint(PointsRequired: {}, Rewards: {})", checkpoint.points_required, rewards);
}

DifficultyVariation DifficultyVariation::Read(const JsonReader& json) {
  return {json["Checkpoints"].List([](const JsonReader& checkpoint) {
    return Checkpoint{checkpoint["PointsRequired"].Int(0), ReadRaceRewards(checkpoint["Rewards"])};
  })};
}

Json DifficultyVariation::Write() const {
  return Json::Object().Set("Checkpoints", Json::ArrayOf(checkpoints, [](const Checkpoint& checkpoint) -> Json {
                              return Json::Object()
                                  .Set("PointsRequired", checkpoint.points_required)
                                  .Set("Rewards", WriteRaceRewards(checkpoint.rewards));
                            }));
}

std::span<const DifficultyVariation> LevelBracketsConfigurations::Ladders() const {
  if (level_bracket_configs.empty()) return {};
  return level_bracket_configs.front().difficulty_variations;
}

LevelBracketsConfigurations GetDefaultConfiguration() {
  DifficultyVariation ladder;
  for (int index = 0; index < std::ssize(kDefaultPoints); ++index) {
    Checkpoint& checkpoint = ladder.checkpoints.emplace_back(Checkpoint{kDefaultPoints[index], {}});
    // The limit is a zero-based index, so the sixth checkpoint, at 16 points, is the first to give
    // coins; the one before it, at 12 points, gives lives alone.
    if (index >= kFirstCheckpointWithCoins) checkpoint.rewards.push_back({RewardType::Coins, kDefaultCoins});
    checkpoint.rewards.push_back({RewardType::UnlimitedLives, kDefaultLivesMinutes});
  }
  return {kDefaultIncreasePercent, kDefaultMaintainPercent, {LevelBracketConfig{{ladder}}}};
}

std::optional<LevelBracketsConfigurations> ReadLevelBracketsConfigurations(std::string_view text,
                                                                           std::string_view setting) {
  // Blank text returns before the parser sees it, so an empty setting is not treated as malformed.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  return TryReadJson(text, std::string(setting), &ReadConfiguration);
}

int GetCheckpointsReachedPercent(int last_checkpoint_reached_index, int checkpoints_count) {
  if (checkpoints_count <= 0) return 0;
  // The index counts from zero and -1 means none reached, hence the added 1. Dividing before
  // multiplying is part of the result: multiplying first in integers would give 30 for 3 of 10.
  const float share = static_cast<float>(last_checkpoint_reached_index + 1) / static_cast<float>(checkpoints_count);
  return static_cast<int>(std::ceil(share * 100.0f));
}

int GetNextConfigurationIndex(const LevelBracketsConfigurations& configuration,
                              const std::optional<PreviousEntry>& previous) {
  if (!previous) return 0;
  const int percent =
      GetCheckpointsReachedPercent(previous->last_checkpoint_reached_index, previous->checkpoints_count);
  // With the built-in thresholds of 100 and 50, 10 of 10 checkpoints steps up, 5 of 10 stays and 4
  // of 10 steps down.
  const int step = percent >= configuration.min_checkpoints_reached_percent_to_increase_difficulty   ? 1
                   : percent >= configuration.min_checkpoints_reached_percent_to_maintain_difficulty ? 0
                                                                                                     : -1;
  const int last = static_cast<int>(configuration.Ladders().size()) - 1;
  // The number of ladders may have shrunk since the last entry: index 3 plus a step up, with two
  // ladders now on offer, gives 1. The lower bound is applied last, so the answer is not negative.
  return std::max(std::min(previous->configuration_index + step, last), 0);
}

}  // namespace brim
