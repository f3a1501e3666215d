/*
 * Formats reward amounts as short labels, either a plain count or minutes split into hours and a
 * rest.
 */
#include "shop/rewards/granted_reward_data.h"

#include <fmt/format.h>

namespace brim {

std::string ReadableCount(int amount) { return fmt::format("x{0}", amount); }

std::string ReadableDuration(int minutes) {
  constexpr int kMinutesPerHour = 60;
  if (minutes < kMinutesPerHour) return fmt::format("x{0}min", minutes);
  const int hours = minutes / kMinutesPerHour;
  const int rest = minutes % kMinutesPerHour;
  // 1500 minutes leave no rest and read "x25h"; 61 read "x1h1min".
  return rest == 0 ? fmt::format("x{0}h", hours) : fmt::format("x{0}h{1}min", hours, rest);
}

}  // namespace brim
