// What a Drawable draws with. Every Paint call starts in its node's own space, with plain settings and the alpha and
// clipping of the groups and masks above it. Flat shapes lie in the xy plane of the current transform.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/draw/mesh.h"
#include "platform/draw/sprite.h"

namespace brim {

class Atlas;
class DrawList;
class Rasteriser;
struct DrawItem;
struct FlatVertex;
struct Glyph;

struct BoxStyle {
  float radius = 0;
  // The width over which the edge is blurred.
  float softness = 0;
  // Above 0, only a band of this width inside the edge is drawn.
  float ring = 0;
};

class Painter {
 public:
  Painter(DrawList& list, Atlas& atlas, Rasteriser& rasteriser);

  // Starts on an item; for the composer.
  void Begin(const DrawItem& item, const Mat4& view_projection);

  bool on_canvas() const { return on_canvas_; }
  // The rotation that makes a flat shape face the viewer.
  Quat facing() const;

  // --- Settings, which last until changed or until Paint returns

  // From the space of the shapes that follow to the world.
  void SetTransform(const Mat4& to_world);
  void SetAdditive(bool additive) { additive_ = additive; }
  // Multiplies colours by a blend that runs between two points.
  void SetGradient(Vec2 from, Color from_color, Vec2 to, Color to_color);
  void ClearGradient() { gradient_.reset(); }
  // A location outside 0..1 turns it off.
  void SetShine(const Rect& rect, float location);
  // Keeps only the side of the line through `point` that `normal` points to. Up to two at a time.
  void AddCut(Vec2 point, Vec2 normal);
  void ClearCuts() { cut_count_ = 0; }

  // --- Shapes

  void DrawBox(const Rect& rect, Color color, const BoxStyle& style = {});
  // Fills `area` except for the box `hole`, which is open by `strength` (0 to 1).
  void DrawAroundBox(const Rect& area, Color color, const Rect& hole, const BoxStyle& style, float strength);
  // Stretches `part` of the sprite (fractions of it, y up) over the rectangle. `detail` is the units that the whole
  // sprite should be sharp at, when that is not what the stretch implies.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = kWhite, const Rect& part = {{0, 0}, {1, 1}},
                  std::optional<Vec2> detail = {});
  // `pen` is on the baseline; `grow` thickens the letter on every side.
  void DrawGlyph(const Glyph& glyph, Vec2 pen, float font_size, Color color, float grow);
  // In the world only. The current transform does not apply.
  void DrawMesh(const Mesh& mesh, const Mat4& to_world, const Material& material);

 private:
  struct Gradient {
    Vec2 origin, slope;
    Color from, to;
  };
  // The points p with dot(normal, p) >= offset.
  struct HalfPlane {
    Vec2 normal;
    float offset;
  };
  struct Polygon;

  void Emit(const Rect& rect, const Rect& uv, Color color, const FlatVertex& style);
  void EmitBox(const Rect& area, Color color, const Rect& box, const BoxStyle& style, float outside, float inside);
  void ClipToMask(Polygon& polygon) const;
  Vec3 Project(Vec2 point) const { return origin_ + x_axis_ * point.x + y_axis_ * point.y; }
  float SpriteDetail() const;
  Color ColorAt(Vec2 point, Color color) const;

  DrawList& list_;
  Atlas& atlas_;
  Rasteriser& rasteriser_;
  Vec2 half_screen_;
  float canvas_scale_;
  const DrawItem* item_ = nullptr;
  const Mat4* view_projection_ = nullptr;
  bool on_canvas_ = false;
  // Views are orthographic, so the plane being painted maps to the screen by three vectors.
  // They are in pixels from the screen's centre, with depth from -1 to 1.
  Vec3 origin_, x_axis_, y_axis_;
  float pixels_per_unit_ = 1;
  bool additive_ = false;
  std::optional<Gradient> gradient_;
  std::optional<HalfPlane> shine_;
  std::array<HalfPlane, 2> cuts_;
  int cut_count_ = 0;
};

}  // namespace brim
