// The one texture that every sprite and letter is drawn from. Pictures are added as they are first shown; when it runs
// full it is emptied, and fills again with what is still on the screen. Pictures come prepared, so that those kept in
// memory go back in as they are.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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
    // As Prepare makes it.
    std::shared_ptr<const Bitmap> bitmap;
  };

  // RGBA with premultiplied alpha and a rim of one pixel that repeats the edge, from RGBA with straight alpha.
  static Bitmap Prepare(Bitmap rgba);
  // The two halves of Prepare, for a picture made in bands of rows: each band is premultiplied on its own, and then
  // all are joined, top first, inside the rim. Each band has the same width, and one at least has a row.
  static void Premultiply(Bitmap& rgba);
  static Bitmap WithRim(std::span<const Bitmap> bands);

  // Empties it. Sprites are rasterised at `quality` times the detail they are shown at.
  void Reset(int side, float quality = 1);

  int side() const { return side_; }
  float quality() const { return quality_; }
  // New with every reset, after which what was drawn from it may lie elsewhere.
  int generation() const { return generation_; }
  bool Holds(const AtlasSlot& slot) const { return slot.generation == generation_; }
  // Whether a picture has been turned away since the last reset.
  bool overflowed() const { return overflowed_; }

  // The picture covers `extent` pixels of `prepared` from the top left, inside the rim.
  AtlasSlot Add(std::shared_ptr<const Bitmap> prepared, Vec2 extent);
  // What the texture lacks. The renderer clears it.
  std::vector<Upload>& uploads() { return uploads_; }

 private:
  // The skyline: from column `x`, `width` columns free from row `y` down.
  struct Ledge {
    int x, y, width;
  };

  std::optional<Vec2Int> Allocate(Vec2Int size);

  int side_ = 0;
  float quality_ = 1;
  // No slot holds this one.
  int generation_ = -1;
  bool overflowed_ = false;
  std::vector<Ledge> skyline_;
  std::vector<Upload> uploads_;
};

}  // namespace brim
