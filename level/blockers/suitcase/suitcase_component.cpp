/*
 * Fills a suitcase with pooled pieces and takes one out for each matching collection or hit.
 * OnInit lays out and spawns the pieces, Trigger finds, forgets and bursts one, and the suitcase
 * is killed in the same call that removes the last. The list suitcase_piece_components_ decides
 * what is still held, so it has to lose a piece before the pool gets it back.
 */
#include "level/blockers/suitcase/suitcase_component.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "core/pools/pool_service.h"
#include "core/settings/game_settings.h"
#include "core/settings/settings_service.h"
#include "core/sound/feedback.h"
#include "level/blockers/model_parts.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"

namespace brim {

void SuitcasePieceComponent::Init(int item_id) {
  item_id_ = item_id;
  model_.Show(*SettingsService::Instance()->GetGameSettings().GetItemBlueprint(item_id));
}

void SuitcasePieceComponent::Explode() {
  SuitcasePieceExplodeParticleComponent::PlayAt(node());
  PoolService::Instance()->Add(EPoolId::SuitcasePiece, *this);
}

SuitcaseComponent::SuitcaseComponent()
    : ABlockerComponent({.pool_id = EPoolId::Suitcase}), model_(BuildSuitcaseModel(node())) {}

void SuitcaseComponent::OnInit(const LevelCellData& data) { GenerateSuitcasePieceComponents(data.suitcase_item_ids); }

void SuitcaseComponent::GenerateSuitcasePieceComponents(std::span<const int> item_ids) {
  // There are only kMaxSuitcasePieces anchors, so further ids are dropped.
  const int count = std::min(static_cast<int>(item_ids.size()), kMaxSuitcasePieces);
  model_.Arrange(count);
  for (int i = 0; i < count; ++i) {
    Node& anchor = *model_.suitcase_piece_parents[i];
    auto& piece = PoolService::Instance()->Spawn<SuitcasePieceComponent>(EPoolId::SuitcasePiece, anchor);
    piece.Init(item_ids[i]);
    suitcase_piece_components_.push_back(piece);
  }
}

SuitcasePieceComponent* SuitcaseComponent::GetSuitcasePieceComponent(int item_id) const {
  for (SuitcasePieceComponent* piece : suitcase_piece_components_) {
    if (piece->GetItemId() == item_id) return piece;
  }
  return nullptr;
}

int SuitcaseComponent::GetRandomSuitcasePieceItemId() const {
  // Only a kind is passed on: with 5, 7, 5 this gives 5, and Trigger then takes the first 5. An
  // empty suitcase gives -1, and Trigger finds nothing to take.
  return suitcase_piece_components_.empty() ? -1 : suitcase_piece_components_.back()->GetItemId();
}

void SuitcaseComponent::Trigger(int item_id) {
  SuitcasePieceComponent* piece = IsKilled() ? nullptr : GetSuitcasePieceComponent(item_id);
  if (!piece) return;
  // Compared by address, so other pieces of the same kind stay.
  std::erase_if(suitcase_piece_components_, [piece](const SuitcasePieceComponent* held) { return held == piece; });
  piece->Explode();
  PlayFeedbackNextFrame(CommonTypes::SFX_SUITCASE_EXPLODE);
  if (!suitcase_piece_components_.empty()) return Jolt(model_.body);

  BeginKill();
  cell().PlayPulseEffect();
  CompleteKill();
  ReturnToPool();
}

void SuitcaseComponent::OnReset() {
  // Pieces are left here only when the suitcase is pooled before it was emptied, and they have a
  // pool of their own to return to.
  for (SuitcasePieceComponent* piece : suitcase_piece_components_) {
    PoolService::Instance()->Add(EPoolId::SuitcasePiece, piece);
  }
  suitcase_piece_components_.clear();
  // A jolt may have been cut off half way.
  model_.body.SetScale(1);
}

}  // namespace brim
