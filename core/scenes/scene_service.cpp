/*
 * Pooled objects go back before the leaving signal fires, and listeners run before the scene is
 * told to load.
 */
#include "core/scenes/scene_service.h"

#include "core/pools/pool_service.h"
#include "platform/scene/scene.h"

namespace brim {

void SceneService::LoadScene(std::string scene_name) {
  if (PoolService* pools = PoolService::Instance()) pools->RecycleAll();
  OnSceneLeaving();
  Scene::Instance().Load(std::move(scene_name));
}

}  // namespace brim
