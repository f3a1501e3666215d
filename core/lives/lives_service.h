// The rules of lives: they come back with time, also while the game is closed, and for coins or an advert; giving a
// level up costs one, unless unlimited lives last. It also sells the revive that continues a lost level.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/container/dependency_container.h"
#include "core/levels/game_state.h"
#include "core/player/rewards.h"
#include "core/routines/timer.h"
#include "platform/services/resource_flow.h"
#include "platform/time/date_time.h"

namespace brim {

struct LivesUpdatedEvent;

struct LivesBlueprint {
  int max_lives_amount = 5;
  int initial_lives_amount = 5;
  // Not charged: starting a level is free.
  int lives_cost_to_play_level = 1;
  int lives_refill_interval_in_seconds = 1800;
  int lives_refill_amount_after_interval = 1;
  int lives_amount_on_rv_watched = 1;
};

class LivesService : public Service<LivesService> {
 public:
  void Init() override;

  // Loaded on first use.
  const LivesBlueprint& GetLivesBlueprint();

  // The countdown to the next life, or none. LivesTimerChangedEvent announces each new one.
  const std::shared_ptr<DefaultTimer>& RefillCountdownTimer() const { return refill_countdown_timer_; }

  void GetLivesAfterRVWatched();
  bool CheckIfEnoughCoinsToRefillLives() const;
  // Does nothing without the coins, or with no life missing.
  void TryRefillAllLivesWithCoins();

  void DecreaseLivesOnLevelFailed() { SpendLife("level failed", "level_fail"); }
  void DecreaseLivesOnLevelQuit() { SpendLife("level quit", "level_quit"); }
  void DecreaseLivesOnLevelRetry() { SpendLife("level retried", "level_retry"); }

  // In local time.
  DateTime UnlimitedLivesEndTime() const { return unlimited_lives_end_time_; }
  // Whole seconds; 0 or less when none is left. No event tells when it runs out.
  int RemainingUnlimitedLivesTime() const;
  bool IsUnlimitedLivesActive() const { return RemainingUnlimitedLivesTime() > 0; }
  void AddUnlimitedLivesTime(int minutes, std::string_view item_type,
                             ResourceFlowReason reason = ResourceFlowReason::Other);

  // Takes the price, grants what the offer holds for that kind of loss, and revives the level.
  void GrantKeepPlaying(const ReviveParameter& revive_parameter, EFailReason fail_reason);
  // Since the level started, for both kinds of loss together.
  int RevivesUsedThisGame() const { return revives_used_this_game_; }

 private:
  void CreditTimeAway();
  void LoadUnlimitedLivesTime();
  void StartCountdown();
  void OnCountdownCompleted();
  void OnLivesUpdated(const LivesUpdatedEvent& event);
  void SpendLife(std::string_view occasion, std::string_view item_type);

  std::optional<LivesBlueprint> lives_blueprint_;
  std::shared_ptr<DefaultTimer> refill_countdown_timer_;
  DateTime unlimited_lives_end_time_;
  int revives_used_this_game_ = 0;
  Subscriptions subscriptions_;
};

}  // namespace brim
