/*
 * Adds a second camera below the main camera's node that draws only kToolLayer, one order above
 * the scene interface. Being a child, it follows the main camera's movement.
 */
#include "level/powerups/tool_camera.h"

#include "interface/framework/kit/theme.h"
#include "platform/draw/camera.h"

namespace brim {
namespace {

constexpr int kOrder = theme::kSceneInterfaceOrder + 1;

class ToolCamera final : public Camera {
 public:
  explicit ToolCamera(const Camera& main_camera) : main_camera_(main_camera) {
    SetMask(MaskOf(kToolLayer)).SetOrder(kOrder);
  }

 private:
  // The size does not come with the node's transform, so it is copied each frame.
  void OnLateUpdate() override { SetSize(main_camera_.size()); }

  const Camera& main_camera_;
};

}  // namespace

void AddToolCamera(Camera& main_camera) { main_camera.node().AddChild("ToolCamera").Add<ToolCamera>(main_camera); }

}  // namespace brim
