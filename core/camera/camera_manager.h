// The two cameras of a level: the main one, and one drawn over it that shows only what is highlighted.
#pragma once

#include "core/common/singleton.h"

namespace brim {

class Camera;
struct GameStateUpdatedEvent;

class CameraManager : public Singleton<CameraManager> {
 public:
  static constexpr float DESIRED_ASPECT = 16.0f / 9;

  // Made on demand, it has no cameras and does nothing.
  CameraManager() = default;
  // `root_parent` carries both cameras and has no rotation at rest.
  CameraManager(Camera& main_camera, Camera& highlight_camera, Node& root_parent);

  // From here on it resets the rig at every level start and follows the window's shape.
  void Init();
  // So that the board keeps its width on any screen.
  void UpdateCameraSize();
  void PlayEndGameAnimation();
  void Shake(float multiplier, float duration, int vibrato);

  // Moves these layers from the main camera to the highlight camera.
  void HighlightLayers(LayerMask layer_mask);
  void RestoreHighlights();

  Camera* GetMainCamera() const { return main_camera_; }

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);

  // All three, or none.
  Camera* main_camera_ = nullptr;
  Camera* highlight_camera_ = nullptr;
  Node* root_parent_ = nullptr;
};

}  // namespace brim
