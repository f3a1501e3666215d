/*
 * Routes each turn of a measured game to one of three players. A running tutorial step overrides
 * whichever player is asked, so guided turns come out the same for everyone. The planner also
 * weighs coins with the goal check kept here, and gives up through the error below when it finds
 * no throw.
 */
#include "tools/solver/players.h"

#include <algorithm>

#include "core/settings/goal_blueprint.h"
#include "core/settings/tutorial_blueprint.h"
#include "level/game/game_manager.h"
#include "level/goals/goal_service.h"
#include "tools/driver/level_report.h"
#include "tools/solver/casual_player.h"
#include "tools/solver/hasty_player.h"
#include "tools/solver/planning_player.h"
#include "tools/solver/playthrough.h"

namespace brim {

std::string_view NameOf(EPlayer player) {
  constexpr std::array<std::string_view, kPlayerCount> kNames{"casual", "hasty", "planner"};
  return kNames.at(static_cast<int>(player));
}

std::string ChooseActions(EPlayer player, Random& random) {
  // Asked before the player is, so a turn under a tutorial draws nothing from the random numbers.
  if (std::string told = TutorialActions(); !told.empty()) return told;
  switch (player) {
    case EPlayer::Casual:
      return ChooseActions(random);
    case EPlayer::Hasty:
      return ChooseHastyActions(random);
    case EPlayer::Planner:
      return ChoosePlannedActions(random);
  }
  return {};
}

std::string TutorialActions() {
  const TutorialStep* step = RunningLevel().GetCurrentTutorialStep();
  if (!step) return {};
  // The braces turn the one character into a string.
  return {step->goal == ETutorialGoal::Swap ? kSwapAction : ThrowAction(step->board_cell_coordinate.x)};
}

bool IsWanted(int kind) {
  return std::ranges::any_of(GoalService::Instance()->GetGoalBehaviours(), [kind](const auto& goal) {
    const GoalBlueprint& blueprint = goal->GetBlueprint();
    // A completed goal drops out here, so its coins lose their extra worth in the middle of a
    // game.
    return !goal->IsCompleted() && blueprint.behaviour_type == EGoalBehaviourType::CoinBehaviour &&
           blueprint.IsValid(kind);
  });
}

void ThrowNowhere() { throw DriverError("the level goes on, but no lane is free:\n" + DescribeLevel()); }

}  // namespace brim
