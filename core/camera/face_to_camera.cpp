#include "core/camera/face_to_camera.h"

#include "core/camera/camera_manager.h"
#include "platform/draw/camera.h"

namespace brim {

void FaceToCamera::OnLateUpdate() {
  // Asked for again when it is gone, since a pooled billboard outlives the scene and its camera.
  if (!camera_ && CameraManager::IsValid()) camera_ = CameraManager::Existing()->GetMainCamera();
  if (camera_) node().SetWorldRotation(camera_->node().WorldRotation());
}

}  // namespace brim
