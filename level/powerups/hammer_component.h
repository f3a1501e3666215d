// The hammer itself: it pops up beside its node's origin, strikes that point and gives itself back to its pool.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class Animator;
class ParticleSystem;

class HammerComponent : public Component {
 public:
  // From Play to the blow.
  static constexpr float kStrikeSeconds = 0.45f;

  HammerComponent();

  void Play();

 private:
  void PlayHitEffect();
  void OnCompleted();

  Animator& animator_;
  ParticleSystem& hit_particle_;
  // Mirrored so that the handle points toward the middle of the screen.
  Node& side_;
};

}  // namespace brim
