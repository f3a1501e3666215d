// Events of the level flow and of the game state. Every `index` is 0-based.
#pragma once

#include <string>

#include "core/levels/game_state.h"
#include "core/player/rewards.h"

namespace brim {

// Comes before any scene load, so the objects of a new scene never hear it.
struct LevelStartedEvent {
  int index = 0;
};

// Names the level that was won; the player's own index has already moved on.
struct LevelCompletedEvent {
  int index = 0;
};

struct LevelFailedEvent {
  int index = 0;
  EFailReason reason = EFailReason::Unknown;
};

// Follows each of the two above.
struct LevelEndEvent {
  int index = 0;
  std::string id;
  // "Completed", or "Failed_" and the reason's name.
  std::string level_status;
};

// Scenes load within one frame, so nothing publishes these four.
struct LevelLoadedEvent {
  std::string name;
};
struct LevelLoadingProgressEvent {
  std::string name;
  float progress = 0;
};
struct LevelUnloadedEvent {
  std::string name;
};
struct LevelUnloadingProgressEvent {
  std::string name;
  float progress = 0;
};

struct GameStateUpdatedEvent {
  EGameState game_state = EGameState::StandBy;
  // Set with the state Fail.
  EFailReason fail_reason = EFailReason::Unknown;
};

struct MoveCounterUpdatedEvent {
  int left_move = 0;
};

struct HolderSwapEvent {};
struct AllGoalCompletedEvent {};
struct RVThirdStackWatchedEvent {};

struct PowerUpUseStartedEvent {
  EPowerUp type = EPowerUp::Shuffle;
};

struct PowerUpUseCompletedEvent {
  // The use took effect.
  bool is_valid = false;
  EPowerUp type = EPowerUp::Shuffle;
};

}  // namespace brim
