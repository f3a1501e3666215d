// The command line, and the window that the game runs in.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>

#include <fmt/core.h>

#include "app/game.h"
#include "platform/desktop/desktop_config.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/game_window.h"

namespace {

constexpr int kBadUsage = 2;
constexpr std::string_view kHelp = R"(Usage: brimtower [--data-dir DIR] [--help] [--version]

Throw stacks of coins into lanes, merge them and collect tens.

  --data-dir DIR  keep saved games in DIR instead of the user's data folder
  --help          show this text
  --version       show the version
)";

// A missing data/ folder is reported before any window opens, and a missing display before the sound card is tried.
void Play(const std::filesystem::path& data_folder) {
  const std::filesystem::path assets_folder = brim::FindAssetsFolder();
  brim::GameWindow window("Brimtower");
  brim::Game game(
      brim::DesktopConfig(assets_folder, data_folder.empty() ? brim::UserDataFolder("brimtower") : data_folder));
  window.Run(game.engine());
}

int Fail(int status, std::string_view reason) {
  fmt::print(stderr, "brimtower: {}\n", reason);
  return status;
}

}  // namespace

int main(int count, char** arguments) {
  std::filesystem::path data_folder;
  for (int index = 1; index < count; ++index) {
    const std::string_view argument = arguments[index];
    if (argument == "--help" || argument == "--version") {
      fmt::print("{}", argument == "--help" ? kHelp : "Brimtower " BRIM_VERSION "\n");
      return EXIT_SUCCESS;
    }
    if (argument != "--data-dir") return Fail(kBadUsage, fmt::format("unknown option {}; try --help", argument));
    if (++index == count || !*arguments[index]) return Fail(kBadUsage, "--data-dir needs a folder");
    data_folder = arguments[index];
  }

  try {
    Play(data_folder);
  } catch (const std::exception& failure) {
    return Fail(EXIT_FAILURE, failure.what());
  }
  return EXIT_SUCCESS;
}
