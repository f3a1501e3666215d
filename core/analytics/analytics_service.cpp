/*
 * Turns level events into log lines and analytics calls. A level start clears the coin counters
 * and notes the level's moves, the counters then grow through AddCoinsUsed and AddCoinsEarned, and
 * the level end joins them with the session, the player's currency and the coins for a win into
 * one JSON summary. Level indices count from zero in the events and from one in everything
 * reported. The other services are used without a null check, so they must be registered before
 * the first event arrives.
 */
#include "core/analytics/analytics_service.h"

#include <array>

#include "core/container/logger_service.h"
#include "core/events/event_service.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "platform/services/analytics.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

// Adding in 64 bits keeps the sum from overflowing before it is clamped: 2147483647 and 10 give
// 2147483647.
int SaturatingSum(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }

void PrintLog(std::string_view line) { LoggerService::Instance()->PrintLog(line); }

}  // namespace

void AnalyticsService::Init() {
  subscriptions_ += events::Subscribe(this, &AnalyticsService::OnLevelStarted);
  subscriptions_ += events::Subscribe(this, &AnalyticsService::OnLevelFailed);
  subscriptions_ += events::Subscribe(this, &AnalyticsService::OnLevelCompleted);
  subscriptions_ += events::Subscribe(this, &AnalyticsService::OnLevelEnd);
  Analytics::Instance().GameplayStarted();
}

void AnalyticsService::GameEnded() { Analytics::Instance().GameEnded(); }

void AnalyticsService::AddCoinsUsed(int amount) {
  coins_used_during_level_ = SaturatingSum(coins_used_during_level_, amount);
}

void AnalyticsService::AddCoinsEarned(int amount) {
  coins_earned_during_level_ = SaturatingSum(coins_earned_during_level_, amount);
}

void AnalyticsService::OnLevelStarted(const LevelStartedEvent& event) {
  PrintLog(fmt::format("Level started. ID : {0}", event.index + 1));
  Analytics::Instance().LevelStarted(event.index + 1);
  // Cleared at the start and not at the end, so that the summary can still read the totals.
  // Whatever was added between two levels is dropped here.
  coins_used_during_level_ = 0;
  coins_earned_during_level_ = 0;
  const LevelBlueprint* level = LevelService::Instance()->GetLevelBlueprint();
  // The moves come from the level service's own choice of level, not from the event's index.
  // Without a blueprint the summary shows 0.
  moves_at_start_of_level_ = level ? level->moves : 0;
}

void AnalyticsService::OnLevelFailed(const LevelFailedEvent& event) {
  PrintLog(fmt::format("Level Failed. Reason : {0} ID : {1}", ToString(event.reason), event.index + 1));
  Analytics::Instance().LevelFailed(ToString(event.reason), /*completion=*/0.0f);
}

void AnalyticsService::OnLevelCompleted(const LevelCompletedEvent& event) {
  PrintLog(fmt::format("Level completed. ID : {0}", event.index + 1));
  // This call carries no level number; only the log line above does.
  Analytics::Instance().LevelCompleted();
}

// The win's coins count as earned even after a loss, and revives are not counted: the reports have always read so.
void AnalyticsService::OnLevelEnd(const LevelEndEvent& event) {
  PrintLog(fmt::format("Level Ended. Index : {0} |  Id : {1}", event.index + 1, event.id));
  // There may be no session by now; the summary is still sent, with 0 moves left and 0 seconds
  // spent.
  const ILevelSession* session = ILevelSession::Current();
  // Moves at the start, then moves left: 30 and 12 are sent as [30, 12].
  const std::array moves{moves_at_start_of_level_, session ? session->GetMovesLeft() : 0};
  // Added to a local value only, so the counter keeps what was gathered in play. With 40 gathered
  // and 25 for a win, 65 is reported.
  const int earned = SaturatingSum(coins_earned_during_level_, ABTestManager::Instance()->CoinOnWin());
  // The order is used, earned, then the currency held at this moment; readers of the array can
  // tell them apart only by position.
  const std::array coins{coins_used_during_level_, earned, PlayerService::Instance()->GetCurrency()};
  const Json summary = Json::Object()
                           .Set("level_unique_id", event.id)
                           .Set("i_level", event.index + 1)
                           .Set("level_Status", event.level_status)
                           .Set("moves_Infos", Json::ArrayOf(moves))
                           .Set("coins_Infos", Json::ArrayOf(coins))
                           .Set("revives_count", 0)
                           .Set("time_spent", session ? session->TimeSpentInLevel() : 0.0f);
  Analytics::Instance().CustomEvent("LevelEnd_Design", summary);
}

}  // namespace brim
