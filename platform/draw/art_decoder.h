// Turns SVG text and the game's font into pixels. An engine without one lays text out with even letters and draws
// neither sprites nor letters.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace brim {

// Rows run from the top down.
struct Bitmap {
  Vec2Int size{0};
  std::vector<std::uint8_t> bytes;
};

struct GlyphBitmap {
  // One byte of coverage a pixel.
  Bitmap coverage;
  // From the pen to the top-left corner, y up.
  Vec2Int bearing{0};
};

// Any call may come from any thread, beside other calls.
class ArtDecoder {
 public:
  virtual ~ArtDecoder() = default;

  // RGBA with straight alpha, `width` pixels across; empty when the text is no picture.
  virtual Bitmap RasteriseSvg(std::string_view svg, int width) = 0;
  // As a fraction of the font size.
  virtual float Advance(char32_t letter) = 0;
  virtual GlyphBitmap RasteriseGlyph(char32_t letter, int font_pixels) = 0;
};

}  // namespace brim
