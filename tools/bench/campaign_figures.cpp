// The campaign played through by touch, five times over in one session, each level won with its stored line: what a
// frame of play costs on the busiest level, the longest frame while a level first opens, and whether the heap grows
// from one pass to the next.
#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <malloc.h>

#include "core/player/player_service.h"
#include "level/game/game_manager.h"
#include "platform/scene/scene.h"
#include "tools/bench/bench_game.h"
#include "tools/bench/figures.h"
#include "tools/bench/frame_clock.h"
#include "tools/solver/playthrough.h"
#include "tools/solver/proofs.h"

namespace brim {
namespace {

constexpr int kPasses = 5;
// The pass after which the heap should hold all it will ever need.
constexpr int kSettledPass = 2;
// What puts a screen between two levels away without buying or watching anything. The first that can be tapped is.
constexpr std::array kWayOn{
    "Next", "TakePlain", "RewardScreen/OK", "WheelOfFortunePanel/Spin", "Claim", "Later", "Continue", "Skip", "Close"};
constexpr double kSecondsBetweenLooks = 0.5;
constexpr double kGiveUpSeconds = 60;

bool IsInPlay() {
  const GameManager* level = GameManager::Instance();
  return Scene::Instance().name() == "Game" && level && level->IsPlaying();
}

void GoOnToTheNextLevel(Driver& driver) {
  for (double waited = 0; !IsInPlay(); waited += kSecondsBetweenLooks) {
    if (waited > kGiveUpSeconds) throw DriverError("no way on to the next level");
    if (driver.CanTap("Play")) {
      driver.Tap("Play");
    } else if (const auto* way = std::ranges::find_if(kWayOn, [&](const char* name) { return driver.CanTap(name); });
               way != kWayOn.end()) {
      driver.Tap(*way);
    }
    driver.RunFor(kSecondsBetweenLooks);
  }
  // The level counts as open before the curtain over it has lifted.
  driver.WaitForScene("Game");
}

std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

struct Worst {
  double milliseconds = 0;
  int level = 0;

  void Take(double figure, int at) {
    if (figure > milliseconds) *this = {figure, at};
  }
};

}  // namespace

void MeasureCampaign() {
  const Proofs proofs = ReadProofs(std::filesystem::path(BRIM_SOURCE_FOLDER) / kProofsFile);
  // A new player, who meets every announcement and hint on the first pass.
  BenchGame game;
  Driver& driver = game.driver();
  driver.Start();
  FrameClock clock(driver);

  Worst busiest, opening;
  std::size_t most_draw_calls = 0;
  int most_draw_calls_level = 0;
  std::size_t settled_heap = 0;
  for (int pass = 1; pass <= kPasses; ++pass) {
    for (int level = 1; level <= static_cast<int>(proofs.size()); ++level) {
      clock.Clear();
      GoOnToTheNextLevel(driver);
      Playthrough play(driver);
      if (pass == 1) opening.Take(clock.Longest(), level);
      clock.Clear();
      play.Play(proofs.at(level).line);
      if (!play.IsWon()) throw DriverError(fmt::format("level {} was not won", level));
      // By the second pass every picture has been made once, so its frames are those of a long session.
      if (pass != kSettledPass) continue;
      busiest.Take(clock.Percentile(99), level);
      if (clock.MostDrawCalls() > most_draw_calls) {
        most_draw_calls = clock.MostDrawCalls();
        most_draw_calls_level = level;
      }
    }
    // Round again from the first level.
    PlayerService::Instance()->SetLevel(0);
    if (pass == kSettledPass) settled_heap = HeapInUse();
  }
  const double growth = (static_cast<double>(HeapInUse()) - static_cast<double>(settled_heap)) / 1024;

  PrintFigure(fmt::format("update plus draw list, 99th percentile, busiest level ({})", busiest.level),
              busiest.milliseconds, goal::kFrame, "ms");
  PrintFigure(fmt::format("draw calls, most in a level ({})", most_draw_calls_level),
              static_cast<double>(most_draw_calls), goal::kDrawCalls, "");
  PrintFigure(fmt::format("longest frame while a level and the pop-ups before it first open ({}), drawing aside",
                          opening.level),
              opening.milliseconds, goal::kOpening, "ms");
  PrintFigure(
      fmt::format("heap growth from pass {} to pass {} through the {} levels", kSettledPass, kPasses, proofs.size()),
      growth, 0, "KiB");
}

}  // namespace brim
