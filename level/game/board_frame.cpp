#include "level/game/board_frame.h"

#include "core/common/common_types.h"
#include "core/levels/level_blueprint.h"
#include "platform/draw/painter.h"

namespace brim {
namespace {

using CommonTypes::CELL_SPACING;

// The tray is a pile of flat sheets, each the board's outline grown by a margin.
struct Sheet {
  float height;
  float margin;
  Color color;
};

constexpr float kRimWidth = 0.25f;
constexpr float kBaseHeight = -0.62f;
constexpr Sheet kSheets[] = {
    {kBaseHeight, kRimWidth, Color::Hex(0x33227f)},
    {-0.1f, kRimWidth, Color::Hex(0xb7a3ff)},
    {-0.13f, kRimWidth - 0.03f, Color::Hex(0x6a4be0)},
    {-0.14f, 0.06f, Color::Hex(0x3b2a96)},
};
// Of a sheet without a margin. Margins round outer corners more and inner ones less, which keeps the rim even.
constexpr float kOuterRadius = 0.17f;
constexpr float kInnerRadius = 0.37f;

constexpr Color kShadow = Color::Hex(0x2b1d55, 0.3f);
constexpr float kShadowHeight = kBaseHeight - 0.3f;
constexpr float kShadowSoftness = 0.3f;
// Below the shadows and highlights that lie on the cells.
constexpr int kSortingOrder = -100;

Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }
Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

}  // namespace

BoardFrame::BoardFrame() { SetSortingOrder(kSortingOrder); }

void BoardFrame::Outline(const LevelBlueprint& level) {
  const std::vector<Vec2Int>& cells = level.cell_coordinates;
  const Vec3 center = level.GetCenter();
  const auto place = [&](Vec2Int cell) { return (Vec2(cell) - Vec2(center.x, center.z)) * CELL_SPACING; };
  const auto has = [&](Vec2Int cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); };
  const auto faces_player = [&](Vec2Int cell) { return has(cell) && !has(cell - Vec2Int(0, 1)); };
  const auto add_run = [&](std::vector<Rect>& runs, Vec2Int first, Vec2Int step, const auto& belongs) {
    if (!belongs(first) || belongs(first - step)) return;
    Vec2Int last = first;
    while (belongs(last + step)) last += step;
    runs.push_back(Grown({place(first), place(last)}, CELL_SPACING / 2));
  };

  strips_.clear();
  near_edges_.clear();
  inner_corners_.clear();
  for (const Vec2Int cell : cells) {
    add_run(strips_, cell, {1, 0}, has);
    add_run(strips_, cell, {0, 1}, has);
    add_run(near_edges_, cell, {1, 0}, faces_player);
    for (const Vec2Int diagonal : {Vec2Int(1, 1), Vec2Int(1, -1), Vec2Int(-1, 1), Vec2Int(-1, -1)}) {
      if (has(cell + diagonal) || !has({cell.x + diagonal.x, cell.y}) || !has({cell.x, cell.y + diagonal.y})) continue;
      inner_corners_.push_back({place(cell) + Vec2(diagonal) * (CELL_SPACING / 2), Vec2(diagonal)});
    }
  }
}

void BoardFrame::Paint(Painter& painter) const {
  LayFlat(painter, kShadowHeight);
  for (const Rect& edge : near_edges_) {
    painter.DrawBox(Grown(edge, kRimWidth), kShadow, {.radius = kOuterRadius + kRimWidth, .softness = kShadowSoftness});
  }
  for (const Sheet& sheet : kSheets) PaintSheet(painter, sheet.height, sheet.margin, sheet.color);
}

void BoardFrame::PaintSheet(Painter& painter, float height, float margin, Color color) const {
  LayFlat(painter, height);
  for (const Rect& strip : strips_) painter.DrawBox(Grown(strip, margin), color, {.radius = kOuterRadius + margin});

  const float fillet = kInnerRadius - margin;
  for (const auto& [point, outward] : inner_corners_) {
    const Vec2 corner = point + outward * margin;
    // It starts inside the strips, so that no seam shows.
    const Rect area = Between(point, corner + outward * fillet);
    painter.DrawAroundBox(area, color, Between(corner, corner + outward * CELL_SPACING), {.radius = fillet}, 1);
  }
}

void BoardFrame::LayFlat(Painter& painter, float height) const {
  Mat4 flat = glm::mat4_cast(FromEuler({90, 0, 0}));
  flat[3].y = height;
  painter.SetTransform(node().WorldMatrix() * flat);
}

}  // namespace brim
