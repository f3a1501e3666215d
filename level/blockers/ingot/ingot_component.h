// A pile of gold bars that leaves at its first hit. The board waits while they fly up.
#pragma once

#include "level/blockers/blocker_component.h"

namespace brim {

class Animator;

class IngotComponent final : public ABlockerComponent {
 public:
  IngotComponent();

 private:
  void OnHit(EHitCause cause) override;
  Routine KillRoutine();

  Animator& animator_;
};

}  // namespace brim
