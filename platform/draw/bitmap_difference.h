// How far two pictures are apart, pixel by pixel: what the checks that a picture drawn in parts is the one drawn whole
// report.
#pragma once

#include "platform/draw/art_decoder.h"

namespace brim {

struct BitmapDifference {
  // That differ in any channel.
  int pixels = 0;
  // The largest difference of one channel.
  int worst = 0;
  // The first pixel that differs, and the box round all of them, from the top left.
  Vec2Int first{0};
  Vec2Int corner{0}, extent{0};
};

// Pictures of different sizes differ everywhere.
BitmapDifference Compare(const Bitmap& shown, const Bitmap& whole);

}  // namespace brim
