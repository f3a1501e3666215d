/*
 * Turns marked-up text into placed letters and paints them, doing each step only when its input
 * has changed. Letters parses the text, Layout arranges the letters in the node's rectangle, and
 * Paint draws the result from back to front. Both caches are filled from const methods: parsed_
 * guards the letters, and arranged_for_ holds the format and rectangle that the layout was made
 * for. The painting helpers read both caches directly, so Layout has to run before them.
 * InlineSprites holds the pictures that can be looked up by name or by index.
 */
#include "platform/draw/text.h"

#include <algorithm>

#include "platform/draw/font.h"
#include "platform/draw/painter.h"
#include "platform/engine.h"

namespace brim {
namespace {

constexpr float kDefaultShrinkLimit = 0.3f;
constexpr float kLeastShrinkLimit = 0.01f;
// A share of the letter's size: a bold letter at size 40 is drawn 0.6 thicker.
constexpr float kBoldGrowth = 0.015f;

float Growth(const RichLetter& letter, float size) { return letter.bold ? size * kBoldGrowth : 0; }

}  // namespace

InlineSprites& InlineSprites::Instance() { return Engine::Global<InlineSprites>(); }

void InlineSprites::Add(std::string name, Sprite sprite) { sprites_.emplace_back(std::move(name), std::move(sprite)); }

// The first entry of a name wins, so adding the name again does not replace it here. An unknown
// name is taken as the name of a picture itself.
Sprite InlineSprites::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(sprites_, [&](const auto& entry) { return entry.first == name; });
  return found != sprites_.end() ? found->second : Sprite(name);
}

// Indices follow the order of the Add calls. One out of range gives an empty sprite.
Sprite InlineSprites::At(int index) const {
  return index >= 0 && index < std::ssize(sprites_) ? sprites_[index].second : Sprite();
}

Text::Text(std::string_view text, float font_size, Color color)
    : text_(text), format_{.font_size = font_size, .shrink_limit = kDefaultShrinkLimit} {
  SetColor(color);
}

Text& Text::SetText(std::string_view text) {
  if (text == text_) return *this;
  text_ = text;
  parsed_ = false;
  return *this;
}

// Parsing takes the font size, so the letters must be parsed again. The other format setters need
// no flag, since Layout compares the whole format.
Text& Text::SetFontSize(float size) {
  format_.font_size = size;
  parsed_ = false;
  return *this;
}

Text& Text::SetAlignment(Vec2 alignment) {
  format_.alignment = alignment;
  return *this;
}

Text& Text::SetWrap(bool wrap) {
  format_.wrap = wrap;
  return *this;
}

Text& Text::SetShrinkLimit(float fraction) {
  format_.shrink_limit = std::max(fraction, kLeastShrinkLimit);
  return *this;
}

Text& Text::SetLineSpacing(float spacing) {
  format_.line_spacing = spacing;
  return *this;
}

Text& Text::SetOutline(Color color, float width) {
  outline_color_ = color;
  outline_width_ = width;
  return *this;
}

Text& Text::SetShadow(Color color, Vec2 offset) {
  shadow_color_ = color;
  shadow_offset_ = offset;
  return *this;
}

Text& Text::SetGradient(Color top, Color bottom) {
  gradient_top_ = top;
  gradient_bottom_ = bottom;
  return *this;
}

std::string Text::PlainText() const {
  std::string plain;
  for (const RichLetter& letter : Letters()) plain += letter.source;
  return plain;
}

Vec2 Text::PreferredSize() const { return PreferredSize(node().Size().x); }

Vec2 Text::PreferredSize(float width) const {
  // A type of its own gives measuring a layout apart from layout_, so asking about another width
  // leaves the arranged text alone. All texts share it and each call overwrites it, so only the
  // size is taken from it.
  struct Scratch : TextLayout {};
  TextLayout& layout = Engine::Global<Scratch>();
  TextFormat unshrunk = format_;
  // The box has no height, and a limit of 1 keeps the text at full size in it.
  unshrunk.shrink_limit = 1;
  layout.Arrange(Letters(), unshrunk, {{0, 0}, {width, 0}});
  return layout.size;
}

