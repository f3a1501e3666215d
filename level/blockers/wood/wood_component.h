// A crate of one or two layers. Each collection beside it, tool or rocket takes one off.
#pragma once

#include "level/blockers/blocker_component.h"
#include "level/blockers/wood/wood_model.h"

namespace brim {

class WoodComponent final : public ABlockerComponent {
 public:
  WoodComponent();

  void Trigger(int damage_amount);
  int health() const { return health_; }

 private:
  void OnInit(const LevelCellData& data) override;
  void OnHit(EHitCause /*cause*/) override { Trigger(1); }
  void OnReset() override { model_.body.SetScale(1); }
  void UpdatePartials() const;

  WoodModel model_;
  int health_ = 0;
};

}  // namespace brim
