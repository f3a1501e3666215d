// brimtower_figures: the figures that need no window. scripts/bench prints them with those that do.
#include <exception>

#include <fmt/core.h>

#include "tools/bench/bench_game.h"
#include "tools/bench/figures.h"

int main() {
  try {
    brim::PrintFigureHeading();
    brim::MeasureScreens();
    brim::MeasureCampaign();
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
