#include "interface/powerups/ui_power_ups_panel.h"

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
  shelf_.SetActive(!power_up_items_.empty());
}

UIPowerUpItem* UIPowerUpsPanel::GetPowerUpItem(EPowerUp type) const {
  for (UIPowerUpItem* item : power_up_items_) {
    if (item && item->GetBlueprint().type == type) return item;
  }
  return nullptr;
}

void RegisterPowerUpBarTemplates() { RegisterPoolTemplate<UIPowerUpItem>(EPoolId::PowerUpItem); }

}  // namespace brim
