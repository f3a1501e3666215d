/*
 * Sizes a level's two cameras, divides the layers between them and animates the rig. Both cameras
 * get the same size whenever the window changes or a level starts, and their masks are set as a
 * pair. The end-game animation leaves the rig turned and zoomed out until the Started state puts
 * it back. Methods that touch the cameras return early when there are none.
 */
#include "core/camera/camera_manager.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/settings/settings_service.h"
#include "platform/base/log.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/tween/tween.h"

namespace brim {
namespace {

using CommonTypes::TWEEN_CAMERA_END_GAME;
using CommonTypes::TWEEN_CAMERA_SHAKE;

// Every mask given to the main camera here leaves out layer 31, highlighted or not.
constexpr LayerMask kVisibleLayers = ~MaskOf(31);
constexpr float kEndGameSeconds = 1.5f;
constexpr float kEndGameZoomOut = 2.5f;
constexpr float kEndGameTurnDegrees = 15;
constexpr float kShakeDegrees = 0.5f;

}  // namespace

CameraManager::CameraManager(Camera& main_camera, Camera& highlight_camera, Node& root_parent)
    : main_camera_(&main_camera), highlight_camera_(&highlight_camera), root_parent_(&root_parent) {
  // Gives both masks a known state: the main camera shows every layer but 31, the highlight camera
  // none.
  RestoreHighlights();
}

void CameraManager::Init() {
  Keep(events::Subscribe(this, &CameraManager::OnGameStateUpdated));
  Keep(Screen::Instance().resized.Subscribe([this] { UpdateCameraSize(); }));
}

void CameraManager::UpdateCameraSize() {
  if (!main_camera_) return;
  const GameSettings& settings = SettingsService::Instance()->GetGameSettings();
  // A narrower screen gets a larger size. With a multiplier of 5 and a minimum of 8, an aspect of
  // 0.5 gives about 17.8, while 16:9 gives 5 and is raised to 8.
  const float size =
      std::max(settings.camera_min_size, DESIRED_ASPECT / main_camera_->aspect() * settings.camera_size_multiplier);
  main_camera_->SetSize(size);
  highlight_camera_->SetSize(size);
}

void CameraManager::PlayEndGameAnimation() {
  if (!main_camera_) return;
  // Read once, so that the zoom starts from the present framing and ends 2.5 above it, whatever
  // the screen's shape.
  const float size = main_camera_->size();
  tween::Sequence(*this)
      .SetId(TWEEN_CAMERA_END_GAME)
      .Join(tween::Float(*this, size, size + kEndGameZoomOut, kEndGameSeconds,
                         [this](float value) { main_camera_->SetSize(value); }))
      .Join(tween::Rotate(*root_parent_, Vec3(0, kEndGameTurnDegrees, 0), kEndGameSeconds));
}

void CameraManager::Shake(float multiplier, float duration, int vibrato) {
  if (!main_camera_) return;
  // The running shake is completed first, so that the new one does not start from a camera caught
  // halfway through a turn.
  tween::Kill(TWEEN_CAMERA_SHAKE, /*complete=*/true);
  tween::PunchRotation(main_camera_->node(), {0, kShakeDegrees * multiplier, 0}, duration, vibrato)
      .SetId(TWEEN_CAMERA_SHAKE);
}

void CameraManager::HighlightLayers(LayerMask layer_mask) {
  if (!main_camera_) return LogError("Cannot find main camera and highlightCamera");
  // A highlighted layer is taken out here and drawn by the other camera alone, so nothing in it
  // appears twice.
  main_camera_->SetMask(kVisibleLayers & ~layer_mask);
  highlight_camera_->SetMask(layer_mask);
}

void CameraManager::RestoreHighlights() {
  // The check avoids the error that HighlightLayers logs when there are no cameras.
  if (main_camera_) HighlightLayers(0);
}

void CameraManager::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started || !root_parent_) return;
  // Killed before the reset, since a sequence still running would go on to overwrite the rotation
  // and size set below.
  tween::Kill(TWEEN_CAMERA_END_GAME);
  root_parent_->SetRotation(kNoRotation);
  UpdateCameraSize();
}

}  // namespace brim
