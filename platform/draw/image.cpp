/*
 * Paints a node's rectangle with a sprite or a box. Paint finds the rectangle to show, sets cuts
 * when the image is partly filled, and PaintWhole then chooses between box, tiles, nine slices and
 * a single sprite. Cuts, gradient and shine are state kept in the painter, so they are set before
 * the drawing they shape and cleared where the next drawing must not have them.
 */
#include "platform/draw/image.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/painter.h"

namespace brim {
namespace {

// How far an opaque outline's box is drawn in from the edge, as a share of the outline, so that none peeps out.
constexpr float kTuckUnderOutline = 0.5f;

}  // namespace

Image& Image::SetSprite(Sprite sprite) {
  sprite_ = std::move(sprite);
  return *this;
}

Image& Image::SetMode(ImageMode mode) {
  mode_ = mode;
  return *this;
}

Image& Image::SetSpriteScale(float scale) {
  sprite_scale_ = scale;
  return *this;
}

Image& Image::SetNativeSize() {
  // Uses the sprite and scale of this moment; changing either later does not resize the node.
  node().SetSize(sprite_.Size() * sprite_scale_);
  return *this;
}

Image& Image::SetGradient(Color top, Color bottom) {
  // Bottom first, since ApplyLighting runs the gradient upwards from the rectangle's lower corner.
  gradient_from_ = bottom;
  gradient_to_ = top;
  horizontal_gradient_ = false;
  return *this;
}

Image& Image::SetHorizontalGradient(Color left, Color right) {
  gradient_from_ = left;
  gradient_to_ = right;
  horizontal_gradient_ = true;
  return *this;
}

Image& Image::SetAdditive(bool additive) {
  additive_ = additive;
  return *this;
}

Image& Image::SetFill(Fill fill, float amount) {
  fill_ = fill;
  fill_amount_ = Clamp01(amount);
  return *this;
}

Image& Image::SetRadius(float radius) {
  radius_ = radius;
  return *this;
}

Image& Image::SetSoftness(float softness) {
  softness_ = softness;
  return *this;
}

Image& Image::SetRing(float width) {
  ring_ = width;
  return *this;
}

Image& Image::SetOutline(Color color, float width) {
  outline_color_ = color;
  outline_width_ = width;
  return *this;
}

Image& Image::SetShadow(Color color, Vec2 offset, float softness) {
  shadow_color_ = color;
  shadow_offset_ = offset;
  shadow_softness_ = softness;
  return *this;
}

Image& Image::SetFillAmount(float amount) { return SetFill(fill_, amount); }

void Image::Paint(Painter& painter) const {
  if (alpha() <= 0 || fill_amount_ <= 0) return;
  const Rect rect = ShownRect();
  // Put this way round, the test turns away NaN sizes as well as empty ones.
  if (!(rect.size().x > 0 && rect.size().y > 0)) return;
  painter.SetAdditive(additive_);
  if (fill_amount_ < 1) {
    PaintFilled(painter, rect);
  } else {
    PaintWhole(painter, rect);
  }
}

Rect Image::ShownRect() const {
  Rect rect = node().LocalRect();
  // A sprite with a border fills the whole rectangle here, because PaintWhole slices it.
  if (!sprite_ || sprite_.HasBorder() || mode_ != ImageMode::KeepAspect) return rect;
  const Vec2 native = sprite_.Size();
  if (native.x == 0) return {};
  // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle is doubled to
  // 200 by 100, in the middle.
  const Vec2 half = native * std::min(rect.size().x / native.x, rect.size().y / native.y) * 0.5f;
  return {rect.center() - half, rect.center() + half};
}

// A cut is a point on a line and a direction towards the side that is kept. For the straight fills
// the direction lies along one axis, so the point's other coordinate does not matter.
void Image::PaintFilled(Painter& painter, const Rect& rect) const {
  const Vec2 filled = rect.size() * fill_amount_;
  switch (fill_) {
    case Fill::FromLeft:
      painter.AddCut(rect.min + filled, {-1, 0});
      break;
    case Fill::FromRight:
      painter.AddCut(rect.max - filled, {1, 0});
      break;
    case Fill::FromBottom:
      painter.AddCut(rect.min + filled, {0, -1});
      break;
    case Fill::FromTop:
      painter.AddCut(rect.max - filled, {0, 1});
      break;
    case Fill::Clockwise:
    case Fill::CounterClockwise: {
      // Cuts leave convex shapes only, so more than half a turn is a half and a wedge.
      float side = fill_ == Fill::Clockwise ? 1 : -1;
      const float angle = 2 * kPi * fill_amount_;
      // Points from the hand back to the part already swept, and must be worked out before side is
      // flipped below. Clockwise at 0.25 it is (0, 1), which with the right half leaves the top
      // right quarter.
      const Vec2 behind_the_hand(-side * std::cos(angle), std::sin(angle));
      // At 0.75 clockwise the right half is painted first. The wedge is then the left half cut by
      // (0, -1), the bottom left quarter.
      if (fill_amount_ > 0.5f) {
        painter.AddCut(rect.center(), {side, 0});
        PaintWhole(painter, rect);
        // Otherwise the first half's cut would still hold and leave nothing of the wedge, which
        // lies on the other side.
        painter.ClearCuts();
        side = -side;
      }
      painter.AddCut(rect.center(), {side, 0});
      painter.AddCut(rect.center(), behind_the_hand);
    }
  }
  PaintWhole(painter, rect);
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
  if (!sprite_) return PaintBox(painter, rect);
  ApplyLighting(painter, rect);
  // Comes before the border test, so a tiled sprite is repeated whole even if it has a border.
  if (mode_ == ImageMode::Tiled) {
    PaintTiled(painter, rect);
  } else if (sprite_.HasBorder()) {
    PaintSliced(painter, rect);
  } else {
    painter.DrawSprite(sprite_, rect, color());
  }
}

// Takes the rectangle of the whole image, so that light runs across slices and tiles as one and
// does not start again in each.
void Image::ApplyLighting(Painter& painter, const Rect& rect) const {
  painter.SetShine(rect, shine());
  if (gradient_from_ == kWhite && gradient_to_ == kWhite) return;
  const Vec2 end = horizontal_gradient_ ? Vec2(rect.max.x, rect.min.y) : Vec2(rect.min.x, rect.max.y);
  painter.SetGradient(rect.min, gradient_from_, end, gradient_to_);
}

void Image::PaintBox(Painter& painter, const Rect& rect) const {
  const auto faded = [this](Color color) { return color.WithAlpha(color.a * alpha()); };
  // Drawn from back to front, shadow, box, outline, with the shadow before any lighting is set.
  painter.DrawBox({rect.min + shadow_offset_, rect.max + shadow_offset_}, faded(shadow_color_),
                  {radius_, shadow_softness_, ring_});

  // An opaque outline of 6 draws the box in by 3, so a radius of 48 becomes 45 and the corners
  // stay concentric. Under a translucent outline the box keeps its full size, as the gap would
  // show through.
  const float tuck = outline_color_.a >= 1 && ring_ == 0 ? outline_width_ * kTuckUnderOutline : 0;
  ApplyLighting(painter, rect);
  painter.DrawBox({rect.min + tuck, rect.max - tuck}, color(), {radius_ - tuck, softness_, ring_});
  // The outline keeps its plain colour, so the box's lighting ends here.
  painter.ClearGradient();
  painter.SetShine(rect, 0);

  if (outline_width_ > 0) painter.DrawBox(rect, faded(outline_color_), {radius_, softness_, outline_width_});
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
  const Vec2 native = sprite_.Size();
  if (native.x == 0) return;
  const Vec2 low(sprite_.border().left, sprite_.border().bottom);
  const Vec2 high(sprite_.border().right, sprite_.border().top);
  // In a rectangle too small for it, the whole frame shrinks and corners keep their shape.
  const Vec2 room = rect.size() / glm::max(low + high, 1e-3f);
  // Borders of 20 and 20 in a rectangle 30 wide leave room for 0.75, so each is drawn 15 wide and
  // the middle column has no width. Both axes share the smallest scale.
  const float scale = std::min({sprite_scale_, room.x, room.y});

  const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  // The same four lines as shares of the sprite: a border of 20 in 100 gives 0, 0.2, 0.8 and 1.
  const Vec2 part[] = {Vec2(0), low / native, 1.0f - high / native, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.DrawSprite(sprite_, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, color(),
                         {{part[x].x, part[y].y}, {part[x + 1].x, part[y + 1].y}}, native * sprite_scale_);
    }
  }
}

void Image::PaintTiled(Painter& painter, const Rect& rect) const {
  const Vec2 tile = sprite_.Size() * sprite_scale_;
  if (!(tile.x > 0)) return;
  // Rounded up, so that the last column and row reach the far edges.
  const Vec2Int count(CeilToInt(rect.size().x / tile.x), CeilToInt(rect.size().y / tile.y));
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      // Cells at the far edges are cut short and show as much less of the sprite. Tiles of 40
      // across 100 make three columns, the last 20 wide with the left half of the sprite.
      const Rect cell{rect.min + tile * Vec2(x, y), glm::min(rect.min + tile * Vec2(x + 1, y + 1), rect.max)};
      painter.DrawSprite(sprite_, cell, color(), {Vec2(0), cell.size() / tile}, tile);
    }
  }
}

}  // namespace brim
