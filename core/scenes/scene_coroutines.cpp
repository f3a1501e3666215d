/*
 * Changes scene or level while the curtain is shut, with both routines sharing BehindCurtain and
 * differing in the change they pass.
 */
#include "core/scenes/scene_coroutines.h"

#include "core/common/common_types.h"
#include "core/levels/level_service.h"
#include "core/routines/coroutine_service.h"
#include "core/scenes/loading_manager.h"
#include "core/scenes/scene_service.h"

namespace brim {
namespace {

// Lets the new scene build itself and settle before it is shown.
constexpr float kHoldSeconds = 0.25f;

// With both waits at 0.25 s, the change comes 0.25 s after Open, and Close at about 0.5 s. Ending
// the routine in between would leave the curtain shut. `change` is taken by value because the
// callers' lambdas are gone before the first wait ends.
template <class Change>
Routine BehindCurtain(Change change) {
  LoadingManager::Instance()->Open();
  co_await Seconds(LoadingManager::kFadeSeconds);
  change();
  co_await Seconds(kHoldSeconds);
  LoadingManager::Instance()->Close();
}

}  // namespace

Routine OpenGameSceneCoroutine::Execute() {
  return BehindCurtain([this] { LevelService::Instance()->OpenLevel(load_scene_); });
}

Routine OpenMenuSceneCoroutine::Execute() {
  return BehindCurtain([] { SceneService::Instance()->LoadScene(CommonTypes::SCENE_MENU); });
}

// Without force, CancelAll spares uncancellable routines, such as a scene change started with
// RunUncancellable.
void MoveToMainMenu() {
  CoroutineService::Instance()->CancelAll();
  CoroutineService::Instance()->RunUncancellable<OpenMenuSceneCoroutine>();
}

}  // namespace brim
