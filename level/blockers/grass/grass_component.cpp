/*
 * Tells the cell to change its look when the grass is laid and again when it is cut, and goes at
 * the first hit, whatever the cause. The work on the cell is done before the return to the pool.
 */
#include "level/blockers/grass/grass_component.h"

#include "level/blockers/grass/grass_model.h"
#include "level/board/cell_component.h"

namespace brim {

GrassComponent::GrassComponent()
    : ABlockerComponent({.pool_id = EPoolId::Grass,
                         .is_locker = false,
                         .merge_pull = EMergePull::OwnCell,
                         .reach = ECollectionReach::OwnCell}) {
  BuildGrassModel(node());
}

void GrassComponent::OnInit(const LevelCellData& /*data*/) { cell().UpdateVisualState(false); }

void GrassComponent::OnHit(EHitCause /*cause*/) {
  BeginKill();
  cell().PlayPulseEffect();
  cell().UpdateVisualState(true);
  CompleteKill();
  ReturnToPool();
}

}  // namespace brim
