// The local stand-in for an online race back end. It keeps one record a race, with the player and the simulated
// opponents, advances the opponents whenever a record is read, and keeps every record in the stored settings. Every
// call answers before it returns, its callbacks included, and saves what it changed.
//
// The cache must exist before the events module, which loads it when it is made; both before the race manager.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/singleton.h"
#include "races/opponents/bot_rules.h"
#include "races/opponents/social_event_data.h"

namespace brim {

// The records by event, in the order they were first cached. Entries are replaced, never removed.
class MetaCacheModule : public FunctioningSingletonMB<MetaCacheModule> {
 public:
  SocialEventData* Find(std::string_view event_id);
  SocialEventData& Put(SocialEventData data);
  const std::vector<SocialEventData>& SocialEventsData() const { return social_events_data_; }
  void CleanCache() { social_events_data_.clear(); }

  // "a=1|b=2" into its pairs; pieces without exactly one "=" are left out.
  static std::map<std::string, std::string> ParseTags(std::string_view text);

  std::map<std::string, std::string> configs;
  // Kept for an online back end; the local store fills neither. The rewards of each event by rank, and how often each
  // player's profile was fetched, at most `kMaxProfileFetches` times.
  std::map<std::string, std::vector<std::map<int, std::vector<RewardInfos>>>> social_reward_list_per_rank;
  std::map<std::string, int> profile_fetch_counts;
  static constexpr int kMaxProfileFetches = 3;

 private:
  std::vector<SocialEventData> social_events_data_;
};

class MetaSocialEventsModule : public FunctioningSingletonMB<MetaSocialEventsModule> {
 public:
  static constexpr std::string_view kEventsListKey = "SocialEventsKey";
  static constexpr std::string_view kEventKeyPrefix = "SocialEvent_";
  // The one event the store knows: the classic race's.
  static constexpr std::string_view kCoinsRaceId = "CoinsRace";

  using OnData = std::function<void(SocialEventData&)>;

  // The opponents' rules are replaced from the remote settings when the module is made.
  explicit MetaSocialEventsModule(SocialEventConfig coins_race_config)
      : coins_race_config_(std::move(coins_race_config)) {}

  const SocialEventConfig& coins_race_config() const { return coins_race_config_; }

  // Makes the event anew, with fresh opponents, from now.
  void CreateSocialEventAndGetData(std::string_view event_id, int bot_repartition_key, DateTime end_date,
                                   const OnData& on_success, int player_init_score = 0);
  void CreateSocialEventAndGetData(std::string_view event_id, int bot_repartition_key, DateTime end_date,
                                   DateTime start_date, const OnData& on_success, int player_init_score = 0);
  // Advances the opponents and hands the record over; a record never made is logged and fails.
  void GetSocialEventData(std::string_view event_id, const OnData& on_success, const Action& on_fail,
                          bool update_score_after_winning_game);
  // The player's new score; the opponents move at the next read. Saves, then reports success even without the record.
  void UpdateSocialEventScore(std::string_view event_id, int score, const std::function<void(bool)>& callback);
  // The same, but the callback comes before the save. The opponents do not follow the ratio.
  void UpdateSocialEventScore(std::string_view event_id, int score, float score_ratio_for_bot, const Action& callback);
  void UpdateSocialEventScore(std::string_view event_id, int score, const Action& callback) {
    UpdateSocialEventScore(event_id, score, 1.0f, callback);
  }
  // Leaves the record empty, under its key.
  void CleanSocialEventData(std::string_view event_id, const Action& callback = {});
  // Moves the event that far into the past, as if the opponents had been away for it.
  void FastForwardInEvent(std::string_view event_id, int minutes, const OnData& on_success);

  void SaveSocialEventDataLocalCache() const;
  void AddIsDirty(std::string_view event_id);
  bool IsDirty(std::string_view event_id) const;

  static void OnGetSocialEventDataSuccess(SocialEventData& data, const OnData& callback) {
    if (callback) callback(data);
  }
  // Every record is at hand already.
  void RegisterEventToPreload(std::string_view /*event_id*/) const {}

 private:
  void OnInstanceCreated() override;
  void LoadSavedCache();

  SocialEventConfig coins_race_config_;
  std::vector<std::string> dirty_events_;
};

// The rules that the module applies to the cached records.
namespace SocialEventManager {

// The configuration of an event; none, with an error, for an event the store does not know.
const SocialEventConfig* GetConfigForEvent(std::string_view event_id);
const SocialEventBotsConfig* GetBotsConfigForEvent(std::string_view event_id);

void CreateSocialEvent(std::string_view event_id, int bot_repartition_key, DateTime end_date, DateTime start_date,
                       int player_init_score);
// Advances every opponent when `update_player`, then orders the list. None for a record never made.
SocialEventData* GetSocialEventData(std::string_view event_id, bool update_player,
                                    bool update_score_after_winning_game);
void UpdateSocialEventScore(std::string_view event_id, int score);
void CleanEventData(std::string_view event_id);
// Sets the end of the event and of every participant, and the time each was last seen.
void TestUpdateEvent(std::string_view event_id, std::int64_t last_connexion, std::int64_t end_date);

SocialEventPlayersData GetMainPlayerData();
SocialEventPlayersData GenerateRandomFakePlayer();
// Letters and digits.
std::string RandomString(int length);

// `keep_order` sorts by creation; else by score, the player ahead of its equals.
void SortPlayers(std::vector<SocialEventPlayersData>& players, bool keep_order);

}  // namespace SocialEventManager

}  // namespace brim
