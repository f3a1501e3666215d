// A low box of loose planks, and over it a braced and nailed lid.
#pragma once

#include <array>

#include "core/levels/level_cell_data.h"

namespace brim {

class Node;

struct WoodModel {
  Node& body;
  // The layers, innermost first.
  std::array<Node*, kMaxWoodHealth> partial_objects;
};

WoodModel BuildWoodModel(Node& wood);

}  // namespace brim
