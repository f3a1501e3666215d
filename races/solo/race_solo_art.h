// The solo race's pictures in data/art/races: one race picture for the week's first window and one for the others.
#pragma once

#include <array>
#include <string_view>

namespace brim {

inline constexpr std::array<std::string_view, 2> kRaceSoloIcons{"races/solo_first", "races/solo_second"};
// What flies into the home button for each point.
inline constexpr std::string_view kRaceSoloPointArt = "races/tube_coin_1";
// The tube's coins take these in turn, one picture to a point.
inline constexpr std::array<std::string_view, 3> kRaceSoloCoinArt{"races/tube_coin_1", "races/tube_coin_2",
                                                                  "races/tube_coin_3"};
inline constexpr std::array<std::string_view, 3> kRaceSoloOnboardingArt{
    "races/onboarding_win", "races/onboarding_climb", "races/onboarding_chest"};

}  // namespace brim
