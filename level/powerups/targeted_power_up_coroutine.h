// What hammer, magnet and cannon share. The routine refuses a locked board; otherwise it shows its use panel, waits for
// a touch on a cell and plays its effect there, with the board locked throughout. Closing the panel cancels for free.
#pragma once

#include <string_view>
#include <vector>

#include "core/pools/pool_service.h"
#include "level/powerups/power_up_coroutine.h"

namespace brim {

class ABlockerComponent;
class BoardController;
class CellComponent;
class OverlayUIScreenBase;
enum class EHitCause;

class ATargetedPowerUpCoroutine : public APowerUpCoroutine {
 protected:
  // `panel_name` is what the log calls the use panel.
  ATargetedPowerUpCoroutine(const PowerUpBlueprint& blueprint, std::string_view panel_name);

  virtual bool IsTarget(const CellComponent& /*cell*/) const { return true; }
  virtual void OnPanelClosed() const {}
  // The panel is on its way out and the unit is spent.
  virtual Routine PlayEffect(Ref<CellComponent> target) = 0;

  BoardController& board() const { return *board_; }

  // The effect found nothing left to hit, so the use ends like a cancel.
  void Miss() { is_valid_ = false; }
  // Hits those of the cell's blockers that this use has not hit yet: one may cover several cells.
  void HitBlockers(const CellComponent& cell, EHitCause cause);
  static void ShakeCamera();

  // From its pool, at the play area's scale.
  template <class Tool>
  static Tool& TakeTool(EPoolId pool_id, Vec3 world_position) {
    Tool& tool = *PoolService::Instance()->Get<Tool>(pool_id);
    PlaceTool(tool.node(), world_position);
    return tool;
  }

 private:
  Routine Execute() final;
  void OnDestroy() final;

  static void PlaceTool(Node& tool, Vec3 world_position);
  bool IsPanelOpen() const;
  void HidePanel(bool immediately) const;
  CellComponent* TouchedTarget() const;

  std::string_view panel_name_;
  Ref<BoardController> board_;
  OverlayUIScreenBase* use_panel_ = nullptr;
  std::vector<Ref<ABlockerComponent>> blockers_hit_;
  bool is_valid_ = false;
};

}  // namespace brim
