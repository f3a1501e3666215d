// The scene between levels.
#pragma once

namespace brim {

class Node;

void BuildMenuScene(Node& root);

}  // namespace brim
