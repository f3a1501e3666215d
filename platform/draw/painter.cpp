/*
 * Turns boxes, sprites, glyphs and meshes into entries of a DrawList. Begin must come before any
 * drawing: it keeps pointers to the item and the view matrix and resets the settings that the
 * shapes read. Flat shapes end in Emit, which drops what lies off screen, clips by cuts and mask,
 * and writes the vertices; DrawMesh goes to the list directly. SetTransform reduces the matrices
 * to three vectors in pixels, which projection, size tests and mask clipping share.
 */
#include "platform/draw/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/draw_order.h"
#include "platform/draw/font.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_art.h"

namespace brim {
namespace {

// In world units: lets a decal lie right on a surface.
constexpr float kDecalLift = 0.003f;
constexpr float kHardEdge = 1e4f;
// Farther out than the ends of a sweep, where SetShine puts the nearest corner of the rectangle at
// distance 1.
constexpr float kNoShine = 2;
constexpr float kShineWidth = 0.16f;
constexpr Vec2 kShineDirection{0.92f, -0.39f};
// Each step adds four clips, and each clip at most one point: 4 corners, 2 cuts, 4 mask sides and
// 16 corner lines make 26 of Polygon's 32 points. Six steps would need 34.
constexpr int kMaskCornerSides = 4;

Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

// Colour is scaled by alpha before rounding, so white at alpha 0.5 gives 128 in each channel. An
// alpha byte of 0 makes premultiplied blending add the colour without dimming what is behind it.
glm::u8vec4 Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a) * 255;
  const auto channel = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), additive ? 0 : channel(1)};
}

}  // namespace

// Convex. Clipping here instead of on the graphics card keeps masks and fills from parting batches.
struct Painter::Polygon {
  std::array<Vec2, 32> points;
  int count = 0;

  void Clip(const HalfPlane& plane) {
    const auto depth = [&](Vec2 point) { return glm::dot(plane.normal, point) - plane.offset; };
    // An empty polygon leaves here too.
    if (std::all_of(points.begin(), points.begin() + count, [&](Vec2 point) { return depth(point) >= 0; })) return;
    const Polygon whole = *this;
    count = 0;
    for (int index = 0; index < whole.count && count + 2 <= std::ssize(points); ++index) {
      const Vec2 from = whole.points[index], to = whole.points[(index + 1) % whole.count];
      if (depth(from) >= 0) points[count++] = from;
      if ((depth(from) >= 0) != (depth(to) >= 0)) {
        // The two depths lie on different sides, so the divisor is never 0. Depths 3 and -1 put
        // the new point 3/4 of the way along.
        points[count++] = Lerp(from, to, depth(from) / (depth(from) - depth(to)));
      }
    }
  }
};

Painter::Painter(DrawList& list, Atlas& atlas, Rasteriser& rasteriser)
    : list_(list),
      atlas_(atlas),
      rasteriser_(rasteriser),
      half_screen_(Screen::Instance().size() * 0.5f),
      canvas_scale_(Screen::Instance().CanvasScale()) {}

void Painter::Begin(const DrawItem& item, const Mat4& view_projection) {
  item_ = &item;
  view_projection_ = &view_projection;
  on_canvas_ = !item.camera;
  additive_ = false;
  gradient_.reset();
  shine_.reset();
  cut_count_ = 0;
  // Comes last, because it reads view_projection_ and on_canvas_.
  SetTransform(item.drawable->node().WorldMatrix());
}

Quat Painter::facing() const { return on_canvas_ ? kNoRotation : item_->camera->node().WorldRotation(); }

void Painter::SetTransform(const Mat4& to_world) {
  const Vec3 to_pixels(half_screen_, 1);
  // The z column is not needed, as flat shapes have z = 0. Scaling by half the screen turns view
  // coordinates into pixels: 0.5 on a screen 1080 wide is 270.
  x_axis_ = Vec3(*view_projection_ * to_world[0]) * to_pixels;
  y_axis_ = Vec3(*view_projection_ * to_world[1]) * to_pixels;
  origin_ = Vec3(*view_projection_ * to_world[3]) * to_pixels;
  if (!on_canvas_) origin_.z -= kDecalLift / Camera::kDepthRange;
  pixels_per_unit_ = std::max(glm::length(Vec2(x_axis_)), glm::length(Vec2(y_axis_)));
}

void Painter::SetGradient(Vec2 from, Color from_color, Vec2 to, Color to_color) {
  // Dividing by the squared length makes the dot product in ColorAt 0 at `from` and 1 at `to`, so
  // the two points must differ.
  gradient_ = {from, (to - from) / glm::dot(to - from, to - from), from_color, to_color};
}

void Painter::SetShine(const Rect& rect, float location) {
  shine_.reset();
  const float span = glm::dot(rect.size(), glm::abs(kShineDirection));
  if (location <= 0 || location >= 1 || span <= 0) return;
  const Vec2 normal = kShineDirection / (span * kShineWidth);
  // In units of the scaled normal the rectangle is 1 / 0.16 = 6.25 long. The centre of the shine
  // travels 8.25, from 1 before the near corner to 1 past the far one, so it enters and leaves
  // smoothly.
  shine_ = {normal, glm::dot(normal, rect.center()) + (location - 0.5f) * (1 / kShineWidth + 2)};
}

