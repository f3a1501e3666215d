// Reads tagged UTF-8 text (see text.h) into letters that each know their own look.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/draw/sprite.h"

namespace brim {

struct RichLetter {
  // 0 for an inline sprite.
  char32_t letter = 0;
  // Its bytes in the source; empty for a sprite.
  std::string_view source;
  Sprite sprite;
  // A multiple of the font size.
  float scale = 1;
  // Whether `color` takes the place of the text's own.
  bool colored = false;
  Color color;
  bool bold = false;
};

// Replaces the contents of `letters`, which then point into `text`.
void ParseRichText(std::string_view text, float font_size, std::vector<RichLetter>& letters);

}  // namespace brim
