// Particles of the interface, in canvas units. The last style is the main one: its sprite and its count can be changed,
// and with an attractor each of its particles curves over to that node and arrives as its life ends.
#pragma once

#include "platform/particles/particle_system.h"

namespace brim {

class ParticleImage final : public ParticleSystem {
 public:
  explicit ParticleImage(std::vector<ParticleStyle> styles) : ParticleSystem(std::move(styles), true) {}
  explicit ParticleImage(ParticleStyle style) : ParticleImage(std::vector{std::move(style)}) {}

  void SetSprite(Sprite sprite) { main_style().sprite = std::move(sprite); }
  // From the next Play on.
  void SetBurst(int count) { main_style().burst = count; }
  // May be none, and may move while they fly.
  void SetAttractor(Node* attractor) { attractor_ = attractor; }

 private:
  Vec3 Steer(Vec3 position, float progress) const override;

  Ref<Node> attractor_;
};

}  // namespace brim
