// The scripted tutorial of one level: steps that show pointers and wait for the player.
#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace brim {

class JsonReader;

enum class ETutorialGoal { AutoSkip, ThrowStack, Swap };
enum class EIndicator { Hand, Arrow, Text };

struct TutorialIndicatorData {
  float start_delay = 0;
  // In the world, or with `in_play_area` in the play area's own units, which follow its scale.
  Vec3 position;
  bool in_play_area = false;
  Vec3 euler_angles;
  Vec3 scale{1};
  EIndicator prefab = EIndicator::Hand;
  // What a text pointer says, or the hint beside a hand.
  std::string text;
};

struct TutorialStep {
  ETutorialGoal goal = ETutorialGoal::AutoSkip;
  // For AutoSkip.
  float duration = 0;
  // For ThrowStack.
  Vec2Int board_cell_coordinate;
  bool disable_holder_swap = false;
  bool disable_power_ups = false;
  std::vector<TutorialIndicatorData> indicators;
};

struct TutorialBlueprint {
  // Counted from 1.
  int target_level_id = 0;
  std::vector<TutorialStep> steps;
  // One pointer kept for the whole tutorial.
  bool use_static_indicator = false;
  TutorialIndicatorData static_indicator_data;
};

TutorialBlueprint ReadTutorialBlueprint(const JsonReader& json);

}  // namespace brim
