#include "app/game_scene.h"

#include "core/sound/music_component.h"
#include "interface/hud/game_user_interface_manager.h"
#include "level/game/level_scene.h"
#include "platform/scene/node.h"

namespace brim {

void BuildGameScene(Node& root) {
  Node& canvas = root.AddChild("Hud");
  auto& hud = canvas.Add<GameUserInterfaceManager>(canvas);

  LevelHooks hooks;
  hooks.init_interface = [&hud] { hud.Init(); };
  BuildLevelScene(root, std::move(hooks));
  root.AddChild("Music").Add<MusicComponent>();
}

}  // namespace brim
