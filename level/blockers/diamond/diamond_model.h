// The looks of a diamond: a golden tray with a velvet cushion, and the cut gems that lie on it.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace brim {

class ParticleSystem;

// Answers the gems' anchors.
std::vector<Node*> BuildDiamondModel(Node& diamond);

struct GemModel {
  // Turning it about y spins the gem on its point.
  Node& renderer_parent;
  ParticleSystem& glow_particle;
  // For a gem that has landed.
  Node& shadow;
};

GemModel BuildGemModel(Node& gem);

}  // namespace brim
