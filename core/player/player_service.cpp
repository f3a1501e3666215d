/*
 * Keeps the player's record in memory and makes the changes to it: coins, lives, tickets, power-up
 * stock, level, switches and the daily count of coin uses. Init has to run first, since it loads
 * the record that the other methods work on and fits it to this run's limits. A typical change
 * goes through saturating arithmetic into the record, then out as an event for listeners and, for
 * coins, lives and power-ups, as an analytics flow. Changes stay in memory until Save hands the
 * record to the data service; of the methods here, only CheckFirstLaunch calls it.
 */
#include "core/player/player_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/analytics/analytics_service.h"
#include "core/common/common_types.h"
#include "core/container/logger_service.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/events/player_events.h"
#include "core/levels/level_service.h"
#include "core/lives/lives_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/settings/settings_service.h"
#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "platform/storage/stored_settings.h"

namespace brim {
namespace {

using enum FlowDirection;

constexpr std::string_view kFirstLaunchKey = "First_Launch_PlayerService";
constexpr std::string_view kCoins = "coins";
constexpr std::string_view kLives = "lives";
constexpr std::string_view kBooster = "booster";

// The operands are widened to 64 bits before they are added, so two ints cannot overflow on the
// way: 2147483647 plus 1 comes back as 2147483647 instead of wrapping to a negative balance.
int Plus(std::int64_t a, std::int64_t b) { return SaturateToInt(a + b); }
int Minus(std::int64_t a, std::int64_t b) { return SaturateToInt(a - b); }

int MaxLives() { return LivesService::Instance()->GetLivesBlueprint().max_lives_amount; }

// The entry of a power-up, as constant as the record; or none.
auto* FindStock(auto& data, int product_id) {
  // Typed from the record itself, so that both returns deduce the same pointer type, const for a
  // const record. The pointer leads into the vector and is good only until an entry is added or
  // erased.
  decltype(data.products->data()) none = nullptr;
  if (!data.products) return none;
  const auto entry = std::ranges::find(*data.products, product_id, &Product::ProductData::id);
  return entry == data.products->end() ? none : &*entry;
}

template <class Event>
void AnnounceSwitch(fmt::format_string<std::string_view> message, bool state) {
  events::Publish(Event{state});
  LoggerService::Instance()->PrintLog(fmt::format(message, std::string_view(state ? "True" : "False")));
}

}  // namespace

// Needs the data, level and lives services to be there already: the record is loaded first, then
// its level and lives are cut to what those services allow now. The raised session count is not
// saved here.
void PlayerService::Init() {
  DataService& files = *DataService::Instance();
  data_ = files.LoadObjectWithKey<PlayerData>(CommonTypes::PLAYER_DATA_KEY);
  // A file that could not be read has been set aside by now.
  is_record_from_file_ = files.HasData(CommonTypes::PLAYER_DATA_KEY);
  data_.sessions_count = Plus(data_.sessions_count, 1);
  // The save may come from a longer flow than this run's, or from a tuning that allowed more lives.
  SetLevel(data_.level);
  data_.lives = std::min(data_.lives, MaxLives());

  subscriptions_ += events::Subscribe<LevelEndEvent>([this](const auto&) {
    LogInfo("[Player Data] try reset coin usage on day changed on level end");
    ResetCoinUsageOnNewDay();
  });
  subscriptions_ += events::Subscribe<LevelStartedEvent>([this](const auto&) { ResetCoinUsageOnNewDay(); });
}

// The first-launch flag is stored only after the record itself was saved. If that save fails, the
// flag stays pending and the next call tries again.
void PlayerService::Save() {
  DataService* files = DataService::Instance();
  if (!files || !files->Save(data_) || !is_first_launch_unsaved_) return;
  StoredSettings::Instance().SetInt(kFirstLaunchKey, 1);
  is_first_launch_unsaved_ = false;
}

// The flow reports the amount asked for, not what the limits let through: 100 coins on a balance
// of 2147483600 leave 2147483647, yet the flow says 100. Coins count towards the level's earnings
// only while a level session is started.
void PlayerService::IncreaseCurrency(int amount, std::string_view item_type, std::string_view item_id, Reason reason) {
  data_.currency = std::max(0, Plus(data_.currency, amount));
  Analytics::Instance().ResourceFlow(Source, kCoins, amount, data_.currency, item_type, item_id, reason);
  events::Publish(CurrencyUpdatedEvent{data_.currency});
  if (ILevelSession::IsStarted()) AnalyticsService::Instance()->AddCoinsEarned(amount);
}

// The balance stops at 0 and the spent event carries the real change as a negative number: taking
// 50 from 30 leaves 0 and publishes -30, while the flow reports 50. Both balances are held in
// locals, so a listener that changes the currency does not alter what the later event says.
void PlayerService::DecreaseCurrency(int amount, std::string_view item_type, std::string_view item_id, Reason reason) {
  const int before = data_.currency;
  const int after = data_.currency = std::max(0, Minus(before, amount));
  Analytics::Instance().ResourceFlow(Sink, kCoins, amount, after, item_type, item_id, reason);
  events::Publish(CurrencyUpdatedEvent{after});
  events::Publish(CurrencySpentEvent{Minus(after, before)});
  if (ILevelSession::IsStarted()) AnalyticsService::Instance()->AddCoinsUsed(amount);
  CountCoinUsage();
}

// Sets the balance outright, with no analytics flow and no effect on the count of coin uses.
void PlayerService::SetCurrency(int amount) {
  data_.currency = std::max(0, amount);
  events::Publish(CurrencyUpdatedEvent{data_.currency});
}

void PlayerService::CheckFirstLaunch() {
  StoredSettings& stored = StoredSettings::Instance();
  if (stored.HasKey(kFirstLaunchKey)) return;
  // A record read from its file is a returning player's whose settings file was lost: the balance is theirs to keep.
  if (!is_record_from_file_) {
    // Emptied first so that the starting coins replace the record's default balance: with 500 to
    // start, 1000 would otherwise become 1500. Going through IncreaseCurrency also reports them as
    // a flow.
    data_.currency = 0;
    IncreaseCurrency(ABTestManager::Instance()->StartingCoins(), "Initial", kCoins);
  }
  // The flag lives in another file: stored while the record is not, the next start would find the record's default
  // balance in place of the starting one. So it waits for a save that works.
  is_first_launch_unsaved_ = true;
  Save();
}

void PlayerService::ResetCoinUsageOnNewDay() {
  const DateTime today = DateTime::Today();
  std::int64_t& day = data_.occurrence_of_coin_usage_tracked_on_day;
  // A day of 0 has never been set, so it always resets. A stored day later than today, as after
  // the clock is set back, keeps its count.
  if (day != 0 && DateTime::FromBinary(day) >= today) return;
  day = today.ToBinary();
  data_.occurrence_of_coin_usage_on_current_day = 0;
  LogInfo("[Player Data] OccurrenceOfCoinUsage: day changed, value reset to: {0}", 0);
  events::Publish(CoinUsageOnCurrentDayResetEvent{});
}

// Counts spendings, not coins. The day is checked first, so the first spending after midnight goes
// from 0 to 1 and does not add to yesterday's count.
void PlayerService::CountCoinUsage() {
  ResetCoinUsageOnNewDay();
  int& count = data_.occurrence_of_coin_usage_on_current_day;
  const int previous = std::exchange(count, Plus(count, 1));
  events::Publish(CoinUsageOnCurrentDayUpdatedEvent{previous, count});
}

bool PlayerService::HasEnoughLives(int target_amount) const {
  return data_.lives >= target_amount || LivesService::Instance()->IsUnlimitedLivesActive();
}

bool PlayerService::AreLivesMaxedOut() const { return data_.lives >= MaxLives(); }

// Lives stop at the maximum, but the flow and the log keep the amount asked for: 3 more on 4 with
// a maximum of 5 gives 5, reported as 3.
void PlayerService::IncreaseLives(int amount, std::string_view item_type, std::string_view item_id, Reason reason) {
  const int before = data_.lives;
  const int after = data_.lives = std::min(Plus(before, amount), MaxLives());
  events::Publish(LivesUpdatedEvent{after});
  LogInfo("IncreaseLives from {0} to {1}, requested delta {2}", before, after, amount);
  Analytics::Instance().ResourceFlow(Source, kLives, amount, after, item_type, item_id, reason);
}

// While unlimited lives are active nothing happens at all: no change, no event, no flow. At zero
// the error is logged and the rest still runs, leaving 0.
void PlayerService::DecreaseLives(std::string_view item_type, std::string_view item_id, Reason reason, int amount) {
  if (LivesService::Instance()->IsUnlimitedLivesActive()) return;
  const int before = data_.lives;
  if (before <= 0) LogError("Trying to decrease lives when already at zero");
  const int after = data_.lives = std::max(0, Minus(before, amount));
  events::Publish(LivesUpdatedEvent{after});
  LogInfo("DecreaseLives from {0} to {1}", before, after);
  Analytics::Instance().ResourceFlow(Sink, kLives, amount, after, item_type, item_id, reason);
}

// The flag is part of the record, so once that is saved, later starts skip the grant.
void PlayerService::TrySetInitialLivesIfNotDoneBefore(int initial_amount) {
  if (data_.has_granted_initial_lives) return;
  IncreaseLives(initial_amount, "Initial", kLives);
  data_.has_granted_initial_lives = true;
}

void PlayerService::SaveLastLivesRefillDateTime(DateTime time) {
  data_.last_lives_refill_binary_date_time = time.ToBinary();
  LogInfo("[Lives] last refill time {0}, in binary {1}", time.ToText(), data_.last_lives_refill_binary_date_time);
}

std::optional<DateTime> PlayerService::TryGetLastLivesRefillDateTime() const {
  if (data_.last_lives_refill_binary_date_time == 0) return std::nullopt;
  return DateTime::FromBinary(data_.last_lives_refill_binary_date_time);
}

void PlayerService::IncreaseTicket(int amount) {
  data_.ticket = Plus(data_.ticket, amount);
  events::Publish(TicketUpdatedEvent{data_.ticket});
}

void PlayerService::DecreaseTicket(int amount) {
  data_.ticket = std::max(0, Minus(data_.ticket, amount));
  events::Publish(TicketUpdatedEvent{data_.ticket});
}

int PlayerService::GetProductAmount(int id) const {
  const Product::ProductData* entry = FindStock(data_, id);
  return entry ? entry->amount : 0;
}

// Returns the new total and announces nothing, which is left to the callers. Adding an entry may
// move the others in memory, so a pointer from an earlier FindStock must not be used after this.
int PlayerService::AddToStock(int product_id, int amount) {
  if (!data_.products) data_.products.emplace();
  Product::ProductData* entry = FindStock(data_, product_id);
  // A new entry starts at 0, so the addition below serves both cases.
  if (!entry) entry = &data_.products->emplace_back(Product::ProductData{product_id, 0});
  return entry->amount = Plus(entry->amount, amount);
}

void PlayerService::GiveBooster(int product_id, std::string_view item_type, std::string_view item_id, Reason reason,
                                int amount) {
  const int count = AddToStock(product_id, amount);
  events::Publish(ProductGaveEvent{product_id, amount});
  Analytics::Instance().ResourceFlow(Source, kBooster, amount, count, item_type, item_id, reason);
}

// A power-up that the flow blueprint does not list gives nothing, without an event or a log.
void PlayerService::GivePowerUp(EPowerUp type, std::string_view item_type, Reason reason, int amount) {
  const PowerUpBlueprint* power_up = SettingsService::Instance()->GetFlowBlueprint().GetPowerUpBlueprint(type);
  if (power_up) GiveBooster(power_up->product_id, item_type, power_up->name, reason, amount);
}

void PlayerService::ConsumeBooster(int product_id, std::string_view item_type, std::string_view item_id, Reason reason,
                                   int amount) {
  Product::ProductData* entry = FindStock(data_, product_id);
  // With no stock of this id, listeners hear of a failed consumption and no flow is reported.
  if (!entry) return events::Publish(ProductConsumedEvent{product_id, amount, false});

  // The count is copied because the next line may erase the entry, after which the pointer is
  // dead. Using 1 of 1 leaves 0, and the entry goes, so that only held kinds stay listed.
  const int count = entry->amount = Minus(entry->amount, amount);
  if (count <= 0) std::erase_if(*data_.products, [&](const auto& stock) { return stock.id == product_id; });
  events::Publish(ProductConsumedEvent{product_id, amount, true});
  LoggerService::Instance()->PrintLog(fmt::format("Product consumed. Id : {0} Amount {1}", product_id, amount));
  Analytics::Instance().ResourceFlow(Sink, kBooster, amount, count, item_type, item_id, reason);
}

// Nothing here compares the price with the balance, so the caller settles that first. Coins are
// taken before the purchase event, which therefore carries the balance after payment. Two flows
// result: coins out, under the id plus one (id 2 is "booster_3"), and boosters in.
void PlayerService::PurchaseBoosterBundle(const ProductBundleBlueprint& bundle) {
  const int id = bundle.product_blueprint.id;
  const int price = bundle.GetPrice();
  const int count = AddToStock(id, bundle.amount);
  DecreaseCurrency(price, fmt::format("booster_{}", id + 1), kCoins);
  events::Publish(ProductPurchasedEvent{id, bundle.amount, data_.currency, price});
  Analytics::Instance().ResourceFlow(Source, kBooster, bundle.amount, count, "purchase", bundle.title, Reason::Other);
}

// Each reward goes to the method for its kind, which does its own events and flows. A type that
// has a name but no handling is logged as an error; one without a name is passed over silently.
void PlayerService::GiveInstantRewards(std::span<const RewardInfos> rewards, std::string_view rewards_source,
                                       Reason reason) {
  for (const auto& [type, amount] : rewards) {
    if (type == RewardType::Coins) {
      IncreaseCurrency(amount, rewards_source, kCoins, reason);
    } else if (type == RewardType::UnlimitedLives) {
      LivesService::Instance()->AddUnlimitedLivesTime(amount, rewards_source, reason);
    } else if (type == RewardType::Heart) {
      IncreaseLives(amount, rewards_source, kLives, reason);
    } else if (const std::optional<EPowerUp> power_up = ToPowerUp(type)) {
      GivePowerUp(*power_up, rewards_source, reason, amount);
    } else if (!ToString(type).empty()) {
      LogError("PowerUp type not found: {}", ToString(type));
    }
  }
}

void PlayerService::SetLevel(int level) {
  // The lower bound is applied last, so the level is never negative, even if the largest index
  // were.
  data_.level = std::max(0, std::min(level, LevelService::Instance()->GetMaxLevelIndex()));
}

// This and the two methods below write the record before they publish, so a listener that reads
// the record finds the new state.
void PlayerService::UpdateSoundState(bool state) {
  data_.sound_state = state;
  AnnounceSwitch<SoundStateUpdatedEvent>("Sound state updated. State : {0}", state);
}

void PlayerService::UpdateMusicState(bool state) {
  data_.music_state = state;
  AnnounceSwitch<MusicStateUpdatedEvent>("Music state updated. State : {0}", state);
}

void PlayerService::UpdateVibrationState(bool state) {
  data_.vibration_state = state;
  AnnounceSwitch<VibrationStateUpdated>("Vibration state updated. State : {0}", state);
}

}  // namespace brim
