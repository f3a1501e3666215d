// The look of a cell: a rounded tile whose top is at y = 0, and the highlight that lies on it.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace brim {

class Image;
class MeshRenderer;

enum class ETileLook { Default, AdsLocker, GoalLocker, DiamondPiece };

struct CellModel {
  Node& stack_parent;
  MeshRenderer& main_renderer;
  Image& highlight_renderer;
};

// Also gives `cell` the collider, on the layer of cells, that power-ups aim at.
CellModel BuildCellModel(Node& cell);

// Plain tiles alternate between two shades, like a chessboard.
Color TileColor(ETileLook look, Vec2Int coordinate);
Color HighlightColor(bool is_valid);

}  // namespace brim
