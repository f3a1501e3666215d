#include "races/opponents/opponent_groups.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/base/random.h"

namespace brim {
namespace {

constexpr std::array<std::string_view, 5> kGroupNames{"Brass Band", "Coin Keepers", "Stack Attack", "Lane Rangers",
                                                      "Pile Pals"};
constexpr std::array<std::string_view, 3> kGroupDescriptions{"", "We merge, we win.", ""};

}  // namespace

namespace GroupDBEntryNames {

std::string GetRandomName(Random& random) {
  return std::string(kGroupNames[static_cast<std::size_t>(random.Range(0, int(kGroupNames.size())))]);
}

std::string GetRandomDescription(Random& random) {
  return std::string(kGroupDescriptions[static_cast<std::size_t>(random.Range(0, int(kGroupDescriptions.size())))]);
}

std::string GroupName(int index) {
  return std::string(kGroupNames[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))]);
}

int Count() { return static_cast<int>(kGroupNames.size()); }

}  // namespace GroupDBEntryNames

}  // namespace brim
