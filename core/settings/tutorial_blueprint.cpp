/*
 * Turns the JSON of one tutorial into a TutorialBlueprint from the outside in: the tutorial reads
 * its steps, a step its indicators, and the optional static indicator goes through the same reader
 * as those. Each reader first names the keys it accepts, so a new field has to be added to that
 * list as well as to the reads below it.
 */
#include "core/settings/tutorial_blueprint.h"

#include <array>

#include "platform/storage/json.h"

namespace brim {
namespace {

// In the order of the enumerators of ETutorialGoal; change both together.
constexpr std::array<std::string_view, 3> kGoalNames{"AutoSkip", "ThrowStack", "Swap"};
constexpr std::array<std::string_view, 3> kIndicatorNames{"Hand", "Arrow", "Text"};

TutorialIndicatorData ReadIndicator(const JsonReader& json) {
  json.ExpectOnly({"StartDelay", "Position", "InPlayArea", "EulerAngles", "Scale", "Prefab", "Text"});
  TutorialIndicatorData indicator{.prefab = json["Prefab"].Enum<EIndicator>(kIndicatorNames)};
  json["StartDelay"].Into(indicator.start_delay);
  json["Position"].Into(indicator.position);
  json["InPlayArea"].Into(indicator.in_play_area);
  json["EulerAngles"].Into(indicator.euler_angles);
  json["Scale"].Into(indicator.scale);
  json["Text"].Into(indicator.text);
  return indicator;
}

TutorialStep ReadStep(const JsonReader& json) {
  json.ExpectOnly({"Goal", "Duration", "BoardCellCoordinate", "DisableHolderSwap", "DisablePowerUps", "Indicators"});
  TutorialStep step{.goal = json["Goal"].Enum<ETutorialGoal>(kGoalNames)};
  json["Duration"].Into(step.duration);
  // Only a throw has a target cell; other goals leave the coordinate at its default.
  if (step.goal == ETutorialGoal::ThrowStack) step.board_cell_coordinate = json["BoardCellCoordinate"].Vector2Int();
  json["DisableHolderSwap"].Into(step.disable_holder_swap);
  json["DisablePowerUps"].Into(step.disable_power_ups);
  step.indicators = json["Indicators"].List(ReadIndicator);
  return step;
}

}  // namespace

TutorialBlueprint ReadTutorialBlueprint(const JsonReader& json) {
  json.ExpectOnly({"TargetLevelId", "Steps", "StaticIndicatorData"});
  // Filled by position, so these two must stay the first members of the struct, in this order.
  TutorialBlueprint tutorial{json["TargetLevelId"].Int(), json["Steps"].List(ReadStep)};
  // The key's presence is itself the switch.
  tutorial.use_static_indicator = json["StaticIndicatorData"].exists();
  if (tutorial.use_static_indicator) tutorial.static_indicator_data = ReadIndicator(json["StaticIndicatorData"]);
  return tutorial;
}

}  // namespace brim
