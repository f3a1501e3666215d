// The measures that a release must meet, each printed on one line beside its goal. They are figures to read, not tests:
// a busy machine makes times longer, so a figure over its goal says "over" and the program still succeeds.
#pragma once

#include <string_view>

namespace brim {

enum class Goal {
  // The figure must stay at or under the goal.
  AtMost,
  // The figure must reach the goal.
  AtLeast,
};

void PrintFigureHeading();
void PrintFigure(std::string_view measure, double figure, double goal, std::string_view unit, Goal kind = Goal::AtMost);

}  // namespace brim
