#include "app/menu_scene.h"

#include "core/sound/music_component.h"
#include "platform/scene/node.h"

namespace brim {

void BuildMenuScene(Node& root) { root.AddChild("Music").Add<MusicComponent>(); }

}  // namespace brim
