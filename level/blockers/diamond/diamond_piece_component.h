// A gem. Once its diamond has thrown it, it walls off the cell it lands on until any hit collects it.
#pragma once

#include "level/blockers/blocker_component.h"
#include "level/blockers/diamond/diamond_model.h"
#include "platform/tween/tween.h"

namespace brim {

class DiamondPieceComponent final : public ABlockerComponent {
 public:
  DiamondPieceComponent();

  // The cell is the gem's at once; DiamondPieceJumpedEvent follows when it has landed.
  void Jump(CellComponent& target);

 private:
  void OnHit(EHitCause cause) override;
  void OnReset() override;
  void Land();

  GemModel model_;
  Tween tween_animation_;
};

}  // namespace brim
