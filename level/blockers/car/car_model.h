// The look of a car: a red toy with an arrow on its roof. Unturned, it faces along z.
#pragma once

#include "platform/scene/node.h"

namespace brim {

class ParticleSystem;

struct CarModel {
  // Turned to the way it faces.
  Node& root_parent;
  // The car itself, which rests at kCarRestPosition.
  Node& renderer_parent;
  ParticleSystem& fire_trail_particle;
};

inline constexpr Vec3 kCarRestPosition{0, 0.25f, 0};

CarModel BuildCarModel(Node& car);

}  // namespace brim
