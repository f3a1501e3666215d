// What a player can be given: the kinds of power-up and of reward, and the offer that continues a lost level.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace brim {

enum class EPowerUp { Shuffle, Magnet, Hammer, Cannon };
inline constexpr std::array<std::string_view, 4> kPowerUpNames{"Shuffle", "Magnet", "Hammer", "Cannon"};

enum class RewardType { Coins, UnlimitedLives, Heart, Shuffle, Cannon, Hammer, Magnet };
inline constexpr std::array<std::string_view, 7> kRewardTypeNames{"Coins",  "UnlimitedLives", "Heart", "Shuffle",
                                                                  "Cannon", "Hammer",         "Magnet"};

struct RewardInfos {
  RewardType reward_type = RewardType::Coins;
  // Coins, minutes of unlimited lives, lives or power-ups.
  int reward_amount = 0;

  bool operator==(const RewardInfos&) const = default;
};

// One keep-playing offer.
struct ReviveParameter {
  int price = 0;
  int moves = 0;
  int lines_cleared = 0;
  std::vector<EPowerUp> powerups;

  bool operator==(const ReviveParameter&) const = default;
};

// Empty for a number that names no kind.
std::string_view ToString(EPowerUp type);
std::string_view ToString(RewardType type);

// The two enumerations share their names, not their numbers.
std::optional<EPowerUp> ToPowerUp(RewardType type);
RewardType ToRewardType(EPowerUp type);

}  // namespace brim
