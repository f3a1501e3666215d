// The cannon itself: it points up the board, its wheels turn as it is moved, and Play fires one ball.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class Animator;
class ParticleSystem;

class CannonComponent : public Component {
 public:
  // From Play to the shot.
  static constexpr float kFireSeconds = 0.375f;

  CannonComponent();

  void Play();
  // Flies past the far end of any board, and stays there until the next Play.
  Node& GetBallParent() const { return ball_parent_; }

 private:
  void OnLateUpdate() override;

  void AddFiringAnimation(Node& barrel);
  void PlayFireParticle();
  void PlayFireBallParticle();
  void StopFireBallParticle();

  Animator& animator_;
  Node& carriage_;
  Node& wheels_;
  Node& ball_parent_;
  ParticleSystem& fire_particle_;
  ParticleSystem& fire_ball_particle_;
};

}  // namespace brim
