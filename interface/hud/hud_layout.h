// Builds the in-level display: the header, the goals below it, the vignettes and what lies along the bottom edge.
#pragma once

namespace brim {

class Button;
class CanvasGroup;
class InvisiblePunchableTarget;
class Node;
class UICancelAreaPanel;
class UICurrencyPanel;
class UIGoalPanel;
class UIPowerUpsPanel;
class UITensionPanel;

struct HudLayout {
  Node& main_canvas;
  Node& goal_particles_parent;
  Node& generic_fx_starting_point;
  CanvasGroup& header_canvas_group;
  UICurrencyPanel& currency_panel;
  Button& retry_button;
  Button& settings_button;
  UIGoalPanel& goal_panel;
  UITensionPanel& tension_panel;
  UIPowerUpsPanel& power_ups_panel;
  UICancelAreaPanel& cancel_area_panel;
  InvisiblePunchableTarget& iap_reward_target;
};

HudLayout BuildHudLayout(Node& canvas);

void RegisterHudTemplates();

}  // namespace brim
