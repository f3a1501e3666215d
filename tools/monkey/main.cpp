// brimtower_monkey: plays the game at random from a seed and stops at the first fault (see monkey.h), or starts it on
// damaged files (see damaged_start.h). scripts/monkey runs many seeds at once.
#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/desktop/folders.h"
#include "tools/driver/temporary_folder.h"
#include "tools/monkey/damaged_start.h"
#include "tools/monkey/monkey.h"
#include "tools/monkey/way_back.h"

namespace brim {
namespace {

// Counted for each starting player, not shared out among them.
constexpr int kDefaultActions = 200;

// What the command line asks for. The defaults play all three starting players from seed 1. When
// damaged_starts is above 0, main plays no random game and leaves actions, players, strict and
// shot unused.
struct Options {
  std::uint64_t seed = 1;
  int actions = kDefaultActions;
  std::vector<StartingPlayer> players{StartingPlayer::New, StartingPlayer::Middle, StartingPlayer::Late};
  bool verbose = false;
  // Errors in the game's log fail the run too.
  bool strict = false;
  // Instead of playing: this many starts on a damaged file or remote record, each checked for a way to a level.
  int damaged_starts = 0;
  // Where to save a picture of the screen when a run fails.
  std::string shot;
};

// Also the message of the exception for wrong arguments, so it goes to the error stream then, and
// to standard output for --help.
constexpr std::string_view kUsage =
    "usage: brimtower_monkey [--seed N] [--actions N] [--player new|middle|late] [--shot FILE.png]\n"
    "                        [--damaged-starts N]\n"
    "                        [--strict] [--verbose]\n"
    "Plays the game at random from each starting player in turn (all three unless one is named) and fails on a crash,\n"
    "a negative balance or a dead end, and with --strict on an error in the game's log too. The same seed plays the\n"
    "same game. --damaged-starts N starts the game N times instead, each on one damaged file or remote record, and\n"
    "fails unless it reaches a level.\n";

// The whole text must be one unsigned decimal number. For "12x" the reading stops before the x, so
// end is not the end of the text and this throws. An empty text, a minus sign or a number too big
// for 64 bits throws as well.
std::uint64_t Number(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("not a number: " + std::string(text));
  return number;
}

Options Parse(const std::vector<std::string_view>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Flags without a value are handled first, because past this point an argument needs another
    // one after it.
    if (argument == "--verbose" || argument == "--strict") {
      (argument == "--verbose" ? options.verbose : options.strict) = true;
      continue;
    }
    if (i + 1 == arguments.size()) throw std::invalid_argument(std::string(kUsage));
    // Steps onto the value, so that the loop's own increment then lands on the next option.
    const std::string_view value = arguments[++i];
    if (argument == "--seed") {
      options.seed = Number(value);
    } else if (argument == "--shot") {
      options.shot = value;
    } else if (argument == "--damaged-starts") {
      options.damaged_starts = static_cast<int>(Number(value));
    } else if (argument == "--actions") {
      options.actions = static_cast<int>(Number(value));
    } else if (argument == "--player") {
      const auto found =
          std::ranges::find_if(options.players, [&](StartingPlayer player) { return NameOf(player) == value; });
      if (found == options.players.end()) throw std::invalid_argument(std::string(kUsage));
      options.players = {*found};
    } else {
      throw std::invalid_argument(std::string(kUsage));
    }
  }
  return options;
}

// Answers whether the run went without a fault.
bool Run(const Options& options, StartingPlayer player) {
  // Declared before log, so that it outlives the callback that adds to it.
  std::vector<std::string> errors;
  const LogCapture log([&](LogLevel level, std::string_view line) {
    // Asked while the line is being logged, because IsExpected may look at the shop and the race
    // as they are at that moment.
    if (level == LogLevel::Error && !IsExpected(line)) errors.emplace_back(line);
    if (options.verbose) std::cerr << line << '\n';
  });
  const std::string run = fmt::format("seed {}, {} player, {} actions", options.seed, NameOf(player), options.actions);
  std::string summary;
  try {
    // Declared before the driver that works in it, so it is destroyed after the driver. A folder
    // for each run keeps one player's save away from the next.
    const TemporaryFolder folder;
    Driver driver(FindAssetsFolder(), folder.path());
    Monkey monkey(driver, options.seed, player);
    try {
      monkey.Play(options.actions);
    } catch (const MonkeyFault&) {
      // The picture has to be taken here, because the driver is destroyed once the exception
      // leaves the outer block. A fault can also come while no game is running, and then there is
      // no screen to save.
      if (!options.shot.empty() && driver.IsRunning()) driver.Screenshot(options.shot);
      throw;
    }
    // Taken before Quit, since Summary needs a running game to tell where the player stands.
    summary = monkey.Summary();
    // Quitting comes before the look at errors, so that what the game logs on its way out counts
    // too.
    driver.Quit();
    if (!errors.empty()) {
      const std::string logged = fmt::format("the game logged errors:\n  {}", fmt::join(errors, "\n  "));
      // Caught just below, so logged errors end the run with the same report as any other fault.
      if (options.strict) throw MonkeyFault(logged);
      std::cerr << fmt::format("{}: {}\n", run, logged);
    }
  } catch (const std::exception& fault) {
    std::cerr << fmt::format("FAILED: {}\n{}\nto see it again: brimtower_monkey --seed {} --actions {} --player {}\n",
                             run, fault.what(), options.seed, options.actions, NameOf(player));
    return false;
  }
  std::cout << fmt::format("passed: {}: {}\n", run, summary);
  return true;
}

// Answers whether every start reached a level.
bool RunDamagedStarts(const Options& options) {
  const LogCapture log([&](LogLevel level, std::string_view line) {
    if (options.verbose || level == LogLevel::Warning) std::cerr << line << '\n';
  });
  // One generator serves all the starts, so each later one depends on the draws before it. To see
  // start 7 again, run the same seed with at least 8 starts, as they are numbered from 0.
  Random random(options.seed);
  bool passed = true;
  for (int start = 0; start < options.damaged_starts; ++start) {
    const Spoiled spoiled = kAllSpoiled[random.Range(0, static_cast<int>(kAllSpoiled.size()))];
    const Damage damage = kAllDamage[random.Range(0, static_cast<int>(kAllDamage.size()))];
    // A rough description, for a failure inside StartDamaged; when that succeeds, its exact answer
    // takes this one's place.
    std::string what = fmt::format("{} by {}", NameOf(spoiled), NameOf(damage));
    try {
      const TemporaryFolder folder;
      Driver driver(FindAssetsFolder(), folder.path());
      what = StartDamaged(driver, spoiled, damage, random);
      if (!FindWayBack(driver, random)) throw MonkeyFault("dead end: no touch leads to a level that can be played");
      driver.Quit();
    } catch (const std::exception& fault) {
      std::cerr << fmt::format("FAILED: seed {}, damaged start {}: {}\n{}\n", options.seed, start, what, fault.what());
      // A failed start does not end the loop, so one run can report several.
      passed = false;
    }
  }
  std::cout << fmt::format("{}: seed {}, {} damaged starts\n", passed ? "passed" : "failed", options.seed,
                           options.damaged_starts);
  return passed;
}

}  // namespace
}  // namespace brim

// The exit code is 0 when everything passed, 1 after a fault and 2 for wrong arguments.
int main(int count, char** values) {
  const std::vector<std::string_view> arguments(values + 1, values + count);
  if (std::ranges::find(arguments, "--help") != arguments.end()) {
    std::cout << brim::kUsage;
    return 0;
  }
  try {
    const brim::Options options = brim::Parse(arguments);
    if (options.damaged_starts > 0) return brim::RunDamagedStarts(options) ? 0 : 1;
    bool passed = true;
    // Run stands on the left of &&, so the remaining players are played even after one has failed.
    for (const brim::StartingPlayer player : options.players) passed = brim::Run(options, player) && passed;
    return passed ? 0 : 1;
  } catch (const std::invalid_argument& wrong) {
    std::cerr << wrong.what();
    return 2;
  }
}
