#include "app/game_scene.h"

#include "core/sound/music_component.h"
#include "level/game/level_scene.h"
#include "platform/scene/node.h"

namespace brim {

void BuildGameScene(Node& root) {
  LevelHooks hooks;
  BuildLevelScene(root, std::move(hooks));
  root.AddChild("Music").Add<MusicComponent>();
}

}  // namespace brim