// The normal needs no unit length, since Clip uses just the sign and the ratio of depths. A third
// cut without ClearCuts makes at() throw.
void Painter::AddCut(Vec2 point, Vec2 normal) { cuts_.at(cut_count_++) = {normal, glm::dot(normal, point)}; }

void Painter::DrawBox(const Rect& rect, Color color, const BoxStyle& style) {
  if (color.a <= 0 || !(pixels_per_unit_ > 0 && rect.size().x > 0 && rect.size().y > 0)) return;
  // Upright square boxes get no soft edge, so that they tile and reach the screen's border.
  const bool upright = x_axis_.y == 0 && y_axis_.x == 0;
  if (upright && style.radius <= 0 && style.softness <= 0 && style.ring <= 0) {
    EmitBox(rect, color, rect, style, 1, 1);
  } else {
    // The edge is centred on the outline, so half of it lies outside. At 2 pixels a unit without
    // softness that is 0.25 units, or half a pixel.
    EmitBox(Grown(rect, (style.softness + 1 / pixels_per_unit_) / 2), color, rect, style, 0, 1);
  }
}

void Painter::DrawAroundBox(const Rect& area, Color color, const Rect& hole, const BoxStyle& style, float strength) {
  EmitBox(area, color, hole, style, 1, 1 - Clamp01(strength));
}

void Painter::EmitBox(const Rect& area, Color color, const Rect& box, const BoxStyle& style, float outside,
                      float inside) {
  const Vec2 half = box.size() * 0.5f;
  // A 40x20 box with radius 50 gets radius 10, which leaves a core of half size (10, 0).
  const float radius = std::max(0.0f, std::min({style.radius, half.x, half.y}));
  FlatVertex look{.kind = FlatVertex::kBox,
                  .outside = outside,
                  .inside = inside,
                  .sharpness = std::min(1 / (style.softness + 1 / pixels_per_unit_), kHardEdge),
                  .core = half - radius,
                  .edge = radius};
  if (style.ring > 0) look.ring = style.ring;
  // For a box, uv carries the offset from the box's centre, so `area` may be larger than the box.
  Emit(area, {area.min - box.center(), area.max - box.center()}, color, look);
}

// Things that pop in pass through every size, and are not rasterised anew for each.
float Painter::SpriteDetail() const {
  // Rounds to a power of two: 90 pixels a unit gives 64, and 100 gives 128.
  if (!on_canvas_) return std::exp2(std::round(std::log2(pixels_per_unit_)));
  const float scale = pixels_per_unit_ / canvas_scale_;
  // Larger scales round up from a fraction of 0.4: 2.3 gives 2, and 2.45 gives 3.
  return canvas_scale_ * (scale < 0.55f ? 0.5f : scale < 1.4f ? 1 : std::round(scale + 0.1f));
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Rect& part,
                         std::optional<Vec2> detail) {
  if (!sprite || color.a <= 0 || !(pixels_per_unit_ > 0 && rect.size().x > 0 && rect.size().y > 0)) return;
  // Half a sprite stretched over 100 units implies 200 for the whole. The absolute value allows a
  // reversed `part`, which mirrors the picture.
  const Vec2 pixels = detail.value_or(rect.size() / glm::abs(part.size())) * SpriteDetail();
  const Rect* uv = SpriteArt::Of(sprite).Find(atlas_, rasteriser_, pixels);
  if (uv) Emit(rect, {uv->min + uv->size() * part.min, uv->min + uv->size() * part.max}, color, {});
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float font_size, Color color, float grow) {
  const float font_pixels = font_size * pixels_per_unit_;
  if (!(font_pixels > 0) || !glyph.Prepare(atlas_, rasteriser_)) return;
  const float pixel = 1 / font_pixels;
  // In multiples of the font size, like `pixel`. The limit keeps the thickened edge inside the
  // distances that the field holds.
  const float growth = std::min(grow / font_size, std::max(0.0f, Glyph::kSpread - pixel * 0.6f));
  // Only as much of the field is drawn as the edge can reach.
  const Rect shown = Grown(glyph.bounds, std::min(0.0f, growth + pixel - Glyph::kSpread));
  const Vec2 uv_trim = (shown.min - glyph.bounds.min) / glyph.bounds.size() * glyph.slot.uv.size();
  // An edge of 0.5 is the plain outline; growing by the full kSpread would lower it to 0.
  Emit({pen + shown.min * font_size, pen + shown.max * font_size},
       {glyph.slot.uv.min + uv_trim, glyph.slot.uv.max - uv_trim}, color,
       {.kind = FlatVertex::kLetter,
        .sharpness = std::max(1.0f, 2 * Glyph::kSpread * font_pixels),
        .edge = 0.5f - growth / (2 * Glyph::kSpread)});
}

