/*
 * Hands the engine a builder for each of the three scenes and loads the first, whose routine sets
 * up the services and then opens the menu or a level. A level text given later takes the place of
 * the player's level before the level service opens it, so that call needs the services to be up.
 */
#include "app/game.h"

#include "app/bootstrap_scene.h"
#include "app/game_scene.h"
#include "app/menu_scene.h"
#include "core/common/common_types.h"
#include "core/levels/level_service.h"
#include "core/player/owed_rewards.h"
#include "platform/scene/scene.h"
#include "platform/services/local/local_store.h"
#include "platform/storage/stored_settings.h"

namespace brim {
namespace {

EngineConfig WithGameRecords(EngineConfig config) {
  config.records = GameRecords();
  return config;
}

}  // namespace

std::vector<std::string> GameRecords() {
  return {fmt::format("{}.json", CommonTypes::PLAYER_DATA_KEY), std::string(StoredSettings::kFileName),
          std::string(kLocalStoreFile), std::string(OwedRewards::kFileName)};
}

Game::Game(EngineConfig config, GameOptions options) : engine_(WithGameRecords(std::move(config))) {
  Scene& scene = engine_.scene();
  // The builder keeps its own copy of the options, so it doesn't depend on the constructor's
  // argument.
  scene.Register(CommonTypes::SCENE_BOOTSTRAP, [options](Node& root) { BuildBootstrapScene(root, options); });
  scene.Register(CommonTypes::SCENE_MENU, BuildMenuScene);
  scene.Register(CommonTypes::SCENE_GAME, BuildGameScene);
  scene.Load(CommonTypes::SCENE_BOOTSTRAP);
}

bool Game::HasStarted() const {
  const std::string& scene = engine_.scene().name();
  // An empty name, with no scene loaded yet, counts as not started too.
  return !scene.empty() && scene != CommonTypes::SCENE_BOOTSTRAP;
}

void Game::OpenLevelText(const std::string& level_text, const std::string& level_source) {
  // Comes first, since a wrong level throws here and leaves the scene as it was.
  ReplacePlayersLevel(level_text, level_source);
  LevelService& levels = *LevelService::Instance();
  const bool is_in_level = engine_.scene().name() == CommonTypes::SCENE_GAME;
  levels.OpenLevel(/*load_scene=*/!is_in_level);
}

}  // namespace brim
