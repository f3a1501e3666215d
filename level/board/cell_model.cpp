/*
 * Assembles the parts of a cell under the node it is given and chooses their colours.
 * BuildCellModel returns references to those parts, so a CellModel is valid only as long as the
 * cell's node tree. The colour functions keep no state: a cell asks again whenever its look
 * changes.
 */
#include "level/board/cell_model.h"

#include "core/common/common_types.h"
#include "platform/draw/image.h"
#include "platform/draw/shapes.h"
#include "platform/physics/box_collider.h"

namespace brim {
namespace {

constexpr float kTileWidth = 1.02f;
constexpr float kTileDepth = 0.12f;
constexpr float kCornerRadius = 0.17f;
// Clear of the tile, and of any cover such as grass.
constexpr float kHighlightHeight = 0.05f;

Mesh TileMesh() {
  return GeneratedMesh("tile", [](MeshBuilder& m) {
    // The outline is extruded about its middle, so it is lowered by half its depth, 0.06, to bring
    // the top to y = 0.
    m.Extrude(RoundedRectangleOutline(Vec2(kTileWidth), kCornerRadius), kTileDepth, 0.025f, kWhite,
              {.at = {0, -kTileDepth / 2, 0}});
  });
}

}  // namespace

CellModel BuildCellModel(Node& cell) {
  cell.SetLayer(CommonTypes::LAYER_CELL);
  // The collider is as wide as the cell spacing, not as the tile, so neighbouring cells leave no
  // gap between them.
  cell.Add<BoxCollider>(Vec3(CommonTypes::CELL_SPACING, kTileDepth, CommonTypes::CELL_SPACING));
  MeshRenderer& tile = cell.Add<MeshRenderer>(TileMesh(), Material{.gloss = 0.1f});

  Node& highlight = cell.AddChild("Highlight").SetPosition({0, kHighlightHeight, -kHighlightHeight / 2});
  // The quarter turn about x lays the image flat on the tile.
  highlight.SetEuler({90, 0, 0}).SetSize(Vec2(kTileWidth));
  return {.stack_parent = cell.AddChild("StackParent"),
          .main_renderer = tile,
          .highlight_renderer = highlight.Add<Image>().SetRadius(kCornerRadius).SetOutline(kWhite, 0.05f)};
}

Color TileColor(ETileLook look, Vec2Int coordinate) {
  switch (look) {
    case ETileLook::AdsLocker:
      return Color::Hex(0xffc95c);
    case ETileLook::GoalLocker:
      return Color::Hex(0x574a9e);
    case ETileLook::DiamondPiece:
      return Color::Hex(0x86e3ff);
    case ETileLook::Default:
      break;
  }
  // The coordinate matters only for plain tiles: (0, 0) gets the first shade and (1, 0) the
  // second. A negative odd sum leaves -1, which is also unequal to 0, so the pattern continues
  // there.
  return Color::Hex((coordinate.x + coordinate.y) % 2 == 0 ? 0xa191fa : 0x9482f2);
}

Color HighlightColor(bool is_valid) { return Color::Hex(is_valid ? 0x7df08a : 0xff6b7a); }

}  // namespace brim
