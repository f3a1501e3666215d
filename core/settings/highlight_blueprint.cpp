/*
 * Builds a highlight from one JSON entry, as a simple or an advanced one depending on whether it
 * has steps. ReadHighlightBlueprint picks the reader, which refuses members that its kind does not
 * have and fills in the rest, and then reads the fields common to both. The result is held through
 * the base type, so code that needs the particular kind has to cast to it.
 */
#include "core/settings/highlight_blueprint.h"

#include "core/common/common_types.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

using Condition = EAdvanceHighlightStepCondition;

// The names in these three arrays stand in the order of their enumerators, so a new enumerator
// needs its name at the same position.
constexpr std::array<std::string_view, 2> kTypeNames{"Default", "RVThirdStackAnnounce"};
constexpr std::array<std::string_view, 4> kConditionNames{"None", "HolderMove", "StackThrow", "HolderSwap"};
constexpr std::array<std::string_view, 2> kMaskTypeNames{"WorldObject", "ScreenObject"};
// Layers are paired with their names explicitly instead of by position.
constexpr EnumName kLayerNames[] = {
    {CommonTypes::LAYER_HOLDER, "Holder"},
    {CommonTypes::LAYER_GATE, "Gate"},
    {CommonTypes::LAYER_CELL, "Cell"},
    {CommonTypes::LAYER_BOARD_ITEM, "BoardItem"},
    {CommonTypes::LAYER_HOLDER_ITEM, "HolderItem"},
    {CommonTypes::LAYER_BOARD_STACK, "BoardStack"},
    {CommonTypes::LAYER_HOLDER_STACK, "HolderStack"},
};

// A simple highlight and a step of an advanced one say and skip alike.
void ReadTexts(const JsonReader& json, auto& record) {
  // The two record types have no common base, so this compiles only while both give these four
  // fields the same names.
  json["DescriptionText"].Into(record.description_text);
  json["PlayerCanSkip"].Into(record.player_can_skip);
  json["SkipText"].Into(record.skip_text);
  json["SkipDelayDuration"].Into(record.skip_delay_duration);
}

AdvanceHighlightMask ReadMask(const JsonReader& json) {
  json.ExpectOnly({"Type", "WorldPosition", "WorldScale", "InPlayArea", "ObjectTag", "Offset", "Padding"});
  AdvanceHighlightMask mask{.type = json["Type"].Enum<EMaskType>(kMaskTypeNames)};
  json["WorldPosition"].Into(mask.world_position);
  json["WorldScale"].Into(mask.world_scale);
  json["InPlayArea"].Into(mask.in_play_area);
  json["ObjectTag"].Into(mask.object_tag);
  json["Offset"].Into(mask.offset);
  json["Padding"].Into(mask.padding);
  return mask;
}

AdvanceHighlightStep ReadStep(const JsonReader& json) {
  json.ExpectOnly({"StartDelay", "IgnoreRaycast", "DisableInputs", "HoldInGamePanelQueue", "StartCondition",
                   "CompleteCondition", "Masks", "DescriptionText", "TextBubblePivot", "TextBubblePosition",
                   "TextBubbleAnchorMin", "TextBubbleAnchorMax", "TextBubbleScale", "TextBubbleWidth",
                   "TextBubbleSnapToMask", "TextBubbleSnapMaskIndex", "PlayerCanSkip", "SkipText",
                   "SkipDelayDuration"});
  AdvanceHighlightStep step;
  ReadTexts(json, step);
  json["StartDelay"].Into(step.start_delay);
  json["IgnoreRaycast"].Into(step.ignore_raycast);
  json["DisableInputs"].Into(step.disable_inputs);
  json["HoldInGamePanelQueue"].Into(step.hold_in_game_panel_queue);
  // Both conditions are None when left out. For the completion, that is accepted below only if the
  // player can skip.
  step.start_condition = json["StartCondition"].Enum(kConditionNames, Condition::None);
  step.complete_condition = json["CompleteCondition"].Enum(kConditionNames, Condition::None);
  step.masks = json["Masks"].List(ReadMask);
  json["TextBubblePivot"].Into(step.text_bubble_pivot);
  json["TextBubblePosition"].Into(step.text_bubble_position);
  json["TextBubbleAnchorMin"].Into(step.text_bubble_anchor_min);
  json["TextBubbleAnchorMax"].Into(step.text_bubble_anchor_max);
  json["TextBubbleScale"].Into(step.text_bubble_scale);
  json["TextBubbleWidth"].Into(step.text_bubble_width);
  json["TextBubbleSnapToMask"].Into(step.text_bubble_snap_to_mask);
  json["TextBubbleSnapMaskIndex"].Into(step.text_bubble_snap_mask_index);

  // A step ends through its condition or through a skip, so it needs at least one of them.
  // HolderMove without a skip passes, as does None with one, but None without a skip is refused.
  json.Expect(step.player_can_skip || step.complete_condition != Condition::None,
              "a CompleteCondition or PlayerCanSkip, or the step never ends");
  // The holder cannot be touched while the level-start queue is held.
  json.Expect(!step.hold_in_game_panel_queue || (step.player_can_skip && step.start_condition == Condition::None),
              "a step that holds the panel queue to start at once and be skippable");
  return step;
}

std::shared_ptr<AHighlightBlueprint> ReadAdvanced(const JsonReader& json) {
  // The first four names are read later by ReadHighlightBlueprint, yet must be listed here, or
  // every entry that uses them would be refused first.
  json.ExpectOnly({"Type", "PriorityOrder", "IsDependsOnLevel", "TargetLevel", "Steps"});
  auto highlight = std::make_shared<AdvanceHighlightBlueprint>();
  highlight->steps = json["Steps"].List(ReadStep);
  return highlight;
}

std::shared_ptr<AHighlightBlueprint> ReadSimple(const JsonReader& json) {
  json.ExpectOnly({"Type", "PriorityOrder", "IsDependsOnLevel", "TargetLevel", "DescriptionText", "LayerMask",
                   "PlayerCanSkip", "SkipText", "SkipDelayDuration", "DisableInGameHeader"});
  auto highlight = std::make_shared<SimpleHighlightBlueprint>();
  ReadTexts(json, *highlight);
  // Each layer adds its bit to a mask that starts at 0, so Holder and Gate together show both,
  // naming a layer twice changes nothing, and an empty list leaves no layer.
  for (const JsonReader& layer : json["LayerMask"].Items())
    highlight->layer_mask |= MaskOf(layer.Enum<Layer>(kLayerNames));
  json["DisableInGameHeader"].Into(highlight->disable_in_game_header);
  return highlight;
}

}  // namespace

std::shared_ptr<AHighlightBlueprint> ReadHighlightBlueprint(const JsonReader& json) {
  // The presence of the member decides, not its content: an empty list of steps still makes an
  // advanced highlight. An entry with both Steps and LayerMask is refused, because ReadAdvanced
  // does not know the latter.
  std::shared_ptr<AHighlightBlueprint> highlight = json["Steps"].exists() ? ReadAdvanced(json) : ReadSimple(json);
  // The value already in the new highlight, Default, is the fallback when no type is given.
  highlight->type = json["Type"].Enum(kTypeNames, highlight->type);
  json["PriorityOrder"].Into(highlight->priority_order);
  json["IsDependsOnLevel"].Into(highlight->is_depends_on_level);
  // Comes after the flag has been read, since that decides whether a level is needed. Without the
  // flag the target stays 0, even if the entry gives one.
  if (highlight->is_depends_on_level) highlight->target_level = json["TargetLevel"].Int();
  return highlight;
}

}  // namespace brim
