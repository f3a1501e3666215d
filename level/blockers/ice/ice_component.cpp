/*
 * Covers the coins on a cell with shells and a cap, and thaws them hit by hit. Setting up reads
 * the stack's height and count once, so the coins have to be on the cell by then. A hit that
 * leaves some health only updates the looks and jolts the cap; the last one gives the shells back
 * to their pool before the ice itself.
 */
#include "level/blockers/ice/ice_component.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "core/levels/level_cell_data.h"
#include "core/pools/pool_service.h"
#include "core/sound/feedback.h"
#include "level/blockers/model_parts.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"
#include "level/stacks/stack_component.h"

namespace brim {
namespace {

// The slot after the top coin, or slot 0 for an empty cell.
Vec3 StackTop(const CellComponent& cell) { return StackComponent::SlotPosition(std::max(0, cell.GetItemsCount())); }

}  // namespace

void IcePieceComponent::Init(int health) {
  health_ = health;
  UpdatePartials();
}

IceComponent::IceComponent()
    : ABlockerComponent({.pool_id = EPoolId::Ice, .reach = ECollectionReach::Anywhere}),
      model_(BuildIceModel(node())) {}

void IceComponent::OnInit(const LevelCellData& data) {
  health_ = data.ice_health;
  model_.Enclose(StackTop(cell()).y);
  model_.ShowStage(health_);
  TryGenerateIcePieceComponents();
}

void IceComponent::TryGenerateIcePieceComponents() {
  for (int coin = 0; coin < cell().GetItemsCount(); ++coin) {
    // One shell for each coin, in the slot of that coin, so none are made on an empty cell.
    auto& piece = PoolService::Instance()->Spawn<IcePieceComponent>(EPoolId::IcePiece, model_.ice_pieces_parent);
    piece.node().SetPosition(StackComponent::SlotPosition(coin));
    piece.Init(health_);
    ice_piece_components_.push_back(piece);
  }
}

void IceComponent::Trigger(int damage_amount) {
  if (IsKilled()) return;
  // Damage beyond the health that is left stops at zero.
  health_ = std::max(0, health_ - damage_amount);
  model_.ShowStage(health_);
  for (IcePieceComponent* piece : ice_piece_components_) piece->Trigger();
  const Node& ground = cell().node();
  PlayEffect(EPoolId::IceImpactParticle, ground.ToWorld(StackTop(cell())), ground.WorldScale());
  PlayFeedback(CommonTypes::SFX_ICE_IMPACT);
  if (health_ > 0) return Jolt(model_.cap);

  BeginKill();
  ReturnPieces();
  CompleteKill();
  ReturnToPool();
}

void IceComponent::OnReset() {
  // Covers ice that is recycled before it has thawed. After a thaw the list is already empty and
  // this does nothing.
  ReturnPieces();
  model_.cap.SetScale(1);
}

void IceComponent::ReturnPieces() {
  for (IcePieceComponent* piece : ice_piece_components_) PoolService::Instance()->Add(EPoolId::IcePiece, piece);
  // Without this, a second call would put the same shells into the pool again.
  ice_piece_components_.clear();
}

}  // namespace brim
