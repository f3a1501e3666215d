// A locker that opens for a rewarded advert.
#pragma once

#include "level/blockers/lockers/locker_component.h"

namespace brim {

class AdsLockerComponent final : public ALockerComponent {
 public:
  // Names the placement to the button and to analytics alike, so that the two agree.
  static constexpr std::string_view RV_PLACEMENT_NAME = "RV_GRID_LOCKER";

  AdsLockerComponent();

 private:
  const LockerSign& sign() const override { return model_.sign; }
  void OnInit(const LevelCellData& data) override;
  void OnReset() override;
  void Unlock();
  // The button's second callback. It begins no kill, so the locker stays shut.
  void FailUnlock() const { Refuse("NOT READY"); }

  AdsLockerModel model_;
};

}  // namespace brim
