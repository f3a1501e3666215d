// brimtower_figures: the figures that need no window. scripts/bench prints them with those that do.
//
// usage: brimtower_figures
//        brimtower_figures --heap [LEVELS PASSES]
//        brimtower_figures --owed ENTRIES
// The first prints the frame figures and the start's with many rewards owed. The second plays the campaign five times
// and prints how much the heap grew from the second pass to the last; given LEVELS and PASSES, it plays only the first
// LEVELS levels, PASSES times, and also prints the heap in use after each pass: a shorter run for finding what the heap
// keeps. The third times only the start that finds ENTRIES rewards owed.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/core.h>
#include <unistd.h>

#include "tools/bench/bench_game.h"
#include "tools/bench/figures.h"

namespace {

// glibc keeps a few freed blocks of each size for the thread that freed them and counts them as in use. That cache
// fills slowly over a session, which would read as growth that is the allocator's, not the game's.
constexpr std::string_view kThreadCacheOff = "glibc.malloc.tcache_count=0";

// Starts this program again with the thread cache off, unless it is off already.
void TurnThreadCacheOff(char** argv) {
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  const std::string_view set = tunables ? tunables : "";
  if (set.find(kThreadCacheOff) != std::string_view::npos) return;
  const std::string wanted = set.empty() ? std::string(kThreadCacheOff) : fmt::format("{}:{}", set, kThreadCacheOff);
  setenv("GLIBC_TUNABLES", wanted.c_str(), 1);
  execv("/proc/self/exe", argv);
  throw std::system_error(errno, std::generic_category(), "could not start again with the thread cache off");
}

int ReadCount(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count < 1) {
    throw std::invalid_argument(fmt::format("not a count: {}", text));
  }
  return count;
}

// A start that finds this many rewards owed stands for a player who lost many runs to a kill.
constexpr int kManyOwedEntries = 10000;

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    const std::string_view option = arguments.empty() ? "" : arguments[0];
    const bool heap = option == "--heap";
    const bool owed = option == "--owed" && arguments.size() == 2;
    if (!arguments.empty() && !owed && !(heap && (arguments.size() == 1 || arguments.size() == 3))) {
      fmt::print(stderr, "usage: brimtower_figures [--heap [LEVELS PASSES] | --owed ENTRIES]\n");
      return 2;
    }
    if (owed) {
      brim::PrintFigureHeading();
      brim::MeasureOwedStart(ReadCount(arguments[1]));
    } else if (!heap) {
      brim::PrintFigureHeading();
      brim::MeasureScreens();
      brim::MeasureCampaign();
      brim::MeasureOwedStart(kManyOwedEntries);
    } else if (arguments.size() == 1) {
      TurnThreadCacheOff(argv);
      brim::MeasureHeapGrowth({});
    } else {
      const brim::HeapRun run{.levels = ReadCount(arguments[1]), .passes = ReadCount(arguments[2]), .each_pass = true};
      TurnThreadCacheOff(argv);
      brim::MeasureHeapGrowth(run);
    }
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
