// The records of the social-event store: one event with the local player and the simulated opponents. Every date is
// kept packed, as DateTime::ToBinary makes it, so that a cleaned event's zero end reads as the minimum date.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/rewards.h"
#include "platform/storage/json.h"

namespace brim {

// One participant. The local player is the one with the id "Player".
struct SocialEventPlayersData {
  static constexpr std::string_view kPlayerId = "Player";

  std::string id;
  std::string nickname;
  int score = 0;
  // The opponent's archetype; 0 for the player.
  int bot_difficulty = 0;
  std::int64_t end_date = 0;
  // The last read that advanced this participant: an absent opponent's games count from here.
  std::int64_t last_connexion = 0;
  // 1 for the player, then 2, 3, ... in the order the opponents were made.
  int order = 0;
  int point_variance = 0;

  bool IsLocalPlayer() const { return id == kPlayerId; }
  // {id: "F...K", Nickname: "Mossy", Score: 3, BotDifficulty: 1, PointVariance: 0}
  std::string ToString() const;

  static SocialEventPlayersData Read(const JsonReader& json);
  Json Write() const;
};

struct SocialEventData {
  std::string id;
  std::int64_t end_date = 0;
  std::int64_t last_update = 0;
  int seed = 0;
  std::int64_t start_date = 0;
  int level_for_bots = 0;
  std::vector<SocialEventPlayersData> players_data;
  int bots_version = 1;

  // Null where the store expects an object: such a record is none, and the caller skips it.
  static SocialEventData Read(const JsonReader& json);
  Json Write() const;
};

// Rank rewards in the shapes an online back end sends them: a band of ranks with its rewards, in two spellings, and a
// date in its packed form. The local store fills none of them.
struct SocialEventReward {
  int min = 0;
  int max = 0;
  std::vector<RewardInfos> rewards_list;
};

struct SocialEventRewardSettingsList {
  int rank_min = 0;
  int rank_max = 0;
  std::vector<RewardInfos> rewards_list;
};

struct JsonDate {
  std::int64_t binary = 0;
};

}  // namespace brim
