// Loads the game settings and holds the one flow that this run plays. Both exist from the end of the binding pass on.
#pragma once

#include "core/container/dependency_container.h"
#include "core/settings/game_settings.h"

namespace brim {

class SettingsService : public Service<SettingsService> {
 public:
  void Bind() override;

  const GameSettings& GetGameSettings() const { return game_settings_; }
  const FlowBlueprint& GetFlowBlueprint() const { return *flow_blueprint_; }

  // Power-ups beyond the end of the remote list take its last price.
  void SetPowerUpPricesFromRemoteParameters();

  // For trying a level out: it takes the place of the flow's level at `index`, and the tutorial and highlights
  // written for that one no longer run. Open the level right afterwards.
  void ReplaceLevel(int index, LevelBlueprint level);

 private:
  GameSettings game_settings_;
  FlowBlueprint* flow_blueprint_ = nullptr;
};

}  // namespace brim
