/*
 * Fades the canvas group in and out, blocking rays from the start of the fade-in to the end of the
 * fade-out, while is_active_ already drops as the fade-out starts.
 */
#include "core/scenes/loading_manager.h"

#include "platform/draw/canvas.h"

namespace brim {

LoadingManager::LoadingManager(Tween loading_icon_animation)
    : Singleton(/*is_persistant=*/true),
      loading_icon_animation_(loading_icon_animation.Pause()),
      canvas_group_(node().Add<CanvasGroup>(0.0f).SetBlocksRays(false)) {}

void LoadingManager::Open() {
  FadeTo(1).OnStart([this] {
    is_active_ = true;
    loading_icon_animation_.Restart();
    canvas_group_.SetBlocksRays(true);
  });
}

void LoadingManager::Close() {
  FadeTo(0).OnStart([this] { is_active_ = false; }).OnComplete([this] {
    loading_icon_animation_.Pause();
    canvas_group_.SetBlocksRays(false);
  });
}

Tween LoadingManager::FadeTo(float alpha) {
  // Open and Close share this object as their tween id, so a new fade ends the old one instead of
  // both driving the same opacity.
  tween::Kill(*this);
  return tween::Fade(canvas_group_, alpha, kFadeSeconds).SetId(*this);
}

}  // namespace brim
