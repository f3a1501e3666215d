/*
 * Converts points between the world, the viewport, the screen and the canvas, and builds the
 * matrix to draw with. WorldToViewport and ViewportToWorld hold the arithmetic and must stay
 * inverses of each other.
 */
#include "platform/draw/camera.h"

#include "platform/draw/screen.h"

namespace brim {

Camera& Camera::SetSize(float half_height) {
  size_ = half_height;
  return *this;
}

Camera& Camera::SetMask(LayerMask mask) {
  mask_ = mask;
  return *this;
}

Camera& Camera::SetOrder(int order) {
  order_ = order;
  return *this;
}

float Camera::aspect() const { return Screen::Instance().aspect(); }

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 seen = glm::conjugate(node().WorldRotation()) * (world - node().WorldPosition());
  // With a size of 5 and an aspect of 2 the view is 20 units wide, so a point 5 to the right gives
  // 0.5 + 5 / 20 = 0.75.
  return {0.5f + seen.x / (2 * size_ * aspect()), 0.5f + seen.y / (2 * size_), seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Vec3 seen{(viewport.x - 0.5f) * 2 * size_ * aspect(), (viewport.y - 0.5f) * 2 * size_, viewport.z};
  return node().WorldPosition() + node().WorldRotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(Screen::Instance().size(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(Screen::Instance().size(), 1)); }

Vec2 Camera::WorldToCanvas(Vec3 world) const { return Screen::Instance().ScreenToCanvas(WorldToScreen(world)); }

Ray Camera::ScreenPointToRay(Vec2 screen) const { return {ScreenToWorld({screen, 0}), node().Forward()}; }

Mat4 Camera::ViewProjection() const {
  const Mat4 projection = glm::scale(Mat4(1), 1.0f / Vec3(size_ * aspect(), size_, kDepthRange));
  // Applied from right to left: the camera's position is taken away, its rotation undone, then the
  // view scaled.
  return glm::translate(projection * glm::mat4_cast(glm::conjugate(node().WorldRotation())), -node().WorldPosition());
}

}  // namespace brim
