// Builds the level's title and, below it, the card with the moves at its left and the goals on a cream tray.
#pragma once

namespace brim {

class Animator;
class Image;
class Node;
class Text;
class UIGoalProgressItem;
class UIMovesPanel;

struct GoalPanelLayout {
  static constexpr const char* ANIMATOR_ROOT = "Root";
  static constexpr const char* ANIMATOR_REVEAL = "Reveal";

  // A surface in the difficulty's colour. The outline's node carries the whole of it.
  struct Slab {
    Image& outline;
    Image& background;
  };

  Text& level_text;
  Slab card;
  Slab level_type_badge;
  Text& level_type_text;
  UIMovesPanel& moves_panel;
  Node& goals_parent;
  UIGoalProgressItem& goal_progress_item;
  Animator& animator;
};

// The middle of the row that holds the title, below the top of the safe area.
inline constexpr float kTitleRowY = -84;

GoalPanelLayout BuildGoalPanelLayout(Node& screen);
void BuildGoalCounterItem(Node& node);
// Shrinks a row of more items than the tray has room for.
void FitGoalRow(Node& goals_parent);

}  // namespace brim
