/*
 * Compares two RGBA pictures in one pass over their bytes, counting the pixels that differ and
 * growing a box around them.
 */
#include "platform/draw/bitmap_difference.h"

#include <cstdlib>

namespace brim {

BitmapDifference Compare(const Bitmap& shown, const Bitmap& whole) {
  if (shown.size != whole.size) return {whole.size.x * whole.size.y, 255, {0, 0}, {0, 0}, whole.size};
  BitmapDifference difference;
  // The box starts inside out, so the first pixel that differs sets both corners.
  Vec2Int low(whole.size), high(-1);
  for (std::size_t at = 0; at < whole.bytes.size(); at += 4) {
    int most = 0;
    for (std::size_t channel = 0; channel < 4; ++channel) {
      most = std::max(most, std::abs(shown.bytes[at + channel] - whole.bytes[at + channel]));
    }
    if (most == 0) continue;
    const int pixel = static_cast<int>(at / 4);
    const Vec2Int point(pixel % whole.size.x, pixel / whole.size.x);
    if (difference.pixels++ == 0) difference.first = point;
    difference.worst = std::max(difference.worst, most);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // `high` lies inside the box, hence the + 1: columns 3 to 5 make an extent of 3.
  if (difference.pixels > 0) difference.corner = low, difference.extent = high - low + 1;
  return difference;
}

}  // namespace brim
