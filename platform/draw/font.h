// The game's one typeface. Letters are kept as distance fields, so one small picture serves every size and outline.
// Lengths are fractions of the font size.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/draw/atlas.h"

namespace brim {

class Rasteriser;

struct Glyph {
  // How far the field reaches to either side of the letter's edge.
  static constexpr float kSpread = 0.2f;

  char32_t letter = 0;
  float advance = 0;

  // Puts the field into the atlas unless it is there: from memory once made, or else by asking the rasteriser to make
  // it. True once it is there; false for a blank, while it is being made, and when there is no room.
  bool Prepare(Atlas& atlas, Rasteriser& rasteriser) const;

  // Set by Prepare. The bounds are the field's, from the pen.
  mutable Rect bounds;
  mutable AtlasSlot slot;
  mutable bool blank = false;
  mutable bool making = false;
  // As the atlas takes it. A letter's field is small and the game shows few letters, so it is kept for the whole run.
  mutable std::shared_ptr<const Bitmap> field;

 private:
  struct Made {
    std::shared_ptr<const Bitmap> field;
    Rect bounds;
  };
  static Made Make(ArtDecoder& decoder, char32_t letter);
};

class Font {
 public:
  static constexpr float kCapHeight = 0.72f;
  static constexpr float kLineHeight = 1.15f;

  static Font& Instance();

  // The reference holds for the whole run.
  const Glyph& GlyphOf(char32_t letter);

 private:
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace brim
