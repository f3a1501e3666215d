// The command line, and the window that the game runs in.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "app/game.h"
#include "platform/desktop/desktop_config.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/game_log.h"
#include "platform/desktop/game_window.h"

namespace {

// Tells a mistake on the command line from a failure of the game, which ends in EXIT_FAILURE.
constexpr int kBadUsage = 2;
constexpr std::string_view kHelp = R"(Usage: brimtower [--data-dir DIR] [--verbose] [--help] [--version]

Throw stacks of coins into lanes, merge them and collect tens.

  --data-dir DIR  keep saved games and the log in DIR instead of the user's
                  data folder, ~/.local/share/brimtower/
  --verbose       print the whole log on standard error, not only its
                  warnings and errors
  --help          show this text
  --version       show the version

The log is written to brimtower.log in the data folder; the previous run's is
kept as brimtower.log.1. One copy of the game at a time runs with a data
folder.
)";
// The help text spells this name out as well, so change both together.
constexpr const char* kLogFile = "brimtower.log";

// Missing game data is reported before any window opens, and a missing display before the sound card is tried. A
// second copy on the same folder stops before it touches the folder's files, the log among them.
void Play(std::filesystem::path data_folder, bool verbose) {
  const std::filesystem::path assets_folder = brim::FindAssetsFolder();
  // An empty path means that no --data-dir was given.
  if (data_folder.empty()) data_folder = brim::UserDataFolder("brimtower");
  std::filesystem::create_directories(data_folder);
  // Declared before the log, the window and the game, so it is destroyed after them and the folder
  // stays locked until they have closed.
  const brim::FolderLock lock(data_folder);
  if (!lock.IsHeld()) {
    throw std::runtime_error(fmt::format("the game is already running with the folder {}", data_folder.string()));
  }
  brim::GameLog log(data_folder / kLogFile, verbose);
  // Optionals let both be made inside the try block and outlive it. The game is declared second,
  // so it goes before its window.
  std::optional<brim::GameWindow> window;
  std::optional<brim::Game> game;
  try {
    window.emplace("Brimtower");
    window->SetIcon(assets_folder / "art" / "icons" / "game.svg");
    game.emplace(brim::DesktopConfig(assets_folder, data_folder));
  } catch (const std::exception& failure) {
    // Leaves the reason in the log too, then passes the failure on to main, which prints it and
    // picks the exit status.
    log.RecordFailedStart(failure.what());
    throw;
  }
  window->Run(game->engine());
}

int Fail(int status, std::string_view reason) {
  fmt::print(stderr, "brimtower: {}\n", reason);
  return status;
}

}  // namespace

// Options are read from left to right, and the first that ends the run wins: "--help --bogus"
// prints the help and succeeds, while "--bogus --help" fails with status 2. If --data-dir is
// repeated, the last one counts.
int main(int count, char** arguments) {
  std::filesystem::path data_folder;
  bool verbose = false;
  for (int index = 1; index < count; ++index) {
    const std::string_view argument = arguments[index];
    if (argument == "--help" || argument == "--version") {
      // The version joins its neighbours as adjacent literals, so BRIM_VERSION must be a quoted
      // string.
      fmt::print("{}", argument == "--help" ? kHelp : "Brimtower " BRIM_VERSION "\n");
      return EXIT_SUCCESS;
    }
    if (argument == "--verbose") {
      verbose = true;
      continue;
    }
    if (argument != "--data-dir") return Fail(kBadUsage, fmt::format("unknown option {}; try --help", argument));
    // Steps on to the folder and checks the count before reading it. An empty argument is refused
    // here, because Play would take it for no folder at all and use the default one.
    if (++index == count || !*arguments[index]) return Fail(kBadUsage, "--data-dir needs a folder");
    data_folder = arguments[index];
  }

  try {
    Play(data_folder, verbose);
  } catch (const std::exception& failure) {
    return Fail(EXIT_FAILURE, failure.what());
  }
  return EXIT_SUCCESS;
}
