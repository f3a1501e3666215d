#include "platform/particles/particle_image.h"

namespace brim {
namespace {

// The fraction of its life that a particle flies freely before the attractor takes hold.
constexpr float kFreeFlight = 0.25f;

}  // namespace

Vec3 ParticleImage::Steer(Vec3 position, float progress) const {
  if (!attractor_) return position;
  // Across sooner than up, which bends the path.
  const float pull = InverseLerp(kFreeFlight, 1, progress);
  const Vec3 reached(Evaluate(Ease::InQuad, pull), Evaluate(Ease::InCubic, pull), pull);
  return position + (attractor_->WorldPosition() - position) * reached;
}

}  // namespace brim
