/*
 * Turns the settings JSON into the game's catalogues and answers lookups in them. ReadGameSettings
 * fills one GameSettings step by step, and later steps use earlier ones: coin goals are checked
 * against the coins, and the flows receive the settings read so far. Coins are reached by index,
 * which their numbering check makes possible, while goals and reward icons are searched for by
 * key.
 */
#include "core/settings/game_settings.h"

#include <limits>

#include <fmt/format.h>

#include "core/settings/catalogue.h"

namespace brim {
namespace {

// The largest amount that each picture of coins stands for; the last picture has no limit.
constexpr std::array kCoinIconLimits{1, 15, 30, 50};

EPoolId ReadPoolId(std::string_view name, const JsonReader& where) {
  const auto entry = std::ranges::find(PoolNames(), name, &PoolName::name);
  // Fail has to throw, since the line after it would otherwise dereference the end of the list.
  if (entry == PoolNames().end()) where.Fail("the name of a pool");
  return entry->id;
}

Material ReadMaterial(const JsonReader& json) {
  Material material{.base_color = json["Color"].Rgba()};
  json["Gloss"].Into(material.gloss);
  return material;
}

std::vector<CoinBlueprint> ReadCoins(const JsonReader& list) {
  std::vector<CoinBlueprint> coins;
  for (const JsonReader& json : list.Items()) {
    json.ExpectOnly({"Id", "Value", "PoolId", "Color", "Gloss"});
    // The id must equal the number of coins read so far, so the third entry has to say 2.
    // GetItemBlueprint depends on this when it uses the id as an index.
    json["Id"].Expect(json["Id"].Int() == std::ssize(coins), "kinds numbered from 0 without gaps");
    // A coin that names no pool goes to the one called Coin.
    const AItemBlueprint item{json["Id"].Int(), json["Value"].Int(),
                              ReadPoolId(json["PoolId"].String("Coin"), json["PoolId"])};
    coins.push_back({item, ReadMaterial(json), json["Color"].Rgba()});
  }
  list.Expect(!coins.empty(), "at least one kind of coin");
  return coins;
}

GoalBlueprint ReadGoal(const JsonReader& json) {
  json.ExpectOnly({"Id", "Icon", "BehaviourType", "TargetId"});
  return {json["Id"].Int(), Sprite(json["Icon"].String()),
          json["BehaviourType"].Enum<EGoalBehaviourType>(kGoalBehaviourNames), json["TargetId"].Int(0)};
}

GameSettings::RewardIcon ReadRewardIcon(const JsonReader& json) {
  GameSettings::RewardIcon entry{json["RewardType"].Enum<RewardType>(kRewardTypeNames),
                                 json["Icon"].List([](const JsonReader& name) { return Sprite(name.String()); })};
  // Four limits split the amounts into five ranges, so coins need five pictures. More are
  // accepted, but GetRewardIcon does not pick them.
  const std::size_t needed = entry.reward_type == RewardType::Coins ? kCoinIconLimits.size() + 1 : 1;
  json["Icon"].Expect(entry.icon.size() >= needed, fmt::format("{} pictures", needed));
  return entry;
}

// Every pool exists; the file only names those whose idle objects are capped.
std::vector<PoolableAssetBlueprint> ReadPools(const JsonReader& caps) {
  // Only a check of the names. The loop below asks for known pools alone, so a misspelt name would
  // pass unnoticed without this.
  for (const auto& [name, cap] : caps.Members()) ReadPoolId(name, cap);
  std::vector<PoolableAssetBlueprint> pools;
  for (const auto& [id, name] : PoolNames()) {
    const JsonReader cap = caps[name];
    // The flag tells a pool without a cap from one capped at 0, as both carry the number 0.
    pools.push_back({id, cap.exists(), cap.exists() ? cap.IntBetween(0, std::numeric_limits<int>::max()) : 0});
  }
  return pools;
}

float ReadPositive(const JsonReader& json) {
  json.Expect(json.Float() > 0, "a number above 0");
  return json.Float();
}

// A level's goal is found by its behaviour, and a coin goal by its kind of coin, so neither may be ambiguous.
void ExpectOneGoalEach(const JsonReader& goals, const GameSettings& settings) {
  const std::vector<GoalBlueprint>& all = settings.goal_blueprints;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const GoalBlueprint& goal = all[i];
    const JsonReader json = goals.Items()[i];
    if (goal.behaviour_type != EGoalBehaviourType::CoinBehaviour) {
      // The search cannot come back empty, because the goal itself is in the list. Finding a
      // different one means that an earlier goal has the same behaviour.
      const auto twin = std::ranges::find(all, goal.behaviour_type, &GoalBlueprint::behaviour_type);
      json["BehaviourType"].Expect(&*twin == &goal, "a behaviour that no earlier goal has");
      continue;
    }
    json["TargetId"].Expect(settings.GetItemBlueprint(goal.target_id) != nullptr, "a known coin kind");
    // Coin goals may share the behaviour but not the kind: with targets 2, 5, 2 the third goal
    // finds the first and is refused.
    const auto twin = std::ranges::find_if(all, [&](const GoalBlueprint& other) {
      return other.behaviour_type == goal.behaviour_type && other.target_id == goal.target_id;
    });
    json["TargetId"].Expect(&*twin == &goal, "a coin kind that no earlier coin goal counts");
  }
}

}  // namespace

