#include "interface/powerups/ui_power_ups_panel.h"

#include <algorithm>

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/levels/level_service.h"
#include "core/pools/pool_service.h"
#include "core/settings/flow_blueprint.h"
#include "interface/powerups/ui_power_up_item.h"
#include "level/holder/holder_events.h"

namespace brim {

UIPowerUpsPanel::UIPowerUpsPanel()
    : UIPanel(/*starts_open=*/false), shelf_(AddPowerUpShelf(node())), items_parent_(AddPowerUpRow(node())) {}

void UIPowerUpsPanel::Init() {
  UIPanel::Init();
  Keep(events::Subscribe<GameStateUpdatedEvent>([this](const GameStateUpdatedEvent& event) {
    if (event.game_state == EGameState::Started) GenerateItems();
  }));
  Keep(events::Subscribe<HolderMoveStartedEvent>([this](const auto&) { Close(/*with_animation=*/true); }));
  Keep(events::Subscribe<HolderMoveCompletedEvent>([this](const auto&) { Open(/*with_animation=*/true); }));
}

void UIPowerUpsPanel::GenerateItems() {
  const LevelService& levels = *LevelService::Instance();
  power_up_items_.clear();
  if (levels.GetLevelBlueprint()->type != ELevelType::Bonus) {
    for (const PowerUpBlueprint& blueprint : levels.GetFlowBlueprint().power_up_blueprints) {
      auto& item = PoolService::Instance()->Spawn<UIPowerUpItem>(EPoolId::PowerUpItem, items_parent_);
      item.Init(blueprint);
      power_up_items_.emplace_back(item);
    }
  }
  PlaceInUnlockOrder();
  shelf_.SetActive(!power_up_items_.empty());
}

// The flow's order is the order of the remote price list, so the buttons keep it in the panel's set; on screen they
// stand in the order they unlock, the earliest on the left, so that the bar fills from left to right.
void UIPowerUpsPanel::PlaceInUnlockOrder() {
  std::vector<UIPowerUpItem*> by_unlock;
  for (UIPowerUpItem* item : power_up_items_) {
    if (item) by_unlock.push_back(item);
  }
  std::ranges::stable_sort(by_unlock, {},
                           [](const UIPowerUpItem* item) { return item->GetBlueprint().required_level; });
  for (int place = 0; UIPowerUpItem * item : by_unlock) item->node().SetSiblingIndex(place++);
}

UIPowerUpItem* UIPowerUpsPanel::GetPowerUpItem(EPowerUp type) const {
  for (UIPowerUpItem* item : power_up_items_) {
    if (item && item->GetBlueprint().type == type) return item;
  }
  return nullptr;
}

void RegisterPowerUpBarTemplates() { RegisterPoolTemplate<UIPowerUpItem>(EPoolId::PowerUpItem); }

}  // namespace brim