const std::vector<RichLetter>& Text::Letters() const {
  if (!parsed_) {
    ParseRichText(text_, format_.font_size, letters_);
    parsed_ = true;
    // The layout refers to letters by index, and new text can come with the same format and
    // rectangle, which Layout alone would not notice.
    arranged_for_.reset();
  }
  return letters_;
}

const TextLayout& Text::Layout() const {
  // Comes before the comparison, because parsing may reset arranged_for_.
  const std::vector<RichLetter>& letters = Letters();
  const std::pair wanted(format_, node().LocalRect());
  if (arranged_for_ != wanted) {
    layout_.Arrange(letters, format_, wanted.second);
    arranged_for_ = wanted;
  }
  return layout_;
}

void Text::Paint(Painter& painter) const {
  if (alpha() <= 0) return;
  const TextLayout& layout = Layout();
  // The shadow lies under the outline, and both lie under the faces.
  PaintBacking(painter, shadow_color_, shadow_offset_);
  if (outline_width_ > 0) PaintBacking(painter, outline_color_, Vec2(0));
  painter.SetShine(arranged_for_->second, shine());
  for (const TextLayout::Line& line : layout.lines) PaintLine(painter, line);
}

// All of a backing goes down before any face, or a letter's outline would bite into its neighbour.
void Text::PaintBacking(Painter& painter, Color color, Vec2 offset) const {
  if (color.a <= 0) return;
  color.a *= alpha();
  // Keeps outline and shadow in proportion: when size 40 is arranged at 20, an outline of 4
  // becomes 2 and the offset halves too. The outline width also counts for the shadow, which thus
  // matches the outlined shape.
  const float shrunk = layout_.font_size / format_.font_size;
  for (const TextLayout::Line& line : layout_.lines) {
    for (std::size_t index = line.begin; index < line.end; ++index) {
      const TextLayout::Placed& placed = layout_.letters[index];
      // Inline sprites have no glyph, and so neither shadow nor outline.
      if (!placed.glyph) continue;
      const float size = layout_.font_size * letters_[index].scale;
      painter.DrawGlyph(*placed.glyph, Vec2(placed.x, line.baseline) + offset * shrunk, size, color,
                        outline_width_ * shrunk + Growth(letters_[index], size));
    }
  }
}

void Text::PaintLine(Painter& painter, const TextLayout::Line& line) const {
  // White at both ends stands for no gradient.
  const bool has_gradient = gradient_top_ != kWhite || gradient_bottom_ != kWhite;
  for (std::size_t index = line.begin; index < line.end; ++index) {
    const RichLetter& letter = letters_[index];
    const TextLayout::Placed& placed = layout_.letters[index];
    const float size = layout_.font_size * letter.scale;
    const Vec2 pen(placed.x, line.baseline);
    // The painter keeps its gradient between calls, so the last letter's would otherwise tint a
    // coloured letter or a sprite.
    painter.ClearGradient();
    if (placed.glyph) {
      if (has_gradient && !letter.colored) {
        // Runs from the baseline up to the capitals' height at the line's size, not the letter's,
        // so letters of different scales share one ramp.
        painter.SetGradient(pen, gradient_bottom_, pen + Vec2(0, line.size * Font::kCapHeight), gradient_top_);
      }
      const Color face = letter.colored ? letter.color.WithAlpha(letter.color.a * alpha()) : color();
      painter.DrawGlyph(*placed.glyph, pen, size, face, Growth(letter, size));
    } else {
      // Centres the sprite on the height of the capitals; one taller than they are sticks out
      // equally above and below.
      const Vec2 corner = pen + Vec2(0, size * (Font::kCapHeight - TextLayout::kSpriteSize) / 2);
      painter.DrawSprite(letter.sprite, {corner, corner + size * TextLayout::kSpriteSize}, kWhite.WithAlpha(alpha()));
    }
  }
}

}  // namespace brim
