// The whole game: an engine with the three scenes, about to show its loading screen. Step the engine to play.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace brim {

// For tests and tools; the real game leaves all of it alone.
struct GameOptions {
  // Sets the services up as soon as the remote settings are in, and goes on without the loading screen's waits.
  bool skip_loading = false;
  // Moves the player to this 0-based level.
  std::optional<int> level_index;
  // Opens the game scene, however far the player has come.
  bool open_level = false;
  // The text of a level file, opened in place of the player's level. Errors call it `level_source`.
  std::string level_text;
  std::string level_source = "level";
};

// The files of the data folder in which the game keeps its records (EngineConfig::records).
std::vector<std::string> GameRecords();

class Game {
 public:
  // Runs on the game's records, whatever `config` names.
  explicit Game(EngineConfig config, GameOptions options = {});

  Engine& engine() { return engine_; }

  // The services are set up and the first scene has given way to another.
  bool HasStarted() const;

  // Once the game has started, leaves whatever shows for this level file's text, as `GameOptions::level_text` does.
  // Throws a JsonError when the level is wrong.
  void OpenLevelText(const std::string& level_text, const std::string& level_source = "level");

 private:
  Engine engine_;
};

}  // namespace brim
