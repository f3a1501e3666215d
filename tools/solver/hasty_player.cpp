/*
 * Picks a lane by how many stacks of the same kind lie next to the landing cell, without weighing
 * goals or blockers. It turns to the next stack only when the current one matches nothing, and now
 * and then throws into any open lane.
 */
#include "tools/solver/hasty_player.h"

#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"
#include "level/stacks/stack_component.h"
#include "tools/driver/level_report.h"
#include "tools/solver/players.h"
#include "tools/solver/playthrough.h"
#include "tools/solver/sketch.h"

namespace brim {
namespace {

constexpr float kCarelessChance = 0.12f;

// A lane of -1 means that no lane is open.
struct Aim {
  int lane = -1;
  // Stacks of its colour beside the landing cell, and the room left in the lane.
  int matches = -1;
  int room = 0;
  float tie_break = 0;

  // Room counts only between equal matches: 2 matches with no room beat 1 match with room for 5.
  bool IsBetterThan(const Aim& other) const {
    if (matches != other.matches) return matches > other.matches;
    if (room != other.room) return room > other.room;
    return tie_break > other.tie_break;
  }
};

Aim FindAim(const Sketch& sketch, int kind, Random& random) {
  Aim best;
  for (int lane = 0; lane < sketch.lane_count(); ++lane) {
    const int landing = sketch.LandingCell(lane);
    if (landing < 0) continue;
    const Aim aim{lane, sketch.TopsOfKindNear(landing, kind), sketch.RoomIn(lane), random.Value()};
    if (best.lane < 0 || aim.IsBetterThan(best)) best = aim;
  }
  return best;
}

}  // namespace

std::string ChooseHastyActions(Random& random) {
  const GameManager& game = RunningLevel();
  const HolderController& holder = game.GetHolderController();
  const Sketch sketch(game.GetBoardController());
  if (random.Value() < kCarelessChance) {
    std::vector<int> open;
    for (int lane = 0; lane < sketch.lane_count(); ++lane) {
      if (sketch.LandingCell(lane) >= 0) open.push_back(lane);
    }
    // Must not return, as the draw below needs at least one open lane.
    if (open.empty()) ThrowNowhere();
    return {ThrowAction(sketch.ColumnOf(open[random.Range(0, std::ssize(open))]))};
  }
  const Aim current = FindAim(sketch, holder.GetCurrentStack()->GetItemId(), random);
  if (current.lane < 0) ThrowNowhere();
  if (current.matches == 0) {
    const Aim next = FindAim(sketch, holder.GetNextStack()->GetItemId(), random);
    // More than 0 matches also means that a lane was found, since an empty Aim has -1.
    if (next.matches > 0) return std::string{kSwapAction, ThrowAction(sketch.ColumnOf(next.lane))};
  }
  return {ThrowAction(sketch.ColumnOf(current.lane))};
}

}  // namespace brim