void Painter::DrawMesh(const Mesh& mesh, const Mat4& to_world, const Material& material) {
  const Color color = material.base_color.WithAlpha(material.base_color.a * item_->alpha);
  if (!mesh || on_canvas_ || color.a <= 0) return;
  const Mat4 rows = glm::transpose(to_world);
  const Vec3 glow = glm::max(Vec3(material.glow.r, material.glow.g, material.glow.b), 0.0f);
  // The last matrix row is left out, as it is constant for an affine transform. A gloss of -1
  // marks unlit, apart from the normal range of 0 to 1.
  list_.AddMesh(mesh, {{rows[0], rows[1], rows[2]}, color, glow / (glow + 1.0f), material.unlit ? -1 : material.gloss});
}

void Painter::ClipToMask(Polygon& polygon) const {
  // Keeps the canvas points p with dot(outward, p - point) <= reach.
  const auto keep = [&](Vec2 outward, Vec2 point, float reach) {
    // Moves the mask's line from canvas units to pixels and then into the shape's own space, where
    // the polygon lives. Clip keeps what is above a limit, hence the minus signs.
    const float limit = (glm::dot(outward, point) + reach) * canvas_scale_ - glm::dot(outward, Vec2(origin_));
    polygon.Clip({-Vec2(glm::dot(outward, Vec2(x_axis_)), glm::dot(outward, Vec2(y_axis_))), -limit});
  };
  const Rect& clip = *item_->clip;
  keep({-1, 0}, clip.min, 0);
  keep({0, -1}, clip.min, 0);
  keep({1, 0}, clip.max, 0);
  keep({0, 1}, clip.max, 0);

  const float radius = std::min({item_->clip_radius, clip.size().x / 2, clip.size().y / 2});
  if (radius <= 0 || polygon.count == 0) return;
  for (int side = 1; side <= kMaskCornerSides; ++side) {
    // Lines at 18, 36, 54 and 72 degrees touch the corner's circle and stand in for its curve.
    const float angle = kPi / 2 * side / (kMaskCornerSides + 1);
    const Vec2 outward(std::cos(angle), std::sin(angle));
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      keep(outward * corner, clip.center() + (clip.size() * 0.5f - radius) * corner, radius);
    }
  }
}

Color Painter::ColorAt(Vec2 point, Color color) const {
  if (!gradient_) return color;
  return color * Lerp(gradient_->from, gradient_->to, Clamp01(glm::dot(point - gradient_->origin, gradient_->slope)));
}

void Painter::Emit(const Rect& rect, const Rect& uv, Color color, const FlatVertex& style) {
  const Vec2 size = rect.size();
  // Half the size of the upright box around the projected shape. A gap of 0 or more on either axis
  // means that nothing reaches the screen.
  const Vec2 reach = (glm::abs(Vec2(x_axis_)) * size.x + glm::abs(Vec2(y_axis_)) * size.y) * 0.5f;
  const Vec2 gap = glm::abs(Vec2(Project(rect.center()))) - reach - half_screen_;
  if (!(size.x > 0 && size.y > 0 && gap.x < 0 && gap.y < 0)) return;

  color.a *= item_->alpha;
  const bool depth_tested = !on_canvas_ && !item_->drawable->on_top();
  const Vec2 uv_per_unit = uv.size() / size;
  const Vec3 to_view(1.0f / half_screen_, 1);
  const glm::u8vec4 plain_color = Premultiplied(color, additive_);
  const auto add_quad = [&](std::initializer_list<Vec2> points) {
    // Room for four vertices, so each call must pass four points.
    FlatVertex* vertex = list_.AddQuad(depth_tested);
    for (const Vec2 point : points) {
      *vertex = style;
      vertex->position = Project(point) * to_view;
      vertex->uv = uv.min + (point - rect.min) * uv_per_unit;
      vertex->shine = shine_ ? glm::dot(shine_->normal, point) - shine_->offset : kNoShine;
      vertex->color = gradient_ ? Premultiplied(ColorAt(point, color), additive_) : plain_color;
      ++vertex;
    }
  };

  const Vec2 bottom_right(rect.max.x, rect.min.y), top_left(rect.min.x, rect.max.y);
  if (cut_count_ == 0 && !item_->clip) return add_quad({rect.min, bottom_right, rect.max, top_left});

  Polygon polygon{{rect.min, bottom_right, rect.max, top_left}, 4};
  for (int cut = 0; cut < cut_count_; ++cut) polygon.Clip(cuts_[cut]);
  if (item_->clip) ClipToMask(polygon);
  const auto& points = polygon.points;
  // Two triangles of the fan go into each quad. A pentagon gives 0 1 2 3 and 0 3 4 4, where the
  // repeated point makes the spare triangle empty.
  for (int index = 1; index + 1 < polygon.count; index += 2) {
    add_quad({points[0], points[index], points[index + 1], points[std::min(index + 2, polygon.count - 1)]});
  }
}

}  // namespace brim
