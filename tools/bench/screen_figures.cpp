// The shop's page and the solo race's screen: what a frame costs while each is scrolled, its draw calls, and the
// longest frame while it and the pop-ups before it first open.
#include <algorithm>

#include <fmt/format.h>

#include "core/player/player_data.h"
#include "tools/bench/bench_game.h"
#include "tools/bench/figures.h"
#include "tools/bench/frame_clock.h"

namespace brim {
namespace {

// Long enough for a pop-up's entrance and for its art to be made.
constexpr double kOpeningSeconds = 1.5;
// The race opens at this level; the starter pack is offered before it.
constexpr int kRacingLevel = 30;
constexpr int kEarlyLevel = 5;
constexpr int kScrolls = 6;
constexpr float kScrollNotches = 3;
constexpr double kSecondsBetweenScrolls = 0.4;

struct Opening {
  std::string name;
  double milliseconds = 0;
};

// Taps the widget and answers the longest frame until what it opened has come to rest.
double Open(Driver& driver, FrameClock& clock, std::string_view widget) {
  clock.Clear();
  driver.Tap(widget);
  driver.RunFor(kOpeningSeconds);
  return clock.Longest();
}

// Turns the wheel down and up again over the middle of the screen, and prints what its frames cost.
void MeasureScrolling(Driver& driver, FrameClock& clock, std::string_view screen) {
  clock.Clear();
  for (int scroll = 0; scroll < kScrolls; ++scroll) {
    driver.TurnWheel({0, 0}, scroll < kScrolls / 2 ? -kScrollNotches : kScrollNotches);
    driver.RunFor(kSecondsBetweenScrolls);
  }
  PrintFigure(fmt::format("update plus draw list, 99th percentile, {}", screen), clock.Percentile(99), goal::kFrame,
              "ms");
  PrintFigure(fmt::format("draw calls, {}", screen), static_cast<double>(clock.MostDrawCalls()), goal::kDrawCalls, "");
}

Driver& StartAtLevel(BenchGame& game, int level) {
  PlayerData player;
  player.level = level;
  player.currency = kPlentyOfCoins;
  game.driver().PrepareSave(player);
  return game.driver();
}

}  // namespace

void MeasureScreens() {
  std::vector<Opening> openings;
  {
    BenchGame game;
    Driver& driver = StartAtLevel(game, kEarlyLevel);
    FrameClock clock(driver);
    driver.WaitForScene("Menu");
    openings.push_back({"the settings", (driver.Tap("StarterPackOffer/Close"), Open(driver, clock, "Settings"))});
    driver.Tap("Close");
    openings.push_back({"the shop's page", Open(driver, clock, "ShopTab")});
    MeasureScrolling(driver, clock, "the shop's page");
  }
  {
    BenchGame game;
    Driver& driver = StartAtLevel(game, kRacingLevel);
    FrameClock clock(driver);
    driver.WaitForScene("Menu");
    openings.push_back({"the solo race's screen", Open(driver, clock, "RaceSoloOnboarding/GotIt")});
    MeasureScrolling(driver, clock, "the solo race's screen");
  }
  const auto longest = std::ranges::max_element(openings, {}, &Opening::milliseconds);
  PrintFigure(fmt::format("longest frame while a pop-up first opens ({}), drawing aside", longest->name),
              longest->milliseconds, goal::kOpening, "ms");
}

}  // namespace brim
