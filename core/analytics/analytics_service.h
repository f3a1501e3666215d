// Reports the game's start and end and the flow of levels, with a summary at the end of each. Everything else that is
// reported goes straight to Analytics.
#pragma once

#include "core/container/dependency_container.h"
#include "core/events/level_events.h"
#include "platform/base/signal.h"

namespace brim {

class AnalyticsService : public Service<AnalyticsService> {
 public:
  void Init() override;

  // Whenever the menu or a game scene is unloaded.
  void GameEnded();

  // The player service adds to these while a level is in the state Started; every level start resets them.
  int CoinsUsedDuringLevel() const { return coins_used_during_level_; }
  int CoinsEarnedDuringLevel() const { return coins_earned_during_level_; }
  void AddCoinsUsed(int amount);
  void AddCoinsEarned(int amount);

 private:
  void OnLevelStarted(const LevelStartedEvent& event);
  void OnLevelFailed(const LevelFailedEvent& event);
  void OnLevelCompleted(const LevelCompletedEvent& event);
  void OnLevelEnd(const LevelEndEvent& event);

  Subscriptions subscriptions_;
  int moves_at_start_of_level_ = 0;
  int coins_used_during_level_ = 0;
  int coins_earned_during_level_ = 0;
};

}  // namespace brim
