// What the level asks of the player: its number, its difficulty, the moves and the goals. Set anew at every level
// start.
#pragma once

#include "core/events/level_events.h"
#include "interface/framework/ui_panel.h"
#include "interface/hud/goals/ui_goal_panel_layout.h"

namespace brim {

enum class ELevelType;
struct LevelBlueprint;

class UIGoalPanel : public UIPanel {
 public:
  // Its node fills the screen.
  UIGoalPanel() : layout_(BuildGoalPanelLayout(node())) {}

  void Init() override;
  // One item for each of the level's goals that the game settings know.
  void GenerateCounterItems() const;
  // Holds the goals up over the board for a moment.
  void PlayRevealAnimation() const;

  const GoalPanelLayout& layout() const { return layout_; }

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);
  void ShowLevelType(ELevelType type) const;
  void ArrangeGoals(const LevelBlueprint& level) const;

  GoalPanelLayout layout_;
};

}  // namespace brim
