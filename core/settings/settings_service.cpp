/*
 * Loads the game settings at binding and keeps a pointer to the flow that the A/B test picked. The
 * two other methods change that flow in place through `flow_blueprint_`, so they need a successful
 * Bind first.
 */
#include "core/settings/settings_service.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "core/container/logger_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/storage/resource_service.h"

namespace brim {

void SettingsService::Bind() {
  std::optional<GameSettings> loaded =
      ResourceService::Instance()->Load(CommonTypes::GAME_SETTINGS_PATH, ReadGameSettings);
  if (!loaded) return LoggerService::Instance()->PrintError("Game Settings is null!", /*throw_exception=*/true);
  game_settings_ = std::move(*loaded);
  flow_blueprint_ = game_settings_.GetFlowBlueprint(ABTestManager::Instance()->FlowId());
}

void SettingsService::SetPowerUpPricesFromRemoteParameters() {
  const std::vector<int> prices = ABTestManager::Instance()->BoostersPrices();
  if (prices.empty()) return;
  for (std::size_t i = 0; PowerUpBlueprint & power_up : flow_blueprint_->power_up_blueprints) {
    // The list is matched by position: prices 100 and 200 over four power-ups give 100, 200, 200,
    // 200. The return on an empty list keeps size() - 1 from wrapping round.
    power_up.product_bundle_blueprint.product_blueprint.price = prices[std::min(i++, prices.size() - 1)];
  }
}

void SettingsService::ReplaceLevel(int index, LevelBlueprint level) {
  FlowBlueprint& flow = *flow_blueprint_;
  flow.level_blueprints.at(index) = std::move(level);
  // Aimed at no level rather than erased, so that whoever still points at one keeps a valid pointer.
  constexpr int kNoLevel = -1;
  for (TutorialBlueprint& tutorial : flow.tutorial_blueprints) {
    // `index` counts from 0 and target levels from 1, so index 4 silences the tutorials of level
    // 5.
    if (tutorial.target_level_id == index + 1) tutorial.target_level_id = kNoLevel;
  }
  for (auto& highlight : flow.highlight_blueprints) {
    if (highlight->target_level == index + 1) highlight->target_level = kNoLevel;
  }
}

}  // namespace brim
