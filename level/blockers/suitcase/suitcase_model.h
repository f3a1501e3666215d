// A strapped suitcase lying on its back, with its pieces, small coins, laid out on a panel.
#pragma once

#include <array>

#include "core/levels/level_cell_data.h"

namespace brim {

class MeshRenderer;
class Node;
class Text;
struct CoinBlueprint;

struct SuitcaseModel {
  // Centres the first `pieces` anchors on the panel, as large as they fit.
  void Arrange(int pieces) const;

  Node& body;
  std::array<Node*, kMaxSuitcasePieces> suitcase_piece_parents;
};

struct SuitcasePieceModel {
  void Show(const CoinBlueprint& kind) const;

  MeshRenderer& mesh_renderer;
  Text& numeral;
};

SuitcaseModel BuildSuitcaseModel(Node& suitcase);
SuitcasePieceModel BuildSuitcasePieceModel(Node& piece);

}  // namespace brim
