/*
 * Turns a level's cells into rectangles and corners, then paints the tray from them as flat
 * layers. Outline does the searching once per call and fills three lists; Paint only reads them.
 * Until Outline has run the lists are empty and nothing is drawn. The lists hold the bare outline
 * without margins, so that each sheet and the shadow can grow the same shapes by its own amount.
 */
#include "level/game/board_frame.h"

#include <algorithm>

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
// Has to stay above the widest margin, because the fillet's radius is this less the margin: 0.37 -
// 0.25 leaves 0.12 at the rim.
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
  // Gives the last cell of the run. The first is taken to belong and is not tested.
  const auto run_from = [&](Vec2Int first, Vec2Int step, const auto& belongs) {
    Vec2Int last = first;
    while (belongs(last + step)) last += step;
    return last;
  };
  const auto around = [&](Vec2Int first, Vec2Int last) { return Grown({place(first), place(last)}, CELL_SPACING / 2); };
  // A run of cells, made as thick as the board allows: edges that many boxes draw come out uneven.
  const auto add_strip = [&](Vec2Int first, Vec2Int along) {
    // Only the first cell of a run goes on; the others would find the same strip again.
    if (has(first - along)) return;
    const Vec2Int span = run_from(first, along, has) - first;
    const auto starts_as_long_a_run = [&](Vec2Int cell) {
      // Rows that reach further still count. For a run of three from (0, 0) the span is (2, 0), so
      // a row from (0, 1) to (4, 1) passes, while one that ends at (1, 1) does not.
      return has(cell) && glm::all(glm::greaterThanEqual(run_from(cell, along, has), cell + span));
    };
    const Vec2Int across(along.y, along.x);
    const Rect strip =
        around(run_from(first, -across, starts_as_long_a_run), run_from(first, across, starts_as_long_a_run) + span);
    // Runs side by side often grow into the same rectangle. A 3 by 3 board has three rows and
    // three columns that all yield the whole square, and it is kept once.
    if (std::ranges::find(strips_, strip) == strips_.end()) strips_.push_back(strip);
  };

  strips_.clear();
  near_edges_.clear();
  inner_corners_.clear();
  for (const Vec2Int cell : cells) {
    add_strip(cell, {1, 0});
    add_strip(cell, {0, 1});
    // Starts a stretch only where the cell to the left does not face the player, so each stretch
    // is added once.
    if (faces_player(cell) && !faces_player(cell - Vec2Int(1, 0))) {
      near_edges_.push_back(around(cell, run_from(cell, {1, 0}, faces_player)));
    }
    for (const Vec2Int diagonal : {Vec2Int(1, 1), Vec2Int(1, -1), Vec2Int(-1, 1), Vec2Int(-1, -1)}) {
      // An inner corner needs both side neighbours present and the diagonal one absent. With cells
      // (0, 0), (1, 0) and (0, 1), only (0, 0) towards (1, 1) qualifies.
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
    // The margin pushes both edges out, so the corner where they meet moves along the diagonal.
    const Vec2 corner = point + outward * margin;
    // It starts inside the strips, so that no seam shows.
    const Rect area = Between(point, corner + outward * fillet);
    // Fills what lies outside a rounded box standing in the empty square, which leaves a concave
    // curve between the two edges.
    painter.DrawAroundBox(area, color, Between(corner, corner + outward * CELL_SPACING), {.radius = fillet}, 1);
  }
}

void BoardFrame::LayFlat(Painter& painter, float height) const {
  // The quarter turn lays the painter's x and y onto the board's x and z. The height is written
  // afterwards, so it stays along the node's own y.
  Mat4 flat = glm::mat4_cast(FromEuler({90, 0, 0}));
  flat[3].y = height;
  painter.SetTransform(node().WorldMatrix() * flat);
}

}  // namespace brim
