// The magnet itself: a horseshoe that hovers over its node's origin, poles down, and swallows the coins sent to them.
#pragma once

#include <vector>

#include "core/pools/poolable.h"
#include "platform/scene/component.h"

namespace brim {

class Animator;
class ParticleSystem;

class MagnetComponent : public Component, public IPoolableCallback {
 public:
  MagnetComponent();

  // Starts to tremble and to draw in the air.
  void Play();
  void PlayPunchEffect();

  // Holds all that is seen of it; for scaling it in and out.
  Node& GetRootParent() const { return root_parent_; }
  // One of its poles.
  Node& GetRandomCollectParent() const;

  void OnSpawn() override {}
  void OnRecycle() override;

 private:
  Node& root_parent_;
  Node& renderer_parent_;
  std::vector<Node*> collect_parents_;
  Animator& shake_animation_;
  ParticleSystem& vacuum_particle_;
};

}  // namespace brim
