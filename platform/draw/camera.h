// An orthographic view along its node's z. Cameras and canvases share one scale of orders and are drawn from the lowest
// up, a camera before a canvas of the same order. No camera clears the picture: a backdrop is a canvas of lower order.
#pragma once

#include "platform/draw/visual.h"

namespace brim {

struct Ray {
  Vec3 origin;
  Vec3 direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Visual {
 public:
  // It draws what lies within this distance, in front of it or behind.
  static constexpr float kDepthRange = 200;

  Camera() : Visual(Role::Camera) {}

  // Half the height of the view, in world units.
  float size() const { return size_; }
  Camera& SetSize(float half_height);
  LayerMask mask() const { return mask_; }
  Camera& SetMask(LayerMask mask);
  int order() const { return order_; }
  Camera& SetOrder(int order);
  // Width over height.
  float aspect() const;

  // The viewport runs from 0 to 1 across the screen. In these four, z is the distance in front of the camera.
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  // The canvas point that covers a world point.
  Vec2 WorldToCanvas(Vec3 world) const;
  // Starts in the camera's own plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  // From the world to -1..1 on every axis.
  Mat4 ViewProjection() const;

 private:
  float size_ = 5;
  LayerMask mask_ = kAllLayers;
  int order_ = 0;
};

}  // namespace brim
