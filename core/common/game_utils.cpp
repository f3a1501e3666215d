/*
 * Maps world points and boxes onto a canvas through the camera's viewport.
 */
#include "core/common/game_utils.h"

#include "platform/draw/camera.h"
#include "platform/scene/node.h"

namespace brim {

Vec3 GameUtils::WorldToCanvasPosition(const Node& canvas, const Camera& camera, Vec3 world_position) {
  const Vec3 viewport = camera.WorldToViewport(world_position);
  // On a 1000 by 500 canvas with its pivot at the centre, viewport (0.75, 0.5) gives (250, 0).
  return {canvas.Size() * (Vec2(viewport) - canvas.pivot()), viewport.z};
}

Vec2 GameUtils::WorldToCanvasSize(const Node& canvas, const Camera& camera, const Bounds& world_bounds) {
  const Vec3 min = world_bounds.min();
  const Vec3 max = world_bounds.max();
  // The pivot cancels out in a difference.
  return canvas.Size() * Vec2(camera.WorldToViewport({max.x, max.z, min.y}) - camera.WorldToViewport(min));
}

}  // namespace brim
