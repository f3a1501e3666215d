// The game's picture, kept from one frame to the next so that a frame draws again only where it changed.
#pragma once

#include <span>

#include "platform/desktop/render_target.h"
#include "platform/desktop/renderer.h"
#include "platform/draw/damage.h"

namespace brim {

class KeptPicture {
 public:
  // Brings the picture up to `list` at the Screen's size. It is drawn whole when it is new, as after a resize, after a
  // change between smooth and rough, and otherwise only where DamageFinder finds changes.
  void Draw(Renderer& renderer, const DrawList& list, Atlas& atlas, bool smooth);
  void Present(Vec2Int corner) const { target_.Present(corner); }
  // RGBA.
  Bitmap Read() const { return target_.Read(); }

  // What the last Draw drew: nothing, some parts, or one rectangle of the whole picture.
  std::span<const PixelRect> drawn() const { return drawn_; }
  bool drew_whole() const { return damage_.whole(); }

 private:
  // Its resolved picture is kept; its samples are of use only where the last parts were drawn.
  RenderTarget target_;
  DamageFinder damage_;
  std::span<const PixelRect> drawn_;
};

// The same list drawn whole into `target` at the Screen's size, as a kept picture is checked against; RGBA.
Bitmap DrawWhole(Renderer& renderer, RenderTarget& target, const DrawList& list, Atlas& atlas, bool smooth);

}  // namespace brim
