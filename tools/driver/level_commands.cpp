/*
 * Opens levels and plays them through a LevelPlayer, which knows where lanes, stacks and cells are
 * while the driver runs the frames. Each command builds its own player, so whatever lasts from one
 * command to the next, such as a held stack, lives in the game and its pointer.
 */
#include "tools/driver/level_commands.h"

#include <fstream>
#include <ostream>

#include <fmt/format.h>

#include "platform/draw/screen.h"
#include "tools/driver/level_player.h"
#include "tools/driver/level_report.h"

namespace brim {
namespace {

// Bounds columns and cell coordinates on both sides of 0, as a board may have negative ones. It is
// a limit on the script's input, not the board's size.
constexpr int kFarthestCoordinate = 1000;
constexpr int kMostColumns = 16;

LevelPlayer PlayerOf(const Call& call) {
  call.driver.game();
  // Captures the driver by reference, so it must outlive the player.
  return LevelPlayer([&driver = call.driver] { driver.Step(); });
}

int Coordinate(const Call& call, std::size_t index) {
  return call.Int(index, -kFarthestCoordinate, kFarthestCoordinate);
}

void Throw(const Call& call) {
  if (!PlayerOf(call).Throw(Coordinate(call, 0))) throw DriverError("the stack was not thrown:\n" + DescribeLevel());
}

// In canvas units, as widgets are, for steering a real window.
void PrintSpots(const Call& call) {
  call.driver.game();
  const auto print = [&](std::string_view name, Vec2 screen_point) {
    const Vec2 point = Screen::Instance().ScreenToCanvas(screen_point);
    call.out << fmt::format("{} at {} {}\n", name, RoundToInt(point.x), RoundToInt(point.y));
  };
  print("holder", LevelPlayer::HolderPoint());
  print("next", LevelPlayer::NextStackPoint());
  for (int column = 0; column < kMostColumns; ++column) {
    // LanePoint throws for a column without a cell. It is evaluated before print runs, so such a
    // column leaves no line and the loop goes on to the next.
    try {
      print(fmt::format("lane{}", column), LevelPlayer::LanePoint(column));
    } catch (const std::runtime_error&) {
      // The board has no cell in that column.
    }
  }
}

void PrintBoard(const Call& call) {
  call.driver.game();
  call.out << DescribeLevel();
}

}  // namespace

void OpenLevelFile(Driver& driver, const std::filesystem::path& file) {
  std::ifstream stream(file);
  // Tested before the running game is ended, so a mistyped name leaves that game as it was.
  if (!stream) throw DriverError("cannot read " + file.string());
  // The game ends without the notice that Quit gives it, and its clock carries over to the new
  // start.
  if (driver.IsRunning()) driver.Kill();
  // Start uses up the text and its source, so a later restart does not open this level again.
  driver.options().level_text.assign(std::istreambuf_iterator<char>(stream), {});
  driver.options().level_source = file.string();
  driver.Start();
}

Commands LevelCommands() {
  return {
      {"open FILE", "Starts the game anew inside the level in that file.",
       [](const Call& call) { OpenLevelFile(call.driver, call.Word(0)); }},
      {"aim COLUMN", "Drags the holder's stack in front of a lane, counted from 0, and keeps hold of it.",
       [](const Call& call) { PlayerOf(call).Aim(Coordinate(call, 0)); }},
      {"throw COLUMN", "Aims and lets go. Fails when the stack is not thrown.", Throw},
      {"swap", "Taps the next stack.", [](const Call& call) { PlayerOf(call).Swap(); }},
      {"swapthird", "Taps the third slot's stack.", [](const Call& call) { PlayerOf(call).SwapWithThirdStack(); }},
      {"tapcell X Y", "Taps a cell of the board.",
       [](const Call& call) {
         PlayerOf(call).TapCell({Coordinate(call, 0), Coordinate(call, 1)});
       }},
      {"settle", "Runs until the board is at rest or the level has ended.",
       [](const Call& call) { PlayerOf(call).Settle(); }},
      {"board", "Prints the cells, the holder, the goals, the moves and the state.", PrintBoard},
      {"spots", "Prints where the holder, the next stack and each lane are.", PrintSpots},
  };
}

}  // namespace brim
