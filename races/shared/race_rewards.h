// How a race hands out what the player has claimed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/rewards.h"
#include "platform/base/signal.h"

namespace brim {

// Shows or queues the reward screen, and grants nothing. With nothing to show it only calls `on_close`.
void ShowRaceRewards(std::span<const RewardInfos> rewards, std::string_view title, const Action& on_close = {});

// Grants and saves, since the claim is stored already. `source` is the race's analytics name.
void GrantRaceRewards(std::span<const RewardInfos> rewards, std::string_view source);

// A claim that is stored already but granted a moment later, when its show gets there. Its owner calls Grant also when
// the game pauses or quits, so that a claim is never lost in between; it grants once.
class PendingRaceGrant {
 public:
  void Hold(std::vector<RewardInfos> rewards, std::string_view source);
  void Grant();
  bool IsPending() const { return rewards_.has_value(); }

 private:
  std::optional<std::vector<RewardInfos>> rewards_;
  std::string source_;
};

}  // namespace brim
