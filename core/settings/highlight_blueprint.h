// Highlights, which darken the screen but for what the player should look at when a level starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace brim {

class JsonReader;

enum class EHighlight { Default, RVThirdStackAnnounce };
enum class EAdvanceHighlightStepCondition { None, HolderMove, StackThrow, HolderSwap };
enum class EMaskType { WorldObject, ScreenObject };

struct AHighlightBlueprint {
  virtual ~AHighlightBlueprint() = default;

  EHighlight type = EHighlight::Default;
  // Higher runs first.
  int priority_order = 0;
  bool is_depends_on_level = true;
  // Counted from 1.
  int target_level = 0;
};

// Shows some layers of the scene above one panel.
struct SimpleHighlightBlueprint : AHighlightBlueprint {
  std::string description_text;
  LayerMask layer_mask = 0;
  bool player_can_skip = false;
  std::string skip_text;
  float skip_delay_duration = 0;
  bool disable_in_game_header = false;
};

struct AdvanceHighlightMask {
  EMaskType type = EMaskType::WorldObject;
  // With `in_play_area`, both are in the play area's own units, which follow its scale.
  Vec3 world_position;
  Vec3 world_scale;
  bool in_play_area = false;
  std::string object_tag;
  // In canvas units.
  Vec2 offset;
  Vec2 padding;
};

struct AdvanceHighlightStep {
  float start_delay = 0;
  // When set, the panel takes the touches that fall on it.
  bool ignore_raycast = false;
  bool disable_inputs = false;
  bool hold_in_game_panel_queue = false;
  EAdvanceHighlightStepCondition start_condition = EAdvanceHighlightStepCondition::None;
  EAdvanceHighlightStepCondition complete_condition = EAdvanceHighlightStepCondition::None;
  std::vector<AdvanceHighlightMask> masks;
  std::string description_text;
  Vec2 text_bubble_pivot = anchor::kCenter;
  Vec2 text_bubble_position;
  Vec2 text_bubble_anchor_min = anchor::kCenter;
  Vec2 text_bubble_anchor_max = anchor::kCenter;
  Vec3 text_bubble_scale{1};
  float text_bubble_width = 1000;
  bool text_bubble_snap_to_mask = false;
  int text_bubble_snap_mask_index = 0;
  bool player_can_skip = false;
  std::string skip_text;
  float skip_delay_duration = 0;
};

// A sequence of cut-outs with a text bubble.
struct AdvanceHighlightBlueprint : AHighlightBlueprint {
  std::vector<AdvanceHighlightStep> steps;
};

// An advanced highlight when it has "Steps", else a simple one.
std::shared_ptr<AHighlightBlueprint> ReadHighlightBlueprint(const JsonReader& json);

}  // namespace brim
