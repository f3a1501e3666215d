/*
 * Converts power-ups and rewards to names and to each other, the header's name arrays being the
 * only link.
 */
#include "core/player/rewards.h"

#include <algorithm>
#include <span>

namespace brim {
namespace {

std::string_view NameAt(std::span<const std::string_view> names, std::size_t index) {
  return index < names.size() ? names[index] : std::string_view();
}

}  // namespace

std::string_view ToString(EPowerUp type) { return NameAt(kPowerUpNames, static_cast<std::size_t>(type)); }
std::string_view ToString(RewardType type) { return NameAt(kRewardTypeNames, static_cast<std::size_t>(type)); }

std::optional<EPowerUp> ToPowerUp(RewardType type) {
  // Cannon is 4 as a reward but 3 as a power-up; Coins matches no power-up and gives none.
  const auto name = std::ranges::find(kPowerUpNames, ToString(type));
  if (name == kPowerUpNames.end()) return std::nullopt;
  return static_cast<EPowerUp>(name - kPowerUpNames.begin());
}

RewardType ToRewardType(EPowerUp type) {
  // Each power-up's name must also stand in kRewardTypeNames.
  return static_cast<RewardType>(std::ranges::find(kRewardTypeNames, ToString(type)) - kRewardTypeNames.begin());
}

}  // namespace brim
