/*
 * Starts the whole game in a chosen level, runs driver scripts on it and reads its save back from
 * disk.
 */
#include "tests/support/game_test.h"

#include <fstream>
#include <sstream>

#include "platform/storage/json.h"
#include "tools/driver/script.h"

namespace brim {

// GameSandbox comes before Driver among the bases, so the folder exists by the time its path is
// passed on.
GameTest::GameTest() : Driver(std::filesystem::path(SourceFolder()) / "data", folder_.path()) {}

void GameTest::StartInLevel(int number) {
  // Levels count from 1 here but from 0 in the options.
  options().level_index = number - 1;
  options().open_level = true;
  Start();
}

void GameTest::StartInLevel(std::string level_text) {
  options().level_text = std::move(level_text);
  Start();
}

std::string GameTest::Play(std::string_view script) {
  std::ostringstream out;
  RunScript(*this, script, "script", out);
  return out.str();
}

PlayerData GameTest::SavedPlayer() const {
  const std::string name = std::string(PlayerData().GetDataKey()) + ".json";
  std::ostringstream text;
  text << std::ifstream(folder_.path() / name).rdbuf();
  return PlayerData::FromJson(JsonReader::Parse(text.str(), name).Required());
}

}  // namespace brim
