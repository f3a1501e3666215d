// Keeps its node turned the way the main camera looks, so that it always shows the same face.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class Camera;

class FaceToCamera : public Component {
  void OnLateUpdate() override;

  Ref<Camera> camera_;
};

}  // namespace brim
