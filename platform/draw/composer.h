// Turns the scene into a draw list. Needs no graphics card, and once warm allocates nothing. A list is never left
// without the art it shows: what a frame lacks is made before the frame is done.
#pragma once

#include "platform/draw/atlas.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/draw_order.h"
#include "platform/draw/rasteriser.h"

namespace brim {

class Sprite;

class Composer {
 public:
  static Composer& Instance();

  // Composes the scene as it stands. False when the picture is the same as the one before.
  bool Compose();

  // Empties the atlas at the next Compose, which then holds only what shows, at full detail again.
  void ReleaseUnused() { release_unused_ = true; }
  // Makes the art of a large picture that a later screen shows at `pixels` during the next Compose, so that the
  // screen's first frame need not. Kept in memory like all art, it may be forgotten before it shows.
  void Prepare(const Sprite& sprite, Vec2 pixels);

  const DrawList& list() const { return list_; }
  Atlas& atlas() { return atlas_; }

 private:
  void Paint(const std::vector<DrawItem>& items);

  DrawOrder order_;
  Atlas atlas_;
  Rasteriser rasteriser_;
  DrawList list_, previous_;
  Vec2Int window_size_{0};
  bool release_unused_ = false;
};

}  // namespace brim
