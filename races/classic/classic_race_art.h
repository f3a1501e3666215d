// The classic race's pictures in data/art/races.
#pragma once

#include <array>
#include <string_view>

namespace brim {

inline constexpr std::string_view kClassicRaceIcon = "races/classic_race";
// What flies into the home button for each level won.
inline constexpr std::string_view kClassicRacePointArt = "races/classic_flag";
inline constexpr std::string_view kClassicRacePlayerRacer = "races/classic_racer_player";
inline constexpr std::string_view kClassicRaceOpponentRacer = "races/classic_racer_opponent";
inline constexpr std::string_view kClassicRaceFinishLine = "races/classic_finish";
// Gold, silver and bronze: the medals of the first three places and the prizes that they win.
inline constexpr std::array<std::string_view, 3> kClassicRaceMedals{"races/classic_medal_1", "races/classic_medal_2",
                                                                    "races/classic_medal_3"};
inline constexpr std::array<std::string_view, 3> kClassicRacePrizes{"races/classic_prize_1", "races/classic_prize_2",
                                                                    "races/classic_prize_3"};
// How the race goes, one picture a step.
inline constexpr std::array<std::string_view, 5> kClassicRaceInfoArt{
    "races/classic_info_join", "races/classic_info_win", "races/classic_info_rivals", "races/classic_info_podium",
    "races/classic_info_prize"};

}  // namespace brim
