// How one kind of particle is born, moves and looks. An effect is a short list of these:
//
//   {.sprite = Sprite("fx/star"), .colors = {kGold}, .burst = 12, .life = {0.4f, 0.7f}, .speed = {3, 5}, .drag = 4}
//
// Lengths are in the emitting node's units and grow with its scale. Fields must be given in the order below.
#pragma once

#include <limits>
#include <vector>

#include "platform/base/color.h"
#include "platform/draw/sprite.h"
#include "platform/tween/ease.h"

namespace brim {

// A value that each particle draws for itself.
struct Between {
  constexpr Between(float value = 0) : min(value), max(value) {}
  constexpr Between(float low, float high) : min(low), max(high) {}

  float min;
  float max;
};

enum class ParticleFacing {
  Viewer,
  // Faces the viewer with its top pointing the way it flies.
  Motion,
  // Lies flat in the world's xz plane.
  Ground,
};

struct ParticleStyle {
  // Square art. White art takes the colours; the particles of a burst take them in turn.
  Sprite sprite{"fx/dot"};
  std::vector<Color> colors{kWhite};
  bool additive = false;
  ParticleFacing facing = ParticleFacing::Viewer;

  // --- Birth: a burst at Play, a stream, or both

  int burst = 0;
  // Seconds from Play to the burst, and from one of its particles to the next.
  float delay = 0;
  float stagger = 0;
  // Particles a second, for `duration` seconds or until stopped.
  float rate = 0;
  float duration = std::numeric_limits<float>::infinity();
  Between life = 0.5f;
  // Born anywhere in a box around `offset`, then `radius` further out along their way.
  Vec3 offset{0};
  Vec3 box{0};
  float radius = 0;

  // --- Motion

  // They leave at an angle to `direction` within `spread` degrees: 180 is every way, {90, 90} a ring around it.
  Vec3 direction = kUp;
  Between spread{0, 180};
  Between speed = 0;
  // Pulls down the world's y.
  float gravity = 0;
  // How quickly speed is lost; a particle travels speed / drag at most.
  float drag = 0;
  // Runs the motion backwards, so that they are sucked in.
  bool inward = false;
  // They stay where they were born instead of moving with the node: for trails.
  bool left_behind = false;

  // --- Looks over life

  Between size = 0.2f;
  // The fraction of its life over which a particle springs up from nothing.
  float pop = 0;
  // The factor that its size has reached at the end, and how it gets there.
  float end_size = 1;
  Ease size_ease = Ease::InQuad;
  // The fraction of its life after which it fades out; 1 for never.
  float fade_from = 0.6f;
  // Degrees, and degrees a second either way.
  Between angle = 0;
  Between spin = 0;
  // Degrees a second of turning edge-on and back, like paper.
  Between tumble = 0;
};

}  // namespace brim
