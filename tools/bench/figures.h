// The measures that a release must meet, each printed on one line beside its goal. They are figures to read, not tests:
// a busy machine makes times longer, so a figure over its goal says "over" and the program still succeeds.
#pragma once

#include <string_view>

#include "platform/base/log.h"

namespace brim {

// The goals, in the units that the figures print.
namespace goal {
// Update plus draw list, in milliseconds on the wall clock, at the 99th percentile.
inline constexpr double kFrame = 1;
inline constexpr double kDrawCalls = 40;
// The longest frame while something first opens, drawing aside.
inline constexpr double kOpening = 16;
inline constexpr double kStartSeconds = 0.5;
// Without a window, from the launch to the menu in view, every reward owed paid on the way.
inline constexpr double kOwedStartSeconds = 1;
// With software drawing.
inline constexpr double kFramesASecond = 30;
// Percent of one core.
inline constexpr double kRestingShare = 3;
// A screen where something small goes on moving draws only that.
inline constexpr double kTutorialHandShare = 100;
inline constexpr double kCountdownShare = 2;
inline constexpr double kPeakMebibytes = 180;
}  // namespace goal

enum class Goal {
  // The figure must stay at or under the goal.
  AtMost,
  // The figure must reach the goal.
  AtLeast,
};

// The coins that a measured player starts with: enough that no measure stops at a price.
inline constexpr int kPlentyOfCoins = 5000;

// For a LogCapture: the game's errors reach the terminal and nothing else does, so that the figures stand out.
void PrintErrorsOnly(LogLevel level, std::string_view line);

void PrintFigureHeading();
void PrintFigure(std::string_view measure, double figure, double goal, std::string_view unit, Goal kind = Goal::AtMost);

}  // namespace brim
