/*
 * Builds the goals when a level starts and publishes AllGoalCompletedEvent once the last of them
 * is complete. Game state drives it: Started rebuilds and enables, Revive changes nothing, and
 * other states disable the announcement but leave the goals in place.
 */
#include "level/goals/goal_service.h"

#include <algorithm>

#include "core/events/event_service.h"
#include "core/levels/level_service.h"
#include "core/settings/settings_service.h"
#include "level/goals/goal_kinds.h"

namespace brim {

void GoalService::Init() {
  subscriptions_ += events::Subscribe(this, &GoalService::OnAnyGoalCompleted);
  subscriptions_ += events::Subscribe(this, &GoalService::OnGameStateUpdated);
}

bool GoalService::AreAllGoalsCompleted() const {
  return std::ranges::all_of(goal_behaviours_, &AGoalBehaviour::IsCompleted);
}

void GoalService::ClearGoals() {
  // Each goal is killed while it still exists, so listeners can let go of the pointer before
  // clear() destroys it.
  for (const auto& goal : goal_behaviours_) goal->Kill();
  goal_behaviours_.clear();
}

void GoalService::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state == EGameState::Revive) return;
  if (event.game_state == EGameState::Started) BuildGoals();
  is_enable_ = event.game_state == EGameState::Started;
}

void GoalService::OnAnyGoalCompleted(const GoalCompletedEvent& /*event*/) {
  // A goal sets its completed flag before it publishes, so the last one already counts here.
  if (is_enable_ && AreAllGoalsCompleted()) events::Publish(AllGoalCompletedEvent{});
}

void GoalService::BuildGoals() {
  ClearGoals();
  const LevelBlueprint* level = LevelService::Instance()->GetLevelBlueprint();
  if (!level) return;
  const GameSettings& settings = SettingsService::Instance()->GetGameSettings();
  constexpr auto kRainbow = EGoalBehaviourType::RainbowCoinBehaviour;

  for (const LevelGoalData& data : level->level_goal_data) {
    const GoalBlueprint* blueprint = settings.GetGoalBlueprint(data.id);
    // The rainbow goal is left out here because it is added below with the level's own counter as
    // its target.
    if (blueprint && blueprint->behaviour_type != kRainbow)
      goal_behaviours_.push_back(MakeGoal(*blueprint, data.amount));
  }
  const GoalBlueprint* rainbow = settings.GetGoalBlueprint(kRainbow);
  is_rainbow_coin_goal_active_ = rainbow && level->rainbow_coin_counter > 0;
  if (is_rainbow_coin_goal_active_) goal_behaviours_.push_back(MakeGoal(*rainbow, level->rainbow_coin_counter));
}

}  // namespace brim
