// Small functions that several parts of the game share.
#pragma once

#include <iterator>
#include <ranges>

#include "platform/base/random.h"

namespace brim {

class Camera;
class Node;

namespace GameUtils {

// Where a world point shows on a screen-filling rectangle, measured from that rectangle's pivot; z is its depth.
Vec3 WorldToCanvasPosition(const Node& canvas, const Camera& camera, Vec3 world_position);

// How large a world box shows there; may be negative. The box's far corner is taken with y and z traded, and the
// highlights' masks are tuned to that.
Vec2 WorldToCanvasSize(const Node& canvas, const Camera& camera, const Bounds& world_bounds);

// Drawn from the engine's random source, not the level's. An empty collection gives the default value.
template <std::ranges::sized_range Collection>
std::ranges::range_value_t<Collection> GetRandom(const Collection& collection) {
  if (std::ranges::empty(collection)) return {};
  return *std::next(std::ranges::begin(collection), Random::Instance().Range(0, std::ssize(collection)));
}

}  // namespace GameUtils
}  // namespace brim
