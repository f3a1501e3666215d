// Builds the level's half of the game scene: cameras, backdrop, board, holder and the manager that runs them.
#pragma once

#include "level/game/level_hooks.h"

namespace brim {

class Node;

// Canvas units that play leaves free inside the screen's safe area, for the level display and the power-up bar.
inline constexpr float kLevelDisplayHeight = 420;
// More for a level whose rainbow-coin bar stands above other goals.
inline constexpr float kSecondGoalRowHeight = 150;
inline constexpr float kPowerUpBarHeight = 230;

void BuildLevelScene(Node& root, LevelHooks hooks);

}  // namespace brim
