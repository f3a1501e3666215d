/*
 * Throws one gem onto a free cell for each hit and removes the holder once its gems are gone.
 * OnHit starts a routine that picks the target, and diamond_index_ counts the gems already thrown.
 */
#include "level/blockers/diamond/diamond_component.h"

#include <limits>

#include "core/levels/level_cell_data.h"
#include "level/blockers/diamond/diamond_model.h"
#include "level/blockers/diamond/diamond_piece_component.h"
#include "level/blockers/piece_rack.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"

namespace brim {
namespace {

constexpr float kEmptySeconds = 0.25f;

}  // namespace

DiamondComponent::DiamondComponent()
    : ABlockerComponent({.pool_id = EPoolId::Diamond}), diamond_piece_parents_(BuildDiamondModel(node())) {}

void DiamondComponent::OnInit(const LevelCellData& data) {
  diamond_piece_components_ =
      FillRack<DiamondPieceComponent>(EPoolId::DiamondPiece, diamond_piece_parents_, data.diamond_health, board());
  diamond_index_ = 0;
}

void DiamondComponent::OnHit(EHitCause /*cause*/) {
  ShakeRack(*this);
  StartRoutine(ThrowDiamondPiece());
}

// Waits so that the blow that throws a gem cannot also collect it.
Routine DiamondComponent::ThrowDiamondPiece() {
  co_await EndOfFrame();
  // Several hits in one frame each start a routine, and an earlier one may have thrown the last
  // gem.
  if (IsKilled()) co_return;
  // One without gems goes at its first hit.
  const auto has_gems = [this] { return diamond_index_ < diamond_piece_components_.size(); };
  // Without a free cell the gem stays and the index does not move, so a later hit tries again.
  if (CellComponent* target = has_gems() ? GetTargetCellComponent() : nullptr) {
    diamond_piece_components_[diamond_index_++]->Jump(*target);
  }
  if (has_gems()) co_return;

  // Marked before the wait, so hits during it are ignored; the kill events follow in KillAtOnce.
  MarkKilled();
  co_await Seconds(kEmptySeconds);
  cell().PlayPulseEffect();
  KillAtOnce();
}

CellComponent* DiamondComponent::GetTargetCellComponent() const {
  CellComponent* best = nullptr;
  float best_key = std::numeric_limits<float>::max();
  for (CellComponent* candidate : board().GetCellComponents()) {
    if (candidate->HasItems() || candidate->HasLockerBlocker() || candidate->IsLocked()) continue;
    const Vec2 at = candidate->GetCoordinate();
    // Favours near cells and high y. From (2, 2), cell (2, 3) scores 1 - 3 = -2 and (2, 1) scores
    // 0, so the first wins. On a tie the earlier candidate stays.
    const float key = glm::distance(at, Vec2(cell().GetCoordinate())) - at.y;
    if (key >= best_key) continue;
    best = candidate;
    best_key = key;
  }
  return best;
}

}  // namespace brim
