#include "tools/solver/planning_player.h"

#include <algorithm>
#include <cmath>

#include "level/game/game_manager.h"
#include "level/goals/goal_service.h"
#include "level/holder/holder_controller.h"
#include "level/stacks/stack_component.h"
#include "tools/driver/level_report.h"
#include "tools/solver/players.h"
#include "tools/solver/playthrough.h"
#include "tools/solver/sketch.h"

namespace brim {
namespace {

// What the player thinks things are worth.
constexpr float kPerStackMerged = 6;
constexpr float kPerWantedStackMerged = 10;
constexpr float kCollection = 24;
constexpr float kPerBlockerHit = 9;
constexpr float kPerWantedCoin = 2.5f;
constexpr float kPerOtherCoin = 0.3f;
// Room in a lane counts up to this many cells.
constexpr int kRoomThatCounts = 3;
constexpr float kPerFreeCell = 0.7f;
constexpr float kFullLane = -5;
constexpr float kNoLaneLeft = -120;
// A stack of the kind that lands beside a stack of its kind at the next throw.
constexpr float kPerNeighbourOfKind = 2.5f;
// Landing beside blockers readies a collection there.
constexpr float kPerBlockerNear = 1.5f;
// The throw after this one counts a little less: it may yet be done otherwise.
constexpr float kSecondThrowWeight = 0.85f;
constexpr float kSwapBother = -0.5f;
// Only enough to part equal choices differently in different games.
constexpr float kWhim = 0.4f;

float Worth(const ThrowResult& result) {
  float worth = kCollection * result.collections + kPerBlockerHit * result.blocker_hits;
  for (int kind = 0; kind < std::ssize(result.stacks_merged); ++kind) {
    worth += (IsWanted(kind) ? kPerWantedStackMerged : kPerStackMerged) * result.stacks_merged[kind];
  }
  const bool counts_every_coin = GoalService::Instance()->IsRainbowCoinGoalActive();
  for (int kind = 0; kind < std::ssize(result.coins_collected); ++kind) {
    const float per_coin = IsWanted(kind) ? kPerWantedCoin : kPerOtherCoin;
    worth += per_coin * result.coins_collected[kind] * (counts_every_coin ? 1 + kind * 0.25f : 1);
  }
  return worth;
}

float Standing(const Sketch& sketch) {
  float worth = 0;
  bool has_room = false;
  for (int lane = 0; lane < sketch.lane_count(); ++lane) {
    const int room = sketch.RoomIn(lane);
    has_room |= room > 0;
    worth += room == 0 ? kFullLane : kPerFreeCell * std::min(room, kRoomThatCounts);
  }
  return has_room ? worth : worth + kNoLaneLeft;
}

float Nearness(const Sketch& sketch, int landing, int kind) {
  return kPerNeighbourOfKind * sketch.TopsOfKindNear(landing, kind) + kPerBlockerNear * sketch.BlockersNear(landing);
}

// The best that the stack can do on the board, with what stays of the board after it.
float BestThrow(const Sketch& sketch, const std::vector<int>& coins) {
  float best = kNoLaneLeft;
  for (int lane = 0; lane < sketch.lane_count(); ++lane) {
    const int landing = sketch.LandingCell(lane);
    if (landing < 0) continue;
    const float near = Nearness(sketch, landing, coins.back());
    Sketch after = sketch;
    ThrowResult result;
    after.Throw(lane, coins, result);
    best = std::max(best, Worth(result) + Standing(after) + near);
  }
  return best;
}

}  // namespace

std::string ChoosePlannedActions(Random& random) {
  const GameManager& game = RunningLevel();
  const HolderController& holder = game.GetHolderController();
  const Sketch sketch(game.GetBoardController());
  const std::vector<int> current = SeenCoins(*holder.GetCurrentStack());
  const std::vector<int> next = SeenCoins(*holder.GetNextStack());

  std::string best;
  float best_worth = -INFINITY;
  for (const bool swaps : {false, true}) {
    const std::vector<int>& first = swaps ? next : current;
    const std::vector<int>& second = swaps ? current : next;
    for (int lane = 0; lane < sketch.lane_count(); ++lane) {
      const int landing = sketch.LandingCell(lane);
      if (landing < 0) continue;
      Sketch after = sketch;
      ThrowResult result;
      after.Throw(lane, first, result);
      const float worth = Worth(result) + Nearness(sketch, landing, first.back()) +
                          kSecondThrowWeight * BestThrow(after, second) + (swaps ? kSwapBother : 0) +
                          random.Range(-kWhim, kWhim);
      if (worth <= best_worth) continue;
      best_worth = worth;
      best = std::string(swaps, kSwapAction) + ThrowAction(sketch.ColumnOf(lane));
    }
  }
  if (best.empty()) ThrowNowhere();
  return best;
}

}  // namespace brim
