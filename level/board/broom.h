// The broom that a revive's clean-up shows. It hides itself when its sweep has ended.
#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace brim {

class Broom : public Component {
 public:
  // It reaches the first column after the one time, and each further column after the other.
  static constexpr float kArriveSeconds = 0.33f;
  static constexpr float kColumnSeconds = 0.18f;

  Broom();

  // Columns are counted from its parent's position, which is on the lowest of the `rows`.
  void Sweep(int first_column, int last_column, int rows);

 private:
  void OnDisable() override { sweep_.Kill(); }
  void AnimationEvent_OnAnimationEnd() { node().SetActive(false); }

  Node& model_;
  Tween sweep_;
};

}  // namespace brim
