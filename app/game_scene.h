// The scene in which levels are played.
#pragma once

namespace brim {

class Node;

void BuildGameScene(Node& root);

}  // namespace brim
