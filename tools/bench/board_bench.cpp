// What a frame costs on a crowded board. The budgets: 1 ms at the 99th percentile for update and draw list, 40 draw
// calls, no allocation at rest, and 200 times real time without drawing.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>

#include <benchmark/benchmark.h>

#include "core/levels/level_service.h"
#include "platform/base/log.h"
#include "platform/draw/composer.h"
#include "tools/bench/figures.h"
#include "tools/driver/driver.h"
#include "tools/driver/level_player.h"

namespace {
std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace brim {
namespace {

// Six by seven, with 300 coins. A throw into the one free cell sets off a long chain.
constexpr const char* kCrowdedLevel = R"({
  "LevelGoalData": {"11": 10}, "HolderRandomItemIds": [0], "HolderMinSegmentCount": 4, "HolderMaxSegmentCount": 4,
  "Board": ["4x4,5x4  5x4,6x4  4x4,5x4  5x4,6x4  4x4,5x4  5x4,6x4",
            "5x4,3x4  3x4,4x4  5x4,3x4  3x4,4x4  5x4,3x4  3x4,4x4",
            "3x4,4x4  4x3,2x4  3x3,4x4  4x3,2x4  3x3,4x4  4x3,2x4",
            "2x3,3x4  3x3,1x4  2x3,3x4  3x3,1x4  2x3,3x4  3x3,1x4",
            "1x3,2x4  2x3,0x4  1x3,2x4  2x3,0x4  1x3,2x4  2x3,0x4",
            "2x3,0x4  0x3,2x4  2x3,1x4  0x3,2x4  2x3,1x4  0x3,2x4",
            "0x3,1x4  1x3,0x4  .        1x3,0x4  0x3,2x4  2x3,1x4"]})";
constexpr int kFreeColumn = 2;

class CrowdedBoard {
 public:
  CrowdedBoard() : driver_(BRIM_ASSETS_FOLDER, DataFolder()), player_([this] { Step(); }) {
    driver_.SetWindow({1080, 1920});
    driver_.options().level_text = kCrowdedLevel;
    driver_.Start();
    // Fills the pools and the atlas, as a level's first moves do.
    for (Throw(); !LevelPlayer::IsSettled(); Compose()) Step();
  }
  ~CrowdedBoard() {
    driver_.Kill();
    std::filesystem::remove_all(DataFolder());
  }

  void Reset() {
    LevelService::Instance()->Retry();
    driver_.RunFor(3);
    Compose();
  }
  void Throw() {
    Reset();
    player_.Throw(kFreeColumn);
  }
  static void Step() { Engine::Instance().Step(Driver::kFrameSeconds); }
  // Answers the number of draw calls.
  static std::size_t Compose() {
    Composer::Instance().Compose();
    return Composer::Instance().list().batches().size();
  }

 private:
  static std::filesystem::path DataFolder() { return std::filesystem::path(BRIM_BUILD_FOLDER) / "bench_data"; }

  LogCapture errors_only_{&PrintErrorsOnly};
  Driver driver_;
  LevelPlayer player_;
};

// Processor time, so that a busy machine does not count.
double Milliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void MergeChainDrawn(benchmark::State& state) {
  CrowdedBoard board;
  std::vector<double> frames;
  std::size_t draw_calls = 0;
  for (auto _ : state) {
    for (board.Throw(); !LevelPlayer::IsSettled();) {
      const double start = Milliseconds();
      CrowdedBoard::Step();
      draw_calls = std::max(draw_calls, CrowdedBoard::Compose());
      frames.push_back(Milliseconds() - start);
    }
  }
  std::ranges::sort(frames);
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["most_draw_calls"] = static_cast<double>(draw_calls);
}
BENCHMARK(MergeChainDrawn)->Unit(benchmark::kMillisecond)->Iterations(5);

void MergeChainUndrawn(benchmark::State& state) {
  CrowdedBoard board;
  double game_seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    board.Throw();
    state.ResumeTiming();
    for (; !LevelPlayer::IsSettled(); game_seconds += Driver::kFrameSeconds) CrowdedBoard::Step();
  }
  state.counters["game_seconds"] = benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(MergeChainUndrawn)->Unit(benchmark::kMillisecond);

void RestingFrame(benchmark::State& state) {
  CrowdedBoard board;
  board.Reset();
  board.Reset();
  std::size_t made = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    CrowdedBoard::Step();
    CrowdedBoard::Compose();
    made += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(RestingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brim

BENCHMARK_MAIN();
