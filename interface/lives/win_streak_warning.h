// What a player in the solo race is told before giving a level up.
#pragma once

#include <string_view>

namespace brim {

inline constexpr std::string_view kWinStreakWarningText = "You will lose your win streak!";

}  // namespace brim
