// A sprite, or without one a box of colour, filling its node's rectangle.
//
//   node.Add<Image>(Sprite("icons/coin"));
//   node.Add<Image>(kCream).SetRadius(48).SetOutline(kInk, 6).SetShadow(kLip, {0, -14});
#pragma once

#include "platform/draw/graphic.h"
#include "platform/draw/sprite.h"

namespace brim {

enum class ImageMode {
  // As large as fits without distortion. The default; a sprite with a border is sliced instead.
  KeepAspect,
  Stretch,
  // Repeats from the bottom-left corner.
  Tiled,
};

// The side that a partly filled image grows from; the radial ones start at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

class Image : public ChainedGraphic<Image> {
 public:
  // A radius that makes a pill, or of a square a disc.
  static constexpr float kRound = 1e6f;

  Image() = default;
  explicit Image(Color color) { SetColor(color); }
  explicit Image(Sprite sprite, Color color = kWhite) : sprite_(std::move(sprite)) { SetColor(color); }

  const Sprite& sprite() const { return sprite_; }
  Image& SetSprite(Sprite sprite);
  Image& SetMode(ImageMode mode);
  // Node units for each unit of the sprite, in borders and tiles.
  Image& SetSpriteScale(float scale);
  // Gives the node the sprite's own size.
  Image& SetNativeSize();

  // Both multiply the colour.
  Image& SetGradient(Color top, Color bottom);
  Image& SetHorizontalGradient(Color left, Color right);
  // Adds light to what lies behind instead of covering it.
  Image& SetAdditive(bool additive = true);

  float fill_amount() const { return fill_amount_; }
  Image& SetFill(Fill fill, float amount = 1);
  Image& SetFillAmount(float amount);

  // --- Boxes only

  Image& SetRadius(float radius);
  // Blurs the edge over this distance: soft shadows and glows.
  Image& SetSoftness(float softness);
  // Leaves only a band of this width inside the edge.
  Image& SetRing(float width);
  // A band of another colour along the inside of the edge, which fades with the image.
  Image& SetOutline(Color color, float width);
  // A copy of the box behind it, which fades with it: a button's lip, or with softness a drop shadow.
  Image& SetShadow(Color color, Vec2 offset, float softness = 0);

  void Paint(Painter& painter) const override;

 private:
  Rect ShownRect() const;
  void ApplyLighting(Painter& painter, const Rect& rect) const;
  void PaintBox(Painter& painter, const Rect& rect) const;
  void PaintSliced(Painter& painter, const Rect& rect) const;
  void PaintTiled(Painter& painter, const Rect& rect) const;
  void PaintFilled(Painter& painter, const Rect& rect) const;
  void PaintWhole(Painter& painter, const Rect& rect) const;

  Sprite sprite_;
  ImageMode mode_ = ImageMode::KeepAspect;
  float sprite_scale_ = 1;
  Color gradient_from_ = kWhite;
  Color gradient_to_ = kWhite;
  bool horizontal_gradient_ = false;
  bool additive_ = false;
  Fill fill_ = Fill::FromLeft;
  float fill_amount_ = 1;
  float radius_ = 0;
  float softness_ = 0;
  float ring_ = 0;
  Color outline_color_ = kClear;
  float outline_width_ = 0;
  Color shadow_color_ = kClear;
  Vec2 shadow_offset_{0};
  float shadow_softness_ = 0;
};

}  // namespace brim
