/*
 * Prints figures as aligned columns on standard output and error lines on standard error, so
 * redirecting one leaves the other apart.
 */
#include "tools/bench/figures.h"

#include <cstdio>

#include <fmt/format.h>

namespace brim {
namespace {

constexpr int kMeasureWidth = 72;

}  // namespace

void PrintErrorsOnly(LogLevel level, std::string_view line) {
  if (level == LogLevel::Error) fmt::print(stderr, "{}\n", line);
}

void PrintFigureHeading() { fmt::print("{:<{}} {:>10} {:>10}\n", "measure", kMeasureWidth, "figure", "goal"); }

void PrintFigure(std::string_view measure, double figure, double goal, std::string_view unit, Goal kind) {
  const bool met = kind == Goal::AtMost ? figure <= goal : figure >= goal;
  const std::string goal_text = fmt::format("{}{:g}", kind == Goal::AtMost ? "<= " : ">= ", goal);
  // The verdict uses the unrounded figure, while the column shows three significant digits: 1.001
  // against at most 1 prints as 1 and still says over.
  fmt::print("{:<{}} {:>10.3g} {:>10} {:<6}{}\n", measure, kMeasureWidth, figure, goal_text, unit,
             met                    ? ""
             : kind == Goal::AtMost ? " over"
                                    : " under");
  std::fflush(stdout);
}

}  // namespace brim
