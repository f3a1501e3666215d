/*
 * Turns a parsed level file into a LevelBlueprint. Unknown keys are refused first, then each field
 * is copied into the blueprint, and the filled blueprint goes through CheckLevel as a whole. A
 * fault from that check is raised on the JSON field it names, so it reaches the caller in the same
 * form as a reading error.
 */
#include "core/levels/level_reader.h"

#include <algorithm>

#include "core/levels/board_notation.h"
#include "core/levels/level_check.h"
#include "core/settings/game_settings.h"
#include "platform/base/text.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

constexpr std::array<std::string_view, 4> kLevelTypeNames{"Default", "Hard", "VeryHard", "Bonus"};

// A goal is named by its id or, when it counts blockers, by their name.
LevelGoalData ReadGoal(const std::string& key, const JsonReader& amount, const GameSettings& settings) {
  // A key that parses as an integer is taken as the goal's id without a look-up in the settings:
  // "1": 10 gives {1, 10}.
  if (const std::optional<int> id = ParseInt(key)) return {*id, amount.Int()};
  const auto name = std::ranges::find(kGoalBehaviourNames, key);
  // The position in kGoalBehaviourNames is the enum value, so both must keep the same order. An
  // unknown name gives a value one past the last name, and its refusal below rests on
  // GetGoalBlueprint finding nothing for it.
  const auto type = static_cast<EGoalBehaviourType>(name - kGoalBehaviourNames.begin());
  // The coin behaviour does not tell which coin kind is meant, so such a goal must be given by id.
  const GoalBlueprint* goal = type == EGoalBehaviourType::CoinBehaviour ? nullptr : settings.GetGoalBlueprint(type);
  // Fail throws, which keeps a null goal from being dereferenced below.
  if (!goal) amount.Fail("a goal named by a coin kind or a blocker");
  return {goal->id, amount.Int()};
}

}  // namespace

LevelBlueprint ReadLevelBlueprint(const JsonReader& json, const GameSettings& settings, std::string_view default_id) {
  // A misspelt key fails here instead of being silently passed over.
  json.ExpectOnly({"Id", "Note", "Seed", "Moves", "Type", "RainbowCoinCounter", "LevelGoalData", "Board",
                   "CellCoordinates", "HolderMinTypeCount", "HolderMaxTypeCount", "HolderMinSegmentCount",
                   "HolderMaxSegmentCount", "HolderRandomItemIds", "HolderCanGenerateHiddenStack",
                   "HolderHiddenStackChance", "BoundsOffset", "SceneName"});
  LevelBlueprint level;
  level.id = json["Id"].String(default_id);
  json["Seed"].Into(level.seed);
  json["Moves"].Into(level.moves);
  level.type = json["Type"].Enum(kLevelTypeNames, level.type);
  json["RainbowCoinCounter"].Into(level.rainbow_coin_counter);
  for (const auto& [key, amount] : json["LevelGoalData"].Members()) {
    level.level_goal_data.push_back(ReadGoal(key, amount, settings));
  }

  // The board comes before "CellCoordinates", so coordinates listed there replace any that the
  // board has set.
  ReadBoardNotation(json["Board"], level);
  if (const JsonReader cells = json["CellCoordinates"]; cells.exists()) {
    level.cell_coordinates = cells.List(&JsonReader::Vector2Int);
  }

  json["HolderMinTypeCount"].Into(level.holder_min_type_count);
  json["HolderMaxTypeCount"].Into(level.holder_max_type_count);
  json["HolderMinSegmentCount"].Into(level.holder_min_segment_count);
  json["HolderMaxSegmentCount"].Into(level.holder_max_segment_count);
  if (const JsonReader kinds = json["HolderRandomItemIds"]; kinds.exists()) level.holder_random_item_ids = kinds.Ints();
  json["HolderCanGenerateHiddenStack"].Into(level.holder_can_generate_hidden_stack);
  json["HolderHiddenStackChance"].Into(level.holder_hidden_stack_chance);
  json["BoundsOffset"].Into(level.bounds_offset);
  json["SceneName"].Into(level.scene_name);

  if (const std::optional<LevelFault> fault = CheckLevel(level, settings)) json[fault->field].Fail(fault->expected);
  return level;
}

}  // namespace brim
