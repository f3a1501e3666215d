#include "app/game.h"

#include "app/bootstrap_scene.h"
#include "app/game_scene.h"
#include "app/menu_scene.h"
#include "core/common/common_types.h"
#include "core/levels/level_service.h"
#include "platform/scene/scene.h"

namespace brim {

Game::Game(EngineConfig config, GameOptions options) : engine_(std::move(config)) {
  Scene& scene = engine_.scene();
  scene.Register(CommonTypes::SCENE_BOOTSTRAP, [options](Node& root) { BuildBootstrapScene(root, options); });
  scene.Register(CommonTypes::SCENE_MENU, BuildMenuScene);
  scene.Register(CommonTypes::SCENE_GAME, BuildGameScene);
  scene.Load(CommonTypes::SCENE_BOOTSTRAP);
}

bool Game::HasStarted() const {
  const std::string& scene = engine_.scene().name();
  return !scene.empty() && scene != CommonTypes::SCENE_BOOTSTRAP;
}

void Game::OpenLevelText(const std::string& level_text, const std::string& level_source) {
  ReplacePlayersLevel(level_text, level_source);
  LevelService& levels = *LevelService::Instance();
  const bool is_in_level = engine_.scene().name() == CommonTypes::SCENE_GAME;
  levels.OpenLevel(/*load_scene=*/!is_in_level);
}

}  // namespace brim
