// Breaks letters into lines and places them in a rectangle.
#pragma once

#include <span>
#include <vector>

#include "platform/draw/rich_text.h"

namespace brim {

struct Glyph;

struct TextFormat {
  float font_size = 48;
  Vec2 alignment = anchor::kCenter;
  bool wrap = false;
  float shrink_limit = 1;
  float line_spacing = 1;

  bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
  // The side of an inline sprite, as a multiple of the font size.
  static constexpr float kSpriteSize = 1.1f;

  struct Line {
    std::size_t begin, end;
    float width;
    // The largest font size on it.
    float size;
    float baseline;
  };
  struct Placed {
    // None for an inline sprite.
    const Glyph* glyph;
    float advance;
    float x;
  };

  // A rectangle without width sets no limits. Reuses the memory of the layout before.
  void Arrange(std::span<const RichLetter> source, const TextFormat& format, const Rect& rect);

  std::vector<Line> lines;
  // One for each letter of the source.
  std::vector<Placed> letters;
  // After shrinking.
  float font_size = 0;
  Vec2 size{0};
};

}  // namespace brim
