// A locker that opens when the player pays its price.
#pragma once

#include "level/blockers/lockers/locker_component.h"

namespace brim {

class CurrencyLockerComponent final : public ALockerComponent {
 public:
  CurrencyLockerComponent();

  // Its button. Does nothing unless the level is being played.
  void TryUnlock();

 private:
  const LockerSign& sign() const override { return model_.sign; }
  void OnInit(const LevelCellData& data) override;
  void Buy();

  CurrencyLockerModel model_;
  int cost_ = 0;
};

}  // namespace brim
