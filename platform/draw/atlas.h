// The one texture that every sprite and letter is drawn from. Pictures are added as they are first shown; when it runs
// full it is emptied, and fills again with what is still on the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw/art_decoder.h"

namespace brim {

// A picture's place, valid until the atlas is next emptied.
struct AtlasSlot {
  int generation = 0;
  // `min` is the picture's bottom-left corner.
  Rect uv;
};

class Atlas {
 public:
  struct Upload {
    Vec2Int corner;
    // RGBA with premultiplied alpha.
    Bitmap bitmap;
  };

  // Empties it. Sprites are rasterised at `quality` times the detail they are shown at.
  void Reset(int side, float quality = 1);

  int side() const { return side_; }
  float quality() const { return quality_; }
  bool Holds(const AtlasSlot& slot) const { return slot.generation == generation_; }
  // Whether a picture has been turned away since the last reset.
  bool overflowed() const { return overflowed_; }

  // `rgba` has straight alpha, and the picture covers `extent` pixels of it from the top left.
  AtlasSlot Add(const Bitmap& rgba, Vec2 extent);
  // What the texture lacks. The renderer clears it.
  std::vector<Upload>& uploads() { return uploads_; }

 private:
  struct Shelf {
    int top, height, used;
  };

  std::optional<Vec2Int> Allocate(Vec2Int size);

  int side_ = 0;
  float quality_ = 1;
  int generation_ = 1;
  bool overflowed_ = false;
  std::vector<Shelf> shelves_;
  std::vector<Upload> uploads_;
};

}  // namespace brim
