// The whole game, without a window, on a data folder of its own. The fixture is a Driver: prepare what the test needs
// (PrepareSave, SetRemote, SetClock, options()), then Start and play. An error in the log that the test does not take
// fails it, and so does anything the driver cannot do.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/player/player_data.h"
#include "tests/support/sandbox.h"
#include "tools/driver/driver.h"

namespace brim {

// A base of its own, so that it outlives the game.
struct GameSandbox {
  LogWatch log_;
  TemporaryFolder folder_;
};

class GameTest : public testing::Test, public GameSandbox, public Driver {
 protected:
  GameTest();

  // Starts inside a level of the flow, counted from 1, or inside one given as the text of a level file.
  void StartInLevel(int number);
  void StartInLevel(std::string level_text);
  // Runs lines of a driver script and answers what they printed.
  std::string Play(std::string_view script);
  // The save file as it is on disk now.
  PlayerData SavedPlayer() const;
};

}  // namespace brim
