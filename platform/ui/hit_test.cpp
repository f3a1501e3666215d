/*
 * Finds the topmost drawable under a screen point and converts points between a node's plane and
 * the screen. Both directions share ToScreen, which goes through the canvas when there is no
 * camera and through the camera otherwise. ScreenToNode has no projection of its own: it measures
 * the forward one and inverts it.
 */
#include "platform/ui/hit_test.h"

#include <ranges>

#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"
#include "platform/draw/draw_order.h"
#include "platform/draw/screen.h"
#include "platform/engine.h"

namespace brim {
namespace {

struct HitOrder : DrawOrder {};

auto TopmostFirst() { return Engine::Global<HitOrder>().Collect() | std::views::reverse; }

// None for a node on a canvas.
const Camera* CameraShowing(const Node& node) {
  if (node.GetInParents<Canvas>()) return nullptr;
  for (const DrawItem& item : TopmostFirst()) {
    // Topmost first, so where several cameras show the node's layer the uppermost item's camera
    // wins.
    if (item.camera && (item.camera->mask() & MaskOf(node.layer()))) return item.camera;
  }
  return nullptr;
}

Vec2 ToScreen(const Node& node, const Camera* camera, Vec2 local_point) {
  const Vec3 world = node.ToWorld(Vec3(local_point, 0));
  return camera ? Vec2(camera->WorldToScreen(world)) : Screen::Instance().CanvasToScreen(world);
}

}  // namespace

Node* HitTest(Vec2 screen_point) {
  for (const DrawItem& item : TopmostFirst()) {
    if (item.IsHit(screen_point)) return &item.drawable->node();
  }
  return nullptr;
}

Vec2 NodeToScreen(const Node& node, Vec2 local_point) { return ToScreen(node, CameraShowing(node), local_point); }

Vec2 ScreenToNode(const Node& node, Vec2 screen_point) {
  // Axes as long as the node keep the rounding of screen positions from being magnified.
  const float span = glm::max(glm::length(node.Size()), 1.0f);
  const Camera* camera = CameraShowing(node);
  const Vec2 origin = ToScreen(node, camera, {0, 0});
  const glm::mat2 axes(ToScreen(node, camera, {span, 0}) - origin, ToScreen(node, camera, {0, span}) - origin);
  // The columns are the node's axes on the screen, so the inverse yields fractions of `span`. With
  // a span of 200 shown as 100 pixels, a point 50 pixels along is 0.5 * 200 = 100. Axes that
  // collapse to a line or a point have no inverse and give the origin.
  return glm::determinant(axes) == 0 ? Vec2(0) : glm::inverse(axes) * (screen_point - origin) * span;
}

}  // namespace brim
