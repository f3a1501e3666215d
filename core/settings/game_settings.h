// The designer's catalogues and switches, read once at start-up. Lookups answer none when they find nothing.
#pragma once

#include <string>
#include <vector>

#include "core/pools/poolable.h"
#include "core/settings/coin_blueprint.h"
#include "core/settings/flow_blueprint.h"
#include "core/settings/goal_blueprint.h"

namespace brim {

class JsonReader;

struct ThemeBlueprint {
  Material skybox_material;
};

struct GameSettings {
  struct RewardIcon {
    RewardType reward_type = RewardType::Coins;
    // Five for coins, by growing amount; one for the rest.
    std::vector<Sprite> icon;
  };

  bool enable_logger = false;
  float camera_min_size = 0;
  float camera_size_multiplier = 0;
  // Indexed by kind.
  std::vector<CoinBlueprint> item_blueprints;
  std::vector<GoalBlueprint> goal_blueprints;
  std::vector<FlowBlueprint> flow_blueprints;
  Material coin_hidden_material;
  std::vector<RewardIcon> reward_icons;
  std::vector<ThemeBlueprint> theme_blueprints;
  std::vector<PoolableAssetBlueprint> poolable_asset_blueprints;

  std::string privacy_policy_url;
  // The application's identifier is appended to it.
  std::string play_store_url;
  std::string app_store_url;

  // The first flow when `index` names none.
  const FlowBlueprint* GetFlowBlueprint(int index) const;
  FlowBlueprint* GetFlowBlueprint(int index);
  const CoinBlueprint* GetItemBlueprint(int id) const;
  const GoalBlueprint* GetGoalBlueprint(int id) const;
  const GoalBlueprint* GetGoalBlueprint(EGoalBehaviourType behaviour_type) const;
  // An empty sprite when there is none.
  Sprite GetRewardIcon(const RewardInfos& reward) const;
  Sprite GetRewardIcon(RewardType reward_type, int reward_amount) const {
    return GetRewardIcon({reward_type, reward_amount});
  }
};

// With the flows and levels that it names. Whatever is wrong throws a JsonError naming the file and the field.
GameSettings ReadGameSettings(const JsonReader& json);

}  // namespace brim
