/*
 * Keeps the player's lives in step with the clock. Init credits the time since the stored last
 * refill moment; after that a single countdown adds lives and starts again until they are full.
 * That stored moment joins the two: the next life falls due one interval after it, so it has to be
 * saved before StartCountdown reads it. Losses made elsewhere arrive as LivesUpdatedEvent and
 * start a countdown when none is running. Lives and power-ups that are bought or earned go through
 * OwedRewards, while coins are taken from the player directly.
 */
#include "core/lives/lives_service.h"

#include <limits>

#include <fmt/format.h>

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/events/lives_events.h"
#include "core/events/player_events.h"
#include "core/player/owed_rewards.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/routines/coroutine_service.h"
#include "core/storage/resource_service.h"
#include "platform/base/text.h"
#include "platform/services/analytics.h"
#include "platform/storage/stored_settings.h"

namespace brim {
namespace {

// The stored settings hold the end time under this key; with another name, unlimited time that
// still runs would be forgotten.
constexpr std::string_view kUnlimitedLivesKey = "unlimited_lives_end_time";
constexpr std::string_view kLives = "lives";
constexpr std::string_view kUnlimitedLives = "unlimitedLives";
constexpr std::string_view kCooldownRefill = "lives_cooldown_refill";
constexpr std::string_view kFullRefill = "lives_full_refill";
constexpr std::string_view kAppKilled = "level_app_killed";
// A cleared board is no use to a player without moves.
constexpr int kMovesWithClearedRows = 2;

PlayerService& Player() { return *PlayerService::Instance(); }

LivesBlueprint ReadLivesBlueprint(const JsonReader& json) {
  LivesBlueprint lives;
  // A missing key leaves the default from LivesBlueprint in place, while a value that is present
  // must be at least `least`.
  const auto read = [&](std::string_view key, int& field, int least) {
    if (json[key].exists()) field = json[key].IntBetween(least, std::numeric_limits<int>::max());
  };
  read("MaxLivesAmount", lives.max_lives_amount, 1);
  read("InitialLivesAmount", lives.initial_lives_amount, 0);
  read("LivesCostToPlayLevel", lives.lives_cost_to_play_level, 0);
  // At least 1, because CreditTimeAway divides by the interval.
  read("LivesRefillIntervalInSeconds", lives.lives_refill_interval_in_seconds, 1);
  read("LivesRefillAmountAfterInterval", lives.lives_refill_amount_after_interval, 1);
  read("LivesAmountOnRVWatched", lives.lives_amount_on_rv_watched, 1);
  return lives;
}

}  // namespace

void LivesService::Init() {
  const LivesBlueprint& lives = GetLivesBlueprint();
  // The first refill moment has to be saved here, since CreditTimeAway gives up without one.
  if (!Player().HasGrantedInitialLives()) {
    LogInfo("[Lives] Initialize lives on first session");
    Player().TrySetInitialLivesIfNotDoneBefore(lives.initial_lives_amount);
    Player().SaveLastLivesRefillDateTime(DateTime::Now());
  }
  // In this order, unlimited lives do not excuse having closed the game during a level.
  CreditTimeAway();
  LoadUnlimitedLivesTime();

  subscriptions_ += events::Subscribe(this, &LivesService::OnLivesUpdated);
  subscriptions_ += events::Subscribe<GameStateUpdatedEvent>([this](const auto& event) {
    if (event.game_state == EGameState::Started) revives_used_this_game_ = 0;
  });
}

const LivesBlueprint& LivesService::GetLivesBlueprint() {
  using CommonTypes::LIVES_BLUEPRINT_PATH;
  // Once loaded, the blueprint is not replaced, so the reference handed out stays good as long as
  // the service.
  if (!lives_blueprint_) lives_blueprint_ = ResourceService::Instance()->Load(LIVES_BLUEPRINT_PATH, ReadLivesBlueprint);
  if (!lives_blueprint_) throw JsonError(fmt::format("{} is missing", ResourceService::FileOf(LIVES_BLUEPRINT_PATH)));
  return *lives_blueprint_;
}

// Credits one life for each whole interval away and carries the rest over. With an interval of
// 1800 and 4000 seconds elapsed, the remainder is 400 and 2 lives are gained; the refill moment is
// set to 400 seconds ago, which leaves 1400 until the next life.
void LivesService::CreditTimeAway() {
  const std::optional<DateTime> last_refill = Player().TryGetLastLivesRefillDateTime();
  if (!last_refill) return LogError("[Lives] expected LastLivesRefillDateTime at session start");

  // A clock turned back before the last refill gives a negative gain: nothing is credited and the refill moment stays,
  // so turning it back and forward again brings no lives, and the next one comes an interval after that moment.
  const DateTime now = DateTime::Now();
  const int interval = GetLivesBlueprint().lives_refill_interval_in_seconds;
  const std::int64_t elapsed = (now - *last_refill).WholeSeconds();
  // Keeps the remainder from being negative, so that the division rounds down: -100 seconds with
  // an interval of 1800 gives a remainder of 1700 and a gain of -1.
  const std::int64_t remainder = (elapsed % interval + interval) % interval;
  const int gained = SaturateToInt((elapsed - remainder) / interval);
  const DateTime new_last_refill = gained > 0 ? now.AddSeconds(-static_cast<double>(remainder)) : *last_refill;
  LogInfo("[Lives] elapsed seconds from refill: {}\nlives gained: {}\nseconds remainder: {}\nnew last refill time {}",
          elapsed, gained, remainder, new_last_refill.ToText());

  int credit = gained;
  // Closing the game during a level costs a life. If time has brought any, one of them is held
  // back and reported as spent, so a gain of 2 credits 1; otherwise the life is taken from those
  // the player has.
  if (Player().HasQuitDuringGameplay()) {
    if (gained > 0) {
      --credit;
      Analytics::Instance().ResourceFlow(FlowDirection::Sink, kLives, 1, Player().GetLives(), kAppKilled, kLives,
                                         ResourceFlowReason::Other);
    } else {
      SpendLife("app killed", kAppKilled);
    }
    // Cleared once charged, or the next session would charge for the same level again.
    Player().SetHasQuitDuringGameplay(false);
  }
  if (credit > 0) Player().IncreaseLives(credit, kCooldownRefill, kLives);
  // Saved for a gain even when the whole credit went to the level that was quit. Without a gain
  // the old moment stays, so a wait of 1000 seconds out of 1800 is not lost by opening the game.
  if (gained > 0) Player().SaveLastLivesRefillDateTime(new_last_refill);
  if (!Player().AreLivesMaxedOut()) StartCountdown();
}

void LivesService::LoadUnlimitedLivesTime() {
  const std::string stored = StoredSettings::Instance().GetString(kUnlimitedLivesKey);
  // Text that does not parse as a date gives a moment one day ago, which counts as no unlimited
  // lives.
  unlimited_lives_end_time_ = DateTime::Parse(stored).value_or(DateTime::Now().AddDays(-1));
}

void LivesService::StartCountdown() {
  const std::optional<DateTime> last_refill = Player().TryGetLastLivesRefillDateTime();
  if (!last_refill) return LogError("[Lives] expected Last refill Time when starting new timer, check logic");

  const DateTime now = DateTime::Now();
  const int interval = GetLivesBlueprint().lives_refill_interval_in_seconds;
  DateTime due = last_refill->AddSeconds(interval);
  // Happens when the refill moment was not brought up to date before the call. A full interval
  // from now is used instead, since the timer would otherwise get a negative duration.
  if (due < now) {
    LogError(
        "[Lives] next refill time is in the past, \n"
        "check code on how SaveLastLivesRefillDateTime is called, lastRefillTime: {0}",
        last_refill->ToText());
    due = now.AddSeconds(interval);
  }
  const auto seconds = static_cast<float>((due - now).TotalSeconds());
  LogInfo("[Lives] start countdown timer: {0}, previous refill time: {1}", seconds, last_refill->ToText());

  refill_countdown_timer_ = std::make_shared<DefaultTimer>(seconds);
  refill_countdown_timer_->UpdateCancellableState(false);
  // The callback holds `this`, so the service must outlive the timer.
  refill_countdown_timer_->OnTimerCompleted.Add([this] { OnCountdownCompleted(); });
  CoroutineService::Instance()->Run(refill_countdown_timer_);
  // Published once the new timer is in place, so a listener that asks for RefillCountdownTimer()
  // gets this one.
  events::Publish(LivesTimerChangedEvent{});
}

// The finished timer is still held while the lives go up, so an update announced meanwhile does
// not start a second countdown in OnLivesUpdated.
void LivesService::OnCountdownCompleted() {
  LogInfo("[Lives] refill countdown completed");
  Player().IncreaseLives(GetLivesBlueprint().lives_refill_amount_after_interval, kCooldownRefill, kLives);
  Player().SaveLastLivesRefillDateTime(DateTime::Now());
  if (Player().AreLivesMaxedOut()) {
    // OnLivesUpdated starts a countdown only when no timer is held; without this reset the next
    // life lost would never come back by itself.
    refill_countdown_timer_.reset();
  } else {
    StartCountdown();
  }
}

// Only the first life missing from a full set starts the wait. If 5 lives become 4 and another is
// lost 600 seconds later, the running countdown goes on with 1200 of its 1800 seconds left.
void LivesService::OnLivesUpdated(const LivesUpdatedEvent&) {
  if (!Player().HasGrantedInitialLives() || Player().AreLivesMaxedOut() || refill_countdown_timer_) return;
  Player().SaveLastLivesRefillDateTime(DateTime::Now());
  StartCountdown();
}

void LivesService::GetLivesAfterRVWatched() {
  const int amount = GetLivesBlueprint().lives_amount_on_rv_watched;
  LogInfo("[Lives] rv watched, rewarding {0} lives", amount);
  // With an item id set, OwedRewards pays this through IncreaseLives under these names, not as an
  // instant reward.
  OwedRewards::Instance()->Give({{.type = RewardType::Heart,
                                  .amount = amount,
                                  .item_type = "lives_rv_refill",
                                  .item_id = std::string(kLives),
                                  .reason = ResourceFlowReason::RewardedVideoAd}});
}

bool LivesService::CheckIfEnoughCoinsToRefillLives() const {
  return Player().CheckCurrency(ABTestManager::Instance()->RefillPrice());
}

void LivesService::TryRefillAllLivesWithCoins() {
  const int price = ABTestManager::Instance()->RefillPrice();
  const bool can_pay = Player().CheckCurrency(price);
  LogInfo("[Lives] refill lives with coins. balance: {}, price: {}, enough: {}", Player().GetCurrency(), price,
          can_pay);
  // The countdown may have brought the last life while the hearts were still flying.
  if (!can_pay || Player().AreLivesMaxedOut()) return;
  // Only the missing lives are given, 3 when 2 of 5 are left, but the price does not depend on how
  // many that is.
  OwedRewards::Instance()->Give({{.type = RewardType::Heart,
                                  .amount = GetLivesBlueprint().max_lives_amount - Player().GetLives(),
                                  .item_type = std::string(kFullRefill),
                                  .item_id = std::string(kLives)}});
  Player().DecreaseCurrency(price, kFullRefill, "coins");
  // The record just stored holds the lives without the payment; both go into this frame's commit.
  Player().Save();
}

void LivesService::SpendLife(std::string_view occasion, std::string_view item_type) {
  LogInfo("[Lives] {}", occasion);
  // A retry takes the life of the attempt it ends, so the new attempt may be played on none; leaving it costs nothing.
  if (Player().GetLives() <= 0 && !IsUnlimitedLivesActive()) return LogInfo("[Lives] no life left to spend");
  Player().DecreaseLives(item_type, kLives);
}

int LivesService::RemainingUnlimitedLivesTime() const {
  // Held to the range of an int, so that an end time very far away cannot overflow.
  return SaturateToInt((unlimited_lives_end_time_ - DateTime::Now()).WholeSeconds());
}

void LivesService::AddUnlimitedLivesTime(int minutes, std::string_view item_type, ResourceFlowReason reason) {
  // Time still running is extended: 30 minutes added to 10 left make 40. Once it has run out, the
  // new time counts from now and not from the old end.
  const DateTime from = IsUnlimitedLivesActive() ? unlimited_lives_end_time_ : DateTime::Now();
  unlimited_lives_end_time_ = from.AddMinutes(minutes);
  // Stored at once, since LoadUnlimitedLivesTime reads it back at the next start.
  StoredSettings::Instance().SetString(kUnlimitedLivesKey, unlimited_lives_end_time_.ToText());
  Analytics::Instance().ResourceFlow(FlowDirection::Source, kUnlimitedLives, minutes,
                                     RemainingUnlimitedLivesTime() / 60, item_type, kUnlimitedLives, reason);
}

void LivesService::GrantKeepPlaying(const ReviveParameter& revive_parameter, EFailReason fail_reason) {
  const int price = revive_parameter.price;
  // Checked before anything changes, so a refusal leaves coins and level as they were.
  if (!Player().CheckCurrency(price)) {
    return LogError("[Lives] cannot grant keep playing, not enough currency. balance: {}, price: {}",
                    Player().GetCurrency(), price);
  }
  Player().DecreaseCurrency(price, "keep_playing" + ToLower(ToString(fail_reason)), "coins");

  ILevelSession* level = ILevelSession::Current();
  // Each kind of loss gets what it lacked: rows cleared for space, or more moves. A board that
  // filled up on the last move needs both, or the revived level could not be played on.
  if (fail_reason == EFailReason::NotEnoughSpace) {
    events::Publish(LivesKeepPlayingGrantClearRowsEvent{revive_parameter.lines_cleared});
    if (level && level->GetMovesLeft() <= 0)
      events::Publish(LivesKeepPlayingGrantMoreMovesEvent{kMovesWithClearedRows});
  } else if (fail_reason == EFailReason::NoMovesLeft) {
    events::Publish(LivesKeepPlayingGrantMoreMovesEvent{revive_parameter.moves});
  } else {
    LogError("[Lives] keep playing with not implemented failed reason {0}", ToString(fail_reason));
  }
  std::vector<RewardInfos> power_ups;
  for (const EPowerUp power_up : revive_parameter.powerups) power_ups.push_back({ToRewardType(power_up), 1});
  OwedRewards::Instance()->Give(OwedRewards::Of(power_ups, "revive", ResourceFlowReason::Other));

  // Comes last, so that the level resumes after the rows, moves and power-ups have been handed
  // out.
  if (level) level->Revive();
  ++revives_used_this_game_;
}

}  // namespace brim
