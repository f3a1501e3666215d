/*
 * Keeps the race events in memory, applies the scoring and ordering rules to them and mirrors them
 * to the stored settings. A request enters through MetaSocialEventsModule, which lets a
 * SocialEventManager function work on the record held by MetaCacheModule, marks the event dirty
 * and saves. Those functions take the event's configuration back from the module instance, so the
 * module and the cache must both exist before an event is created or read. At start, a stored list
 * of ids tells which records to load into the cache.
 */
#include "races/opponents/social_event_store.h"

#include <algorithm>

#include "core/remote/ab_test_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/storage/stored_settings.h"
#include "races/opponents/bot_names.h"

namespace brim {
namespace {

constexpr std::string_view kIdCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kBotIdMiddleLength = 14;
constexpr int kSeedLimit = 1000000;
constexpr int kLevelForBots = 20;
constexpr int kBotsVersion = 1;
constexpr std::string_view kPlayerNickname = "You";

std::int64_t Packed(DateTime time) { return time.ToBinary(); }
std::int64_t Now() { return Packed(DateTime::UtcNow()); }

std::string EventKey(std::string_view event_id) {
  return std::string(MetaSocialEventsModule::kEventKeyPrefix) + std::string(event_id);
}

// The rules the remote settings give, else the shipped ones: a bad text must not cost the player a running race.
SocialEventBotsConfig LoadBotRules() {
  ABTestManager* remote = ABTestManager::Instance();
  if (!remote) {
    LogError("No remote settings to read the opponents' rules from; the opponents will not score.");
    return {};
  }
  if (auto rules = SocialEventBotsConfig::Parse(remote->CoinsRaceBotsConfig(), "coins_race_bots_config")) return *rules;
  LogError("The remote opponents' rules cannot be used; the shipped ones stand in.");
  if (auto rules = SocialEventBotsConfig::Parse(remote->local_parameters().coins_race_bots_config,
                                                "coins_race_bots_config (shipped)")) {
    return *rules;
  }
  LogError("The shipped opponents' rules cannot be used either; the opponents will not score.");
  return {};
}

}  // namespace

// The pointer leads into the vector: a Put that adds a record may move every element, and
// CleanCache destroys them, so it must not be kept across either.
SocialEventData* MetaCacheModule::Find(std::string_view event_id) {
  auto found = std::ranges::find(social_events_data_, event_id, &SocialEventData::id);
  return found == social_events_data_.end() ? nullptr : &*found;
}

SocialEventData& MetaCacheModule::Put(SocialEventData data) {
  // A known id is overwritten in place, so its position in the list and pointers to it stay valid.
  if (SocialEventData* existing = Find(data.id)) return *existing = std::move(data);
  return social_events_data_.emplace_back(std::move(data));
}

// "a=1|b|a=2|c=" gives a as "1" and c as an empty string: "b" has no "=", and emplace keeps the
// first value of a repeated key.
std::map<std::string, std::string> MetaCacheModule::ParseTags(std::string_view text) {
  std::map<std::string, std::string> tags;
  while (!text.empty()) {
    const std::size_t bar = text.find('|');
    const std::string_view piece = text.substr(0, bar);
    const std::size_t equals = piece.find('=');
    if (equals != std::string_view::npos && piece.find('=', equals + 1) == std::string_view::npos) {
      tags.emplace(piece.substr(0, equals), piece.substr(equals + 1));
    }
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
  return tags;
}

void MetaSocialEventsModule::OnInstanceCreated() {
  coins_race_config_.bot_rules = LoadBotRules();
  LoadSavedCache();
}

void MetaSocialEventsModule::LoadSavedCache() {
  StoredSettings& settings = StoredSettings::Instance();
  const auto ids = settings.ReadRecord(kEventsListKey, [](const JsonReader& json) { return json.Strings(); });
  for (const std::string& id : ids.value_or(std::vector<std::string>{})) {
    const std::string key = EventKey(id);
    // An id can be listed without a stored record, because a save writes the whole list but only
    // the dirty records.
    if (!settings.HasKey(key)) continue;
    // A damaged record is skipped: the race then finds no event and lets the entry go, rather than failing.
    if (auto data = settings.ReadRecord(key, &SocialEventData::Read)) {
      // The listed id wins over the one inside the record, so that Find and the storage key go by
      // the same name.
      data->id = id;
      MetaCacheModule::Instance()->Put(std::move(*data));
    }
  }
}

void MetaSocialEventsModule::CreateSocialEventAndGetData(std::string_view event_id, int bot_repartition_key,
                                                         DateTime end_date, const OnData& on_success,
                                                         int player_init_score) {
  CreateSocialEventAndGetData(event_id, bot_repartition_key, end_date, DateTime::UtcNow(), on_success,
                              player_init_score);
}

void MetaSocialEventsModule::CreateSocialEventAndGetData(std::string_view event_id, int bot_repartition_key,
                                                         DateTime end_date, DateTime start_date,
                                                         const OnData& on_success, int player_init_score) {
  SocialEventManager::CreateSocialEvent(event_id, bot_repartition_key, end_date, start_date, player_init_score);
  // Find cannot return null here: CreateSocialEvent leaves a record in the cache even for an event
  // without a configuration. The callback runs before the save, so what it changes in the record
  // is stored too.
  OnGetSocialEventDataSuccess(*MetaCacheModule::Instance()->Find(event_id), on_success);
  AddIsDirty(event_id);
  SaveSocialEventDataLocalCache();
}

void MetaSocialEventsModule::GetSocialEventData(std::string_view event_id, const OnData& on_success,
                                                const Action& on_fail, bool update_score_after_winning_game) {
  // Reading changes the record, since opponents score and the list is sorted, so a successful read
  // is marked and saved like a write. A failed one saves nothing.
  SocialEventData* data = SocialEventManager::GetSocialEventData(event_id, true, update_score_after_winning_game);
  if (!data) {
    LogInfo("GetSocialEventData({}) : This social event has not been initialized", event_id);
    if (on_fail) on_fail();
    return;
  }
  OnGetSocialEventDataSuccess(*data, on_success);
  AddIsDirty(event_id);
  SaveSocialEventDataLocalCache();
}

void MetaSocialEventsModule::UpdateSocialEventScore(std::string_view event_id, int score,
                                                    const std::function<void(bool)>& callback) {
  SocialEventManager::UpdateSocialEventScore(event_id, score);
  AddIsDirty(event_id);
  SaveSocialEventDataLocalCache();
  if (callback) callback(true);
}

void MetaSocialEventsModule::UpdateSocialEventScore(std::string_view event_id, int score, float /*score_ratio_for_bot*/,
                                                    const Action& callback) {
  SocialEventManager::UpdateSocialEventScore(event_id, score);
  AddIsDirty(event_id);
  if (callback) callback();
  SaveSocialEventDataLocalCache();
}

void MetaSocialEventsModule::CleanSocialEventData(std::string_view event_id, const Action& callback) {
  SocialEventManager::CleanEventData(event_id);
  AddIsDirty(event_id);
  SaveSocialEventDataLocalCache();
  if (callback) callback();
}

void MetaSocialEventsModule::FastForwardInEvent(std::string_view event_id, int minutes, const OnData& on_success) {
  if (SocialEventData* data = MetaCacheModule::Instance()->Find(event_id)) {
    const TimeSpan span = TimeSpan::FromMinutes(minutes);
    const auto earlier = [&](std::int64_t packed) { return Packed(DateTime::FromBinary(packed) - span); };
    if (data->bots_version == 2 || data->bots_version == 4) {
      data->end_date = earlier(data->end_date);
      data->start_date = earlier(data->start_date);
    } else {
      // With 120 minutes, every participant counts as last seen two hours ago, so the read below
      // credits the opponents with two hours. Records created by this store have version 1 and
      // come this way.
      SocialEventManager::TestUpdateEvent(event_id, Packed(DateTime::UtcNow() - span), earlier(data->end_date));
    }
  }
  GetSocialEventData(event_id, on_success, {}, false);
}

void MetaSocialEventsModule::SaveSocialEventDataLocalCache() const {
  StoredSettings& settings = StoredSettings::Instance();
  std::vector<std::string> ids;
  for (const SocialEventData& data : MetaCacheModule::Instance()->SocialEventsData()) {
    ids.push_back(data.id);
    // Marks are not removed after a save, so a record changed once is written again at each later
    // save. Unmarked records keep their stored text.
    if (IsDirty(data.id)) settings.SetString(EventKey(data.id), data.Write().Dump());
  }
  // The list names every cached record, dirty or not: one left out would not be loaded at the next
  // start.
  settings.SetString(kEventsListKey, Json::TaggedArray("List<string>", Json::ArrayOf(ids)).Dump());
  settings.Flush();
}

void MetaSocialEventsModule::AddIsDirty(std::string_view event_id) {
  if (SocialEventData* data = MetaCacheModule::Instance()->Find(event_id)) data->last_update = Now();
  // An id without a record can be marked as well; the save walks the cached records, so the mark
  // alone writes nothing.
  if (!IsDirty(event_id)) dirty_events_.emplace_back(event_id);
}

bool MetaSocialEventsModule::IsDirty(std::string_view event_id) const {
  return std::ranges::find(dirty_events_, event_id) != dirty_events_.end();
}

namespace SocialEventManager {

const SocialEventConfig* GetConfigForEvent(std::string_view event_id) {
  if (event_id == MetaSocialEventsModule::kCoinsRaceId) return &MetaSocialEventsModule::Instance()->coins_race_config();
  LogError("No config found for event {}", event_id);
  return nullptr;
}

const SocialEventBotsConfig* GetBotsConfigForEvent(std::string_view event_id) {
  if (event_id == MetaSocialEventsModule::kCoinsRaceId) {
    return &MetaSocialEventsModule::Instance()->coins_race_config().bot_rules;
  }
  LogError("No bot config found for event {}", event_id);
  return nullptr;
}

void CreateSocialEvent(std::string_view event_id, int bot_repartition_key, DateTime end_date, DateTime start_date,
                       int player_init_score) {
  const SocialEventConfig* config = GetConfigForEvent(event_id);
  MetaCacheModule& cache = *MetaCacheModule::Instance();
  SocialEventData* data = cache.Find(event_id);
  if (!data) data = &cache.Put(SocialEventData{.id = std::string(event_id)});
  data->end_date = Packed(end_date);
  data->start_date = Packed(start_date);
  data->seed = Random::Instance().Range(0, kSeedLimit);
  data->bots_version = kBotsVersion;
  data->level_for_bots = kLevelForBots;
  // Without a configuration the dates are set but the participant list is left as it was, which
  // for a new record is empty.
  if (!config) return;

  std::vector<SocialEventPlayersData> players;
  // This reference is valid only until the next emplace_back, which may reallocate the vector, so
  // the player is filled in before the loop.
  SocialEventPlayersData& player = players.emplace_back(GetMainPlayerData());
  player.score = player_init_score;
  player.order = 1;
  player.last_connexion = Now();
  const std::span<const int> levels = config->bot_rules.GetBotLevelList(bot_repartition_key);
  for (int i = 0; i < config->nb_opponents; ++i) {
    SocialEventPlayersData& bot = players.emplace_back(GenerateRandomFakePlayer());
    // Opponents past the end of the level list get difficulty 0: with 3 levels and 5 opponents,
    // the last two do.
    bot.bot_difficulty = i < std::ssize(levels) ? levels[static_cast<std::size_t>(i)] : 0;
    bot.order = i + 2;
    bot.last_connexion = Now();
  }
  data->players_data = std::move(players);
}

SocialEventData* GetSocialEventData(std::string_view event_id, bool update_player,
                                    bool update_score_after_winning_game) {
  SocialEventData* data = MetaCacheModule::Instance()->Find(event_id);
  const SocialEventConfig* config = data ? GetConfigForEvent(event_id) : nullptr;
  // Null for an unknown event; a record whose event has no configuration is returned as it is,
  // neither advanced nor sorted.
  if (!data || !config) return data;

  if (update_player) {
    const DateTime now = DateTime::UtcNow();
    for (SocialEventPlayersData& player : data->players_data) {
      if (!player.IsLocalPlayer()) {
        const double hours = (now - DateTime::FromBinary(player.last_connexion)).TotalHours();
        player.score += BotEvent::CalculateScoreToAdd(config->bot_rules, player.bot_difficulty, hours,
                                                      update_score_after_winning_game, Random::Instance());
      }
      // Restarting the count here keeps hours from being credited twice: last seen at 10:00, a
      // read at 11:30 counts 1.5 hours and the next at 12:00 only 0.5.
      player.last_connexion = Packed(now);
    }
  }
  SortPlayers(data->players_data, config->keep_order);
  return data;
}

void UpdateSocialEventScore(std::string_view event_id, int score) {
  SocialEventData* data = MetaCacheModule::Instance()->Find(event_id);
  if (!data) return;
  auto player = std::ranges::find_if(data->players_data, &SocialEventPlayersData::IsLocalPlayer);
  // Only the score changes; the list keeps its former order until GetSocialEventData sorts it.
  if (player != data->players_data.end()) player->score = score;
}

void CleanEventData(std::string_view event_id) {
  MetaCacheModule& cache = *MetaCacheModule::Instance();
  // An unknown id is left alone; otherwise Put would add an empty record for it.
  if (!cache.Find(event_id)) return;
  cache.Put(SocialEventData{.id = std::string(event_id), .last_update = Now(), .bots_version = kBotsVersion});
}

void TestUpdateEvent(std::string_view event_id, std::int64_t last_connexion, std::int64_t end_date) {
  SocialEventData* data = MetaCacheModule::Instance()->Find(event_id);
  if (!data) return;
  data->end_date = end_date;
  for (SocialEventPlayersData& player : data->players_data) {
    player.last_connexion = last_connexion;
    player.end_date = end_date;
  }
}

SocialEventPlayersData GetMainPlayerData() {
  return SocialEventPlayersData{.id = std::string(SocialEventPlayersData::kPlayerId),
                                .nickname = std::string(kPlayerNickname)};
}

SocialEventPlayersData GenerateRandomFakePlayer() {
  SocialEventPlayersData bot;
  bot.nickname = BotNames::GetRandomName(Random::Instance());
  // The result has 16 characters and starts with "F", so it can never equal kPlayerId and make
  // IsLocalPlayer take an opponent for the player.
  bot.id = "F" + RandomString(kBotIdMiddleLength) + "K";
  return bot;
}

std::string RandomString(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    // The valid indices are 0 to 35, so this relies on Range leaving out its upper bound.
    text += kIdCharacters[static_cast<std::size_t>(Random::Instance().Range(0, int(kIdCharacters.size())))];
  }
  return text;
}

void SortPlayers(std::vector<SocialEventPlayersData>& players, bool keep_order) {
  if (keep_order) {
    std::ranges::stable_sort(players, {}, &SocialEventPlayersData::order);
    return;
  }
  // Opponents with equal scores keep their previous order, as the sort is stable. A player on 5
  // among opponents on 7, 5 and 5 comes second.
  std::ranges::stable_sort(players, [](const SocialEventPlayersData& a, const SocialEventPlayersData& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.IsLocalPlayer() && !b.IsLocalPlayer();
  });
}

}  // namespace SocialEventManager

}  // namespace brim
