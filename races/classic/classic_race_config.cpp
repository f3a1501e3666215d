/*
 * Reads the reward tables from JSON and looks prizes up in them, and counts the steps by which a
 * score target grows.
 */
#include "races/classic/classic_race_config.h"

#include <algorithm>

#include "platform/storage/json.h"
#include "races/shared/race_records.h"

namespace brim {

std::optional<RewardsSettings> RewardsSettings::Parse(std::string_view text, std::string source) {
  return TryReadJson(text, std::move(source), [](const JsonReader& json) {
    json.Expect(json.IsObject(), "an object with RewardsByDifficulty");
    RewardsSettings settings;
    settings.rewards_by_difficulty = json["RewardsByDifficulty"].List([](const JsonReader& difficulty) {
      return RewardsForDifficulty{difficulty["RewardsByRank"].List(
          [](const JsonReader& rank) { return RewardsByRank{ReadRaceRewards(rank["Rewards"])}; })};
    });
    return settings;
  });
}

std::vector<RewardInfos> RewardsSettings::GetRewardsForRank(int difficulty, int rank) const {
  if (rewards_by_difficulty.empty()) return {};
  const int last = static_cast<int>(rewards_by_difficulty.size()) - 1;
  const auto& ranks = rewards_by_difficulty[static_cast<std::size_t>(std::clamp(difficulty, 0, last))].rewards_by_rank;
  // Unlike the difficulty, the place is not clamped: with three places listed, place 3 wins
  // nothing.
  if (rank < 0 || rank >= std::ssize(ranks)) return {};
  return ranks[static_cast<std::size_t>(rank)].rewards;
}

// For value 25, minimum 10 and increment 5, the sums 10, 15 and 20 are counted, giving 3; a
// maximum of 18 stops it at 2. An increment of 0 would never end the loop, and the wide sum cannot
// overflow near the top of int.
int GetMaxScoreIndex(int value, int min_value, int increment_value, int max_value) {
  if (min_value >= value || increment_value <= 0) return 0;
  int index = 0;
  for (long long sum = min_value; sum < value && sum < max_value; sum += increment_value) ++index;
  return index;
}

}  // namespace brim
