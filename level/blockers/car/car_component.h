// A car. Whenever the board has settled it drives as far as the free cells ahead allow, and off the board when they
// reach its edge. Nothing else moves or harms it.
#pragma once

#include "level/blockers/blocker_component.h"
#include "level/blockers/car/car_model.h"
#include "platform/tween/tween.h"

namespace brim {

class CarComponent final : public ABlockerComponent {
 public:
  CarComponent();

 private:
  void OnInit(const LevelCellData& data) override;
  void OnReset() override;
  void Trigger();
  // Takes the cell at once; the answered sequence brings the model to `local_end` of it.
  Tween Drive(CellComponent& destination, Vec3 local_end, float punch);
  void DriveOff(CellComponent& last_cell);
  void Vanish();

  CarModel model_;
  Vec2Int step_{0};
};

}  // namespace brim
