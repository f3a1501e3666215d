// A turf that takes the tile's place. What stands up keeps to the corners, where it shows beside a stack.
#pragma once

namespace brim {

class Node;

void BuildGrassModel(Node& grass);

}  // namespace brim
