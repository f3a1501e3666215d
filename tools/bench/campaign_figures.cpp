// The campaign played through by touch in one session, each level won with its stored line: what a frame of play costs
// on the busiest level and the longest frame while a level first opens, over two passes; and, in a run of its own over
// five, whether the heap grows from one pass to the next.
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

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

// By the second pass every picture has been made once, so its frames are those of a long session, and the heap
// should hold all it will ever need.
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

// The heap in use, as the allocator counts it.
std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

double Kibibytes(std::size_t bytes) { return static_cast<double>(bytes) / 1024; }

struct Worst {
  double milliseconds = 0;
  int level = 0;

  void Take(double figure, int at) {
    if (figure > milliseconds) *this = {figure, at};
  }
};

// A new player, who meets every announcement and hint on the first pass, with every frame composed and timed.
class Campaign {
 public:
  explicit Campaign(int levels)
      : proofs_(ReadProofs(std::filesystem::path(BRIM_SOURCE_FOLDER) / kProofsFile)),
        levels_(levels > 0 ? std::min(levels, static_cast<int>(proofs_.size())) : static_cast<int>(proofs_.size())) {
    game_.driver().Start();
  }

  int levels() const { return levels_; }
  FrameClock& clock() { return clock_; }

  // Wins each level in turn, then starts again from the first. `opened` hears of each level once it is open, `won`
  // once it is won; each may read the clock, which is cleared before either part.
  void PlayPass(const std::function<void(int)>& opened, const std::function<void(int)>& won) {
    Driver& driver = game_.driver();
    for (int level = 1; level <= levels_; ++level) {
      clock_.Clear();
      GoOnToTheNextLevel(driver);
      Playthrough play(driver);
      opened(level);
      clock_.Clear();
      play.Play(proofs_.at(level).line);
      if (!play.IsWon()) throw DriverError(fmt::format("level {} was not won", level));
      won(level);
    }
    PlayerService::Instance()->SetLevel(0);
  }

 private:
  const Proofs proofs_;
  const int levels_;
  BenchGame game_;
  FrameClock clock_{game_.driver()};
};

void Ignore(int /*level*/) {}

}  // namespace

void MeasureCampaign() {
  Campaign campaign(0);
  FrameClock& clock = campaign.clock();
  Worst busiest, opening;
  std::size_t most_draw_calls = 0;
  int most_draw_calls_level = 0;
  campaign.PlayPass([&](int level) { opening.Take(clock.Longest(), level); }, Ignore);
  campaign.PlayPass(Ignore, [&](int level) {
    busiest.Take(clock.Percentile(99), level);
    if (clock.MostDrawCalls() > most_draw_calls) {
      most_draw_calls = clock.MostDrawCalls();
      most_draw_calls_level = level;
    }
  });

  PrintFigure(fmt::format("update plus draw list, 99th percentile, busiest level ({})", busiest.level),
              busiest.milliseconds, goal::kFrame, "ms");
  PrintFigure(fmt::format("draw calls, most in a level ({})", most_draw_calls_level),
              static_cast<double>(most_draw_calls), goal::kDrawCalls, "");
  PrintFigure(fmt::format("longest frame while a level and the pop-ups before it first open ({}), drawing aside",
                          opening.level),
              opening.milliseconds, goal::kOpening, "ms");
}

void MeasureHeapGrowth(const HeapRun& run) {
  Campaign campaign(run.levels);
  std::size_t settled = 0;
  for (int pass = 1; pass <= run.passes; ++pass) {
    campaign.PlayPass(Ignore, Ignore);
    if (pass == kSettledPass) settled = HeapInUse();
    if (run.each_pass) {
      fmt::print("heap in use after pass {}: {:.1f} KiB\n", pass, Kibibytes(HeapInUse()));
      // A long run shows how it goes even when its output is a file.
      std::fflush(stdout);
    }
  }
  // Fewer passes leave nothing to compare.
  if (run.passes <= kSettledPass) return;
  PrintFigure(fmt::format("heap growth from pass {} to pass {} through the {} levels", kSettledPass, run.passes,
                          campaign.levels()),
              Kibibytes(HeapInUse()) - Kibibytes(settled), 0, "KiB");
}

}  // namespace brim
