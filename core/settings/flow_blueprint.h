// A level flow: the levels in play order, with what is introduced along the way. Lookups answer none when they find
// nothing, and what they answer lasts for the whole run.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/levels/level_blueprint.h"
#include "core/settings/highlight_blueprint.h"
#include "core/settings/power_up_blueprint.h"
#include "core/settings/tutorial_blueprint.h"

namespace brim {

class JsonReader;

struct GameSettings;

// Something new, announced when the player reaches a level.
struct FeatureBlueprint {
  Sprite icon;
  float size_multiplier = 1;
  Vec3 position_offset;
  Vec3 local_euler_angles;
  // The 0-based index of that level.
  int target_experience = 0;
  std::string title;
  std::string description;
};

struct FlowBlueprint {
  std::vector<LevelBlueprint> level_blueprints;
  // Their order picks their prices from the remote list.
  std::vector<PowerUpBlueprint> power_up_blueprints;
  // In ascending order of level.
  std::vector<FeatureBlueprint> feature_blueprints;
  std::vector<TutorialBlueprint> tutorial_blueprints;
  std::vector<std::shared_ptr<AHighlightBlueprint>> highlight_blueprints;

  const LevelBlueprint* GetLevelBlueprint(int index) const;
  const std::vector<LevelBlueprint>& GetLevelBlueprints() const { return level_blueprints; }

  const PowerUpBlueprint* GetPowerUpBlueprint(EPowerUp type) const;

  // These three take the level's number, counted from 1.
  const PowerUpBlueprint* GetPowerUpBlueprint(int required_level) const;
  const TutorialBlueprint* GetTutorialBlueprint(int target_level_id) const;
  // Highest priority first; equal ones in list order.
  std::vector<const AHighlightBlueprint*> GetHighlightBlueprints(int target_level) const;

  // These three take the level's index, counted from 0.
  const FeatureBlueprint* GetFeatureBlueprint(int current_experience) const;
  const FeatureBlueprint* GetNextFeatureBlueprint(int current_experience) const;
  // The one before the next; none once there is no next.
  const FeatureBlueprint* GetPreviousFeatureBlueprint(int current_experience) const;
};

// Refuses highlights, read from `list` into `flow` with its levels and power-ups, that would leave a level with no way
// on.
void CheckHighlights(const JsonReader& list, const FlowBlueprint& flow);

// Reads the folder data/flows/NAME and the levels it lists, checked against the catalogues of `settings`.
FlowBlueprint LoadFlowBlueprint(std::string_view name, const GameSettings& settings);

}  // namespace brim
