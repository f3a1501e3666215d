// The record of one reward that the player has received, whoever gave it. It is all that the reward screens know.
#pragma once

#include <string>

#include "platform/draw/sprite.h"

namespace brim {

// A power-up's item id is its name.
struct RewardItemIds {
  static constexpr const char* COIN = "coin";
  static constexpr const char* LIVES = "lives";
  static constexpr const char* LIVES_INFINITE = "lives_infinite";
};

struct RewardItemTypeIds {
  static constexpr const char* COINS = "COINS";
  static constexpr const char* GEMS = "GEMS";
  static constexpr const char* BOOSTER = "BOOSTER";
  static constexpr const char* LIVES = "LIVES";
};

struct GrantedRewardData {
  std::string item_id;
  std::string item_type_id;
  Sprite sprite;
  // Minutes, for unlimited lives.
  int amount = 0;
  // The amount as it is shown.
  std::string text;

  bool operator==(const GrantedRewardData&) const = default;
};

// "x250".
std::string ReadableCount(int amount);
// "x45min", "x2h", "x1h30min". Days count as hours.
std::string ReadableDuration(int minutes);

}  // namespace brim
