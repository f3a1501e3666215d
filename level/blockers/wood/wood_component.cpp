/*
 * Keeps the crate's health and shows one layer for each point left. A hit lowers it, updates the
 * layers, and then either kills the crate or jolts it.
 */
#include "level/blockers/wood/wood_component.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "core/sound/feedback.h"
#include "level/blockers/model_parts.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"

namespace brim {

WoodComponent::WoodComponent() : ABlockerComponent({.pool_id = EPoolId::Wood}), model_(BuildWoodModel(node())) {}

void WoodComponent::OnInit(const LevelCellData& data) {
  // At least 1, so a crate starts with a layer to lose, and no more than there are layers.
  health_ = std::clamp(data.wood_health, 1, kMaxWoodHealth);
  UpdatePartials();
}

void WoodComponent::Trigger(int damage_amount) {
  if (IsKilled()) return;
  health_ = std::max(0, health_ - damage_amount);
  UpdatePartials();
  WoodImpactParticleComponent::PlayAt(cell().node());
  PlayFeedback(CommonTypes::SFX_WOOD_IMPACT);
  if (health_ == 0) return KillAtOnce();
  Jolt(model_.body);
}

void WoodComponent::UpdatePartials() const {
  // With 1 left, only layer 0, the innermost, stays visible.
  for (int layer = 0; layer < kMaxWoodHealth; ++layer) model_.partial_objects[layer]->SetActive(layer < health_);
}

}  // namespace brim