const FlowBlueprint* GameSettings::GetFlowBlueprint(int index) const {
  if (flow_blueprints.empty()) return nullptr;
  // With two flows, index 1 gives the second, while -1 and 2 both fall back to the first.
  return &flow_blueprints[index >= 0 && index < std::ssize(flow_blueprints) ? index : 0];
}

FlowBlueprint* GameSettings::GetFlowBlueprint(int index) {
  // Casting const away is legitimate here because this overload is only called on settings that
  // are not const.
  return const_cast<FlowBlueprint*>(std::as_const(*this).GetFlowBlueprint(index));
}

const CoinBlueprint* GameSettings::GetItemBlueprint(int id) const {
  return id >= 0 && id < std::ssize(item_blueprints) ? &item_blueprints[id] : nullptr;
}

const GoalBlueprint* GameSettings::GetGoalBlueprint(int id) const {
  return FindBy(goal_blueprints, &GoalBlueprint::id, id);
}

// Several goals can have the coin behaviour, and for that one the answer is merely the first in
// the list. Any other behaviour belongs to one goal at most.
const GoalBlueprint* GameSettings::GetGoalBlueprint(EGoalBehaviourType behaviour_type) const {
  return FindBy(goal_blueprints, &GoalBlueprint::behaviour_type, behaviour_type);
}

Sprite GameSettings::GetRewardIcon(const RewardInfos& reward) const {
  const RewardIcon* entry = FindBy(reward_icons, &RewardIcon::reward_type, reward.reward_type);
  const bool is_coins = reward.reward_type == RewardType::Coins;
  // Finds the first limit that is not below the amount. An amount of 1 gives picture 0, 2 and 15
  // give 1, 50 gives 3, and 51 passes every limit and gives 4. Zero or less also gives 0.
  const auto picture =
      is_coins ? std::ranges::lower_bound(kCoinIconLimits, reward.reward_amount) - kCoinIconLimits.begin() : 0;
  // Covers both a reward type without an entry and an entry with too few pictures.
  if (entry && picture < std::ssize(entry->icon)) return entry->icon[picture];
  if (is_coins) LogError("Reward icon is null for {}", ToString(reward.reward_type));
  return {};
}

GameSettings ReadGameSettings(const JsonReader& json) {
  json.ExpectOnly({"EnableLogger", "CameraMinSize", "CameraSizeMultiplier", "ItemBlueprints", "GoalBlueprints",
                   "FlowBlueprints", "CoinHiddenMaterial", "RewardIcons", "ThemeBlueprints", "PoolMaxSizes",
                   "PRIVACY_POLICY_URL", "PLAY_STORE_URL", "APP_STORE_URL"});
  GameSettings settings;
  json["EnableLogger"].Into(settings.enable_logger);
  settings.camera_min_size = ReadPositive(json["CameraMinSize"]);
  settings.camera_size_multiplier = ReadPositive(json["CameraSizeMultiplier"]);
  settings.item_blueprints = ReadCoins(json["ItemBlueprints"]);
  settings.coin_hidden_material = ReadMaterial(json["CoinHiddenMaterial"]);
  settings.poolable_asset_blueprints = ReadPools(json["PoolMaxSizes"]);
  settings.theme_blueprints = json["ThemeBlueprints"].List(
      [](const JsonReader& theme) { return ThemeBlueprint{ReadMaterial(theme["SkyboxMaterial"])}; });
  settings.privacy_policy_url = json["PRIVACY_POLICY_URL"].String();
  settings.play_store_url = json["PLAY_STORE_URL"].String();
  settings.app_store_url = json["APP_STORE_URL"].String();

  const JsonReader goals = json["GoalBlueprints"];
  settings.goal_blueprints = goals.List(ReadGoal);
  ExpectDistinct(goals, settings.goal_blueprints, &GoalBlueprint::id, "Id");
  // Counted over the whole list, so a missing rainbow goal is refused as well as a second one.
  const auto rainbow_goals = std::ranges::count(settings.goal_blueprints, EGoalBehaviourType::RainbowCoinBehaviour,
                                                &GoalBlueprint::behaviour_type);
  goals.Expect(rainbow_goals == 1, "exactly one RainbowCoin goal");
  // Needs the coins already in `settings`, since it looks up each coin goal's target there.
  ExpectOneGoalEach(goals, settings);

  const JsonReader icons = json["RewardIcons"];
  settings.reward_icons = icons.List(ReadRewardIcon);
  ExpectDistinct(icons, settings.reward_icons, &GameSettings::RewardIcon::reward_type, "RewardType");

  // Last, since levels are checked against the catalogues.
  const JsonReader flows = json["FlowBlueprints"];
  // The lambda passes `settings` while it is still being filled. By now everything but the flows
  // is in place, and a catalogue that levels need must be read above this point.
  settings.flow_blueprints =
      flows.List([&](const JsonReader& name) { return LoadFlowBlueprint(name.String(), settings); });
  flows.Expect(!settings.flow_blueprints.empty(), "at least one flow");
  return settings;
}

}  // namespace brim
