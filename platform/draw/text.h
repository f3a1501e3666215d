// A label in its node's rectangle: centred, on one line, and shrunk if it is too wide, unless told otherwise. With an
// empty rectangle it is simply aligned about the node's position. Sizes are in the node's units, in the world too.
//
//   node.Add<Text>("Play on <sprite=0> 100", 64).SetOutline(kInk, 6);
//
// Tags: <b>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=yellow>, <size=60>, <size=135%>, their closing forms,
// <sprite=0> and <sprite name=coin>. Anything else between angle brackets is shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/graphic.h"
#include "platform/draw/sprite.h"
#include "platform/draw/text_layout.h"

namespace brim {

// The pictures that <sprite> tags name, numbered in the order added. A name that was not added is taken as a Sprite's.
class InlineSprites {
 public:
  static InlineSprites& Instance();

  void Add(std::string name, Sprite sprite);
  Sprite Find(std::string_view name) const;
  Sprite At(int index) const;

 private:
  std::vector<std::pair<std::string, Sprite>> sprites_;
};

class Text : public ChainedGraphic<Text> {
 public:
  explicit Text(std::string_view text = {}, float font_size = 48, Color color = kWhite);

  const std::string& text() const { return text_; }
  // Costs nothing when the text is the same.
  Text& SetText(std::string_view text);
  // As the player reads it, without the tags.
  std::string PlainText() const;

  float font_size() const { return format_.font_size; }
  Text& SetFontSize(float size);
  // One of the `anchor` points.
  Text& SetAlignment(Vec2 alignment);
  // Breaks lines at the rectangle's width; shrinking then also keeps the text within its height.
  Text& SetWrap(bool wrap = true);
  // The smallest fraction of the font size that it may shrink to; 1 turns shrinking off.
  Text& SetShrinkLimit(float fraction);
  // A multiple of the usual distance between lines.
  Text& SetLineSpacing(float spacing);

  // Outside the letters, at most a sixth of the font size wide. Outline and shadow fade with the text.
  Text& SetOutline(Color color, float width);
  Text& SetShadow(Color color, Vec2 offset);
  // Over each line; multiplies the colour.
  Text& SetGradient(Color top, Color bottom);

  // What it needs at its full font size; a wrapping text is broken at its present width.
  Vec2 PreferredSize() const;
  // The same for a width that it does not have yet.
  Vec2 PreferredSize(float width) const;

  // The lines as they are drawn in the node's present rectangle.
  const TextLayout& Layout() const;

  void Paint(Painter& painter) const override;

 private:
  const std::vector<RichLetter>& Letters() const;
  void PaintBacking(Painter& painter, Color color, Vec2 offset) const;
  void PaintLine(Painter& painter, const TextLayout::Line& line) const;

  std::string text_;
  TextFormat format_;
  Color outline_color_ = kClear;
  float outline_width_ = 0;
  Color shadow_color_ = kClear;
  Vec2 shadow_offset_{0};
  Color gradient_top_ = kWhite;
  Color gradient_bottom_ = kWhite;

  // Worked out when first needed, and again only after a change.
  mutable bool parsed_ = false;
  mutable std::vector<RichLetter> letters_;
  mutable std::optional<std::pair<TextFormat, Rect>> arranged_for_;
  mutable TextLayout layout_;
};

}  // namespace brim
