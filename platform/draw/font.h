// The game's one typeface. Letters are kept as distance fields, so one small picture serves every size and outline.
// Lengths are fractions of the font size.
#pragma once

#include <unordered_map>

#include "platform/draw/atlas.h"

namespace brim {

struct Glyph {
  // How far the field reaches to either side of the letter's edge.
  static constexpr float kSpread = 0.2f;

  char32_t letter = 0;
  float advance = 0;

  // Puts the field into the atlas unless it is there. False for a blank, or when there is no room.
  bool Prepare(Atlas& atlas) const { return atlas.Holds(slot) || Rasterise(atlas); }
  bool Rasterise(Atlas& atlas) const;

  // Set by Prepare. The bounds are the field's, from the pen.
  mutable Rect bounds;
  mutable AtlasSlot slot;
  mutable bool blank = false;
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
