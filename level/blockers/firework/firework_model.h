// The looks of a firework: a rack of striped rockets that lean away from the player, so that they can be counted.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace brim {

class ParticleSystem;

// Answers the rockets' anchors.
std::vector<Node*> BuildFireworkModel(Node& firework);

struct RocketModel {
  Node& shadow;
  ParticleSystem& trail_particle;
};

// Its nose points along y.
RocketModel BuildRocketModel(Node& rocket);

}  // namespace brim
