// A cover that lets stacks in. It goes when a run is collected on its own cell, or to any tool or rocket.
#pragma once

#include "level/blockers/blocker_component.h"

namespace brim {

class GrassComponent final : public ABlockerComponent {
 public:
  GrassComponent();

 private:
  void OnInit(const LevelCellData& data) override;
  void OnHit(EHitCause cause) override;
};

}  // namespace brim
