// One attempt at the open level of the real game, by touch, written down as it goes. A line is one character for each
// action: a digit throws into that column, and "s" swaps the holder's stacks.
#pragma once

#include <string>
#include <string_view>

#include "tools/driver/driver.h"
#include "tools/driver/level_player.h"

namespace brim {

inline constexpr char kSwapAction = 's';
constexpr char ThrowAction(int column) { return static_cast<char>('0' + column); }
int CountThrows(std::string_view line);
// In the running level: the input is on and nothing but a highlight that waits for a throw covers the board.
bool IsPlayersTurn();

class Playthrough {
 public:
  // Waits until the level takes touches, dismissing its announcements.
  explicit Playthrough(Driver& driver);

  // Plays each action and lets the board come to rest, until the line or the level ends. A throw that the game refuses
  // is a DriverError.
  void Play(std::string_view actions);

  bool IsOver() const;
  bool IsWon() const;
  const std::string& line() const { return line_; }

 private:
  void AwaitTurn();

  Driver& driver_;
  LevelPlayer player_;
  std::string line_;
};

}  // namespace brim
