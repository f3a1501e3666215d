/*
 * Launches a rocket for each hit and removes the rack after the last one. Health falls at the
 * moment of the hit, while the index of the next rocket moves on only at the end of the frame, so
 * the two can differ for a while. The routine that removes the rack therefore waits for the index
 * to catch up and for the last lit rocket to leave its anchor. Targets are drawn at random, from
 * cells with blockers before cells with stacks.
 */
#include "level/blockers/firework/firework_component.h"

#include <algorithm>

#include "core/levels/level_cell_data.h"
#include "core/levels/random_service.h"
#include "level/blockers/firework/firework_model.h"
#include "level/blockers/firework/firework_piece_component.h"
#include "level/blockers/piece_rack.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"

namespace brim {
namespace {

// A cell whose blockers are all killed or on this list is no target for its blockers. It is none
// for its stack either while HasBlocker holds.
bool DrawsRockets(const ABlockerComponent* blocker) {
  using enum EPoolId;
  constexpr EPoolId kImmune[] = {Car, Firework, AdsLocker, GoalLocker, CurrencyLocker};
  return !blocker->IsKilled() && std::ranges::count(kImmune, blocker->GetPoolId()) == 0;
}

}  // namespace

FireworkComponent::FireworkComponent()
    : ABlockerComponent({.pool_id = EPoolId::Firework}), firework_piece_parents_(BuildFireworkModel(node())) {}

void FireworkComponent::OnInit(const LevelCellData& data) {
  firework_piece_components_ =
      FillRack<FireworkPieceComponent>(EPoolId::FireworkPiece, firework_piece_parents_, data.firework_health, board());
  // Counts the rockets that were really placed, not the number in the level data, so health and
  // rockets start equal.
  health_ = static_cast<int>(firework_piece_components_.size());
  firework_index_ = 0;
}

void FireworkComponent::OnHit(EHitCause cause) {
  // Without this, rockets could set off other racks in a chain.
  if (cause == EHitCause::Firework) return;
  ShakeRack(*this);
  StartRoutine(ThrowFireworkPiece());
  if (--health_ <= 0) StartRoutine(KillRoutine());
}

// Waits so that everything else that the same blow does is known before a target is chosen.
Routine FireworkComponent::ThrowFireworkPiece() {
  co_await EndOfFrame();
  // A throw that finds no rocket left does nothing.
  if (firework_index_ < firework_piece_components_.size()) {
    firework_piece_components_[firework_index_++]->Fire(GetTargetCellComponent());
  }
}

Routine FireworkComponent::KillRoutine() {
  // Marked before the first wait, so that during the wait other code already sees the rack as
  // killed.
  MarkKilled();
  co_await Until([this] { return !tween::IsRunning(*this) && HaveRocketsLeft(); });
  cell().PlayPulseEffect();
  KillAtOnce();
}

bool FireworkComponent::HaveRocketsLeft() const {
  // Both halves are needed. A rocket that is yet to be lit is not playing either, so without the
  // index the rack could go before the last throw, which waits for the end of the frame.
  return firework_index_ == firework_piece_components_.size() &&
         std::ranges::none_of(firework_piece_components_,
                              [](const FireworkPieceComponent* rocket) { return rocket && rocket->IsPlaying(); });
}

CellComponent* FireworkComponent::GetTargetCellComponent() const {
  std::vector<CellComponent*> with_blockers, with_stacks;
  for (CellComponent* candidate : board().GetCellComponents()) {
    // A rocket locks its target from launch to arrival, so rockets thrown one after another spread
    // over different cells.
    if (candidate->IsLocked()) continue;
    if (std::ranges::any_of(candidate->GetBlockerComponents(), DrawsRockets)) with_blockers.push_back(candidate);
    if (!candidate->HasBlocker() && candidate->HasItems()) with_stacks.push_back(candidate);
  }
  // Stacks count only when no cell has a suitable blocker: with one such cell and five stacks, the
  // rocket goes to the blocker.
  const auto& targets = with_blockers.empty() ? with_stacks : with_blockers;
  if (targets.empty()) return nullptr;
  return targets[RandomService::Instance()->GetRandomInteger(0, static_cast<int>(targets.size()))];
}

}  // namespace brim
