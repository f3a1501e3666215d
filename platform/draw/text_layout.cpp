/*
 * Breaks letters into lines and places them, shrinking the font until the text fits. Arrange fills
 * in the advances and a font size, has LineBreaker rewrite the lines and total size for each font
 * size it tries, and aligns only the final result. LineBreaker reads advances and font size from
 * the same layout it writes to, so both must be set before Break.
 */
#include "platform/draw/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/draw/font.h"

namespace brim {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
constexpr float kBoldAdvance = 0.03f;
// A label that was given its preferred size must fit it, whatever the rounding.
constexpr float kTolerance = 1.001f;

class LineBreaker {
 public:
  LineBreaker(std::span<const RichLetter> source, const TextFormat& format, TextLayout& layout)
      : source_(source), format_(format), layout_(layout) {}

  // Baselines are measured down from the top. A word wider than the limit is cut only with `cut_words`.
  void Break(float limit, bool cut_words) {
    layout_.lines.clear();
    layout_.size = Vec2(0);
    // The line starts at `begin`, and `word` is the last place where it may break. With a limit of
    // 10 and every letter 3 wide, "ab cd" reaches 12 at c, so c moves to the next line and the
    // width restarts at 3.
    std::size_t begin = 0, word = 0;
    float width = 0;
    for (std::size_t index = 0; index < source_.size(); ++index) {
      const char32_t letter = source_[index].letter;
      width += Advance(index);
      if (letter == ' ') {
        word = index + 1;
      } else if (letter == '\n') {
        AddLine(begin, index);
        begin = word = index + 1;
        width = 0;
      } else if (width > limit && (word > begin || (cut_words && index > begin))) {
        if (word == begin) word = index;
        AddLine(begin, word);
        begin = word;
        width = Width(begin, index + 1);
      }
    }
    // Text that ends in a line break gets an empty last line; no text at all gets none.
    if (!source_.empty()) AddLine(begin, source_.size());
  }

 private:
  float Advance(std::size_t index) const { return layout_.letters[index].advance * layout_.font_size; }

  float Width(std::size_t begin, std::size_t end) const {
    float width = 0;
    for (std::size_t index = begin; index < end; ++index) width += Advance(index);
    return width;
  }

  void AddLine(std::size_t begin, std::size_t end) {
    while (end > begin && source_[end - 1].letter == ' ') --end;
    float scale = begin == end ? 1 : 0;
    for (std::size_t index = begin; index < end; ++index) scale = std::max(scale, source_[index].scale);
    const float size = scale * layout_.font_size;
    layout_.size.y += layout_.lines.empty() ? size : size * Font::kLineHeight * format_.line_spacing;
    // Capitals and digits sit in the middle of their line.
    const float baseline = -layout_.size.y + size * (1 - Font::kCapHeight) / 2;
    layout_.lines.push_back({begin, end, Width(begin, end), size, baseline});
    layout_.size.x = std::max(layout_.size.x, layout_.lines.back().width);
  }

  std::span<const RichLetter> source_;
  const TextFormat& format_;
  TextLayout& layout_;
};

}  // namespace

void TextLayout::Arrange(std::span<const RichLetter> source, const TextFormat& format, const Rect& rect) {
  letters.clear();
  for (const RichLetter& letter : source) {
    const Glyph* glyph = letter.letter ? &Font::Instance().GlyphOf(letter.letter) : nullptr;
    const float advance = glyph ? glyph->advance + (letter.bold ? kBoldAdvance : 0) : kSpriteSize;
    // Kept free of the font size, so that shrinking need not measure again.
    letters.push_back({glyph, advance * letter.scale, 0});
  }

  const Vec2 room = rect.size() * kTolerance;
  const float max_width = room.x > 0 ? room.x : kUnlimited;
  const float max_height = room.y > 0 && format.wrap ? room.y : kUnlimited;
  const float smallest = format.font_size * format.shrink_limit;
  LineBreaker breaker(source, format, *this);
  for (font_size = format.font_size;;) {
    // Words are cut only at the smallest size. Before that, a word that is too wide makes the text
    // shrink.
    const bool last_try = !(font_size > smallest);
    breaker.Break(format.wrap ? max_width : kUnlimited, last_try);
    if (last_try || (size.x <= max_width && size.y <= max_height)) break;
    // Unwrapped width is proportional to the font size, so one division fits it: 300 wide in 200
    // takes 48 to 32. Wrapped lines may break elsewhere at each size, so sizes are tried in turn.
    font_size = std::max(smallest, font_size * (format.wrap ? kShrinkStep : rect.size().x / size.x));
  }

  // Alignment 1 puts the text's top at the rectangle's top, and 0 its bottom at the bottom.
  const float top = rect.max.y - (rect.size().y - size.y) * (1 - format.alignment.y);
  for (Line& line : lines) {
    line.baseline += top;
    float x = rect.min.x + (rect.size().x - line.width) * format.alignment.x;
    for (std::size_t index = line.begin; index < line.end; ++index) {
      letters[index].x = x;
      x += letters[index].advance * font_size;
    }
  }
}

}  // namespace brim
