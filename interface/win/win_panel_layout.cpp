/*
 * Builds the win screen's node tree once and hands back references to the parts that the screen
 * drives later. Title, reward, feature card and button are stacked in one column, with the
 * multiplier slot at its foot, while the confetti and the corner coins hang outside that column.
 */
#include "interface/win/win_panel_layout.h"

#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/win/feature_progress_panel.h"
#include "level/effects/effect_looks.h"
#include "platform/particles/particle_image.h"
#include "shop/multiplier/eol_multiplier.h"

namespace brim {
namespace {

// The factor `side` mirrors the outer stars: -1 gives x -185 and a turn of 16, 1 gives x 185 and
// -16. The middle one stays upright, larger and higher.
void AddTitle(Node& column) {
  Node& title = kit::AddNode(column, "Title", {860, 320});
  for (const float side : {-1.0f, 1.0f, 0.0f}) {
    Node& star =
        kit::AddIcon(title, "icons/star", side == 0 ? 230 : 170, {side * 185, side == 0 ? 85.0f : 52.0f}).node();
    star.SetAngle(side * -16).Add<kit::Bob>(7, 2.0f, 0.3f + side * 0.25f);
  }
  kit::AddRibbon(title, "Level complete!", Tone::Event, {800, 170}, {0, -75});
}

Node& AddAddingPanel(Node& slot) {
  Node& panel = kit::AddRow(slot, 20).SetName("Adding");
  kit::AddIcon(panel, "icons/coin", 96).node().Add<kit::Pulse>(0.14f, 0.5f);
  kit::AddLabel(panel, "Adding coins...", theme::kHeading);
  return panel.SetActive(false);
}

}  // namespace

WinLayout BuildWinLayout(OverlayUIScreenBase& screen) {
  Node& column = kit::AddColumn(screen.contents(), 36, {0, -40});
  AddTitle(column);

  Node& reward = kit::AddNode(column, "Reward", {600, 480});
  const kit::Showcase coins = kit::AddShowcase(reward, "icons/coins_3", 420, {0, 20});
  // Starts empty; SetTotalReward writes it before the coins or the multiplier are shown.
  Text& cash = kit::AddLabel(reward, "", theme::kBanner, {0, -180});

  auto& feature = kit::AddNode(column, "Feature", UIFeatureProgressPanel::kSize).Add<UIFeatureProgressPanel>();

  kit::PlateButton& next = kit::AddButton(column, "Next", "Continue", Tone::Go, {640, 184});
  // Gives the button 260 of height in the column instead of the 184 asked for above. The pulse
  // goes on the plate's node, so it leaves this size alone.
  next.node().SetSize(640, 260);
  next.plate().node().Add<kit::Pulse>(0.04f);
  next.face().Add<kit::Shine>();

  Node& slot = kit::AddNode(column, "MultiplierSlot", kEolMultiplierSize).SetActive(false);
  auto& multiplier = kit::AddNode(slot, "Multiplier", kEolMultiplierSize).Add<EolMultiplier>();
  Node& adding = AddAddingPanel(slot);
  auto& confetti = screen.contents().AddChild("Confetti").Add<ParticleImage>(looks::ScreenConfetti());
  // The order must match the fields of WinLayout, since the braces fill them by position.
  return {cash, coins.node, feature, next, slot, multiplier, adding, AddCornerCoins(screen.root()), confetti};
}

}  // namespace brim
