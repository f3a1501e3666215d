/*
 * Builds the nodes of the in-level display under one canvas and returns references to the parts
 * used later. Whatever fades with the header hangs below a single node with a CanvasGroup; the
 * strips along the bottom edge have a safe area of their own and are not touched by it. The panels
 * are only created here, and their Init is left to the caller.
 */
#include "interface/hud/hud_layout.h"

#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/widgets/invisible_punchable_target.h"
#include "interface/hud/goals/ui_goal_panel.h"
#include "interface/hud/ui_cancel_area_panel.h"
#include "interface/hud/ui_currency_item.h"
#include "interface/hud/ui_tension_panel.h"
#include "interface/powerups/ui_power_ups_panel.h"
#include "level/game/level_scene.h"
#include "platform/draw/canvas.h"

namespace brim {
namespace {

constexpr float kButtonSize = 124;
// Further than any system bar reaches.
constexpr float kBelowScreen = 300;

// Anchored to both bottom corners, so a width of 0 spans the whole safe area. The power-up bar,
// the cancel area and the reward strip all use it and therefore cover the same place.
Node& AddBottomStrip(Node& safe_area, std::string name) {
  return safe_area.AddChild(std::move(name))
      .SetAnchors(anchor::kBottomLeft, anchor::kBottomRight)
      .SetPivot(anchor::kBottom)
      .SetSize(0, kPowerUpBarHeight);
}

// It takes the power-up bar's place during a drag.
UICancelAreaPanel& AddCancelArea(Node& safe_area) {
  Node& area = AddBottomStrip(safe_area, "CancelArea");
  // Negative insets let the cover reach 4 above the strip and 300 below it, past the safe area to
  // the screen's edge. As a raycast target it takes touches over all of that.
  kit::AddLayer(area, "Cover", {.top = -4, .bottom = -kBelowScreen})
      .Add<Image>(theme::PaletteOf(Tone::Night).base)
      .SetRadius(64)
      .SetRaycastTarget();
  // Kept apart from the cover, because the panel scales and hides this node alone.
  Node& container = kit::AddNode(area, "Container", {860, 150});
  Image& outline = container.Add<Image>().SetRadius(Image::kRound);
  Image& background = kit::AddLayer(container, "Background", Insets::All(8)).Add<Image>().SetRadius(Image::kRound);
  Node& words = kit::AddRow(container, 24);
  kit::AddIcon(words, "icons/close", 76);
  kit::AddLabel(words, "Drop here to cancel", theme::kNumber);
  return area.Add<UICancelAreaPanel>(UICancelAreaPanel::Parts{container, outline, background});
}

// The offset runs from the right edge, so it is negative. The two buttons stand at -226 and -86,
// 140 apart, which leaves a gap of 16 between them.
Button& AddHeaderButton(Node& bar, std::string name, std::string_view art, float x) {
  return kit::AddIconButton(bar, std::move(name), art, Tone::Neutral, kButtonSize, {x, kTitleRowY, anchor::kTopRight});
}

}  // namespace

HudLayout BuildHudLayout(Node& canvas) {
  canvas.Add<Canvas>(theme::kSceneInterfaceOrder);
  auto& tension = kit::AddLayer(canvas, "Tension").Add<UITensionPanel>();

  Node& header = kit::AddLayer(canvas, "Header");
  auto& goals = kit::AddLayer(header, "GoalPanel").Add<UIGoalPanel>();
  Node& bar = kit::AddSafeArea(header);
  Node& bottom = kit::AddSafeArea(canvas);

  // Braced initialisers run from top to bottom, so the order of these fields is also the order in
  // which the nodes are added. The power-up bar has to come before the cancel area that covers it.
  return {
      .main_canvas = canvas,
      .goal_particles_parent = kit::AddLayer(canvas, "GoalParticles"),
      .generic_fx_starting_point = canvas.AddChild("EffectsStart"),
      .header_canvas_group = header.Add<CanvasGroup>(),
      .currency_panel =
          kit::AddNode(bar, "Coins", CounterPanel::kSize, {210, kTitleRowY, anchor::kTopLeft}).Add<UICurrencyPanel>(),
      .retry_button = AddHeaderButton(bar, "Retry", "icons/retry", -226),
      .settings_button = AddHeaderButton(bar, "Settings", "icons/gear", -86),
      .goal_panel = goals,
      .tension_panel = tension,
      .power_ups_panel = AddBottomStrip(bottom, "PowerUps").Add<UIPowerUpsPanel>(),
      .cancel_area_panel = AddCancelArea(bottom),
      .iap_reward_target =
          AddBottomStrip(bottom, "RewardStrip").AddChild("RewardTarget").Add<InvisiblePunchableTarget>(),
  };
}

// Has to run before the first goal counter item is spawned, since BuildGoalCounterItem gives the
// pooled node its parts.
void RegisterHudTemplates() {
  RegisterPoolTemplate(EPoolId::GoalCounterItem, BuildGoalCounterItem);
  RegisterPoolTemplate<UICurrencyItem>(EPoolId::Currency);
}

}  // namespace brim
