// How a rocket homes in: straight ahead at first, then turning ever more sharply toward its target.
#pragma once

#include "platform/base/math.h"

namespace brim {

enum class EFlightState { Flying, Arrived, Failed };

// In the world. The rocket flies along its own y axis.
struct RocketFlight {
  Vec3 position;
  Quat rotation;
  Vec3 target;
  float elapsed = 0;

  // Flies on in short steps, so that a long frame cannot carry it past the target.
  EFlightState Advance(float seconds);
};

}  // namespace brim
