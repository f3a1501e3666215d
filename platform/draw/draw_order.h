// Everything that shows, in the order it is drawn. Pictures are composed from it; hit tests walk it backwards.
#pragma once

#include <optional>
#include <vector>

#include "platform/draw/visual.h"

namespace brim {

class Camera;
class Canvas;

struct DrawItem {
  Drawable* drawable = nullptr;
  // The camera that draws it, or none when it is on a canvas.
  const Camera* camera = nullptr;
  // Of the camera or the canvas.
  int order = 0;
  // What the groups and canvases above it add up to. Items are listed even at alpha 0.
  float alpha = 1;
  bool interactable = true;
  bool blocks_rays = true;
  // What the masks above it leave, in canvas units.
  std::optional<Rect> clip;
  float clip_radius = 0;

  // Whether the node's rectangle, as drawn and clipped, covers the screen point.
  bool Covers(Vec2 screen_point) const;
  // A raycast target that covers the point, under groups that block rays.
  bool IsHit(Vec2 screen_point) const { return blocks_rays && drawable->raycast_target() && Covers(screen_point); }
};

class DrawOrder {
 public:
  // Walks the scene. The items hold until the next call or the end of the frame; once warm, it allocates nothing.
  const std::vector<DrawItem>& Collect();

 private:
  // Sorting these few bytes is much faster than sorting the items.
  struct Key {
    int order;
    float nearness;
    std::uint32_t index;

    auto operator<=>(const Key&) const = default;
  };

  void Visit(const Node& node, DrawItem inherited, bool on_canvas);
  void AppendWorld(const Camera& camera);

  std::vector<const Camera*> cameras_;
  std::vector<DrawItem> world_, canvas_, items_;
  std::vector<Key> world_keys_, canvas_keys_;
};

}  // namespace brim
