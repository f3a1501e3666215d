/*
 * Builds the node trees of the screens that sell, introduce and aim a power-up, and runs the gleam
 * that draws the eye to a plate. The offer and announce builders leave texts and icons empty and
 * return references to them, which their panels fill in later. The aiming card gets its art and
 * words at once and returns nothing. StartGleam and StopGleam work as a pair through the owner's
 * tween id.
 */
#include "interface/powerups/power_up_screen_layouts.h"

#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/hud/goals/ui_goal_panel_layout.h"
#include "platform/draw/canvas.h"
#include "platform/ui/hit_test.h"

namespace brim {
namespace {

constexpr float kShineSeconds = 0.75f;
// Above the highlighted board.
constexpr int kOverBoardOrder = theme::kAbovePopupsOrder - 1500;

Text& AddAmount(const kit::Showcase& showcase, std::string_view text) {
  return kit::AddLabel(showcase.node, text, theme::kBanner, {150, -130});
}

}  // namespace

PowerUpOfferLayout BuildPowerUpOfferLayout(OverlayUIScreenBase& screen) {
  const kit::Popup popup = kit::AddPopup(screen.contents(), "");
  const kit::Showcase showcase = kit::AddShowcase(popup.body, "", 440);
  Text& amount = AddAmount(showcase, "");
  kit::AddParagraph(popup.body, "Stock up for a tight spot!");
  kit::PlateButton& purchase = kit::AddButton(popup.body, "Purchase", "");
  Node& coins =
      kit::AddNode(kit::AddSafeArea(screen.root()), "Coins", CounterPanel::kSize, {210, kTitleRowY, anchor::kTopLeft});
  return {popup.title, showcase.icon, amount, purchase, *popup.close, coins.Add<UICurrencyPanel>()};
}

PowerUpAnnounceLayout BuildPowerUpAnnounceLayout(OverlayUIScreenBase& screen) {
  Node& contents = screen.contents();
  const kit::Showcase showcase = kit::AddShowcase(contents, "", 620, {0, 90});
  // AddAmount's own spot fits the offer's showcase of 440; this one is 620 wide, so the amount
  // moves further out from the middle.
  AddAmount(showcase, "+1").node().SetPosition(200, -170);
  const kit::Ribbon ribbon = kit::AddRibbon(contents, "New power-up!", Tone::Event, {760, 168}, {0, 600});
  Text& name = kit::AddFittedLabel(contents, "", theme::kBanner.Colored(theme::kGold), 900, {0, -290});
  Text& description = kit::AddParagraph(contents, "", theme::kHint.Sized(58).Colored(kWhite), 820, {0, -440});
  // The button gets no click handler here. It is handed to the screen as a way to close it, and
  // the announce panel gives its gift from Hide.
  screen.OptionalCloseUI().Add(kit::AddButton(contents, "Claim", "Claim", Tone::Go, kit::kButtonSize, {0, -660}));
  return {ribbon.plate, name, showcase.icon, description};
}

void BuildPowerUpUseLayout(OverlayUIScreenBase& screen, std::string_view art, std::string_view title,
                           std::string_view instruction) {
  constexpr float kTextX = 120, kTextWidth = 660;
  // The signs on lockers are buttons, and aiming at one must not buy it.
  Node& shield = kit::AddLayer(screen.root(), "Shield");
  shield.Add<Canvas>(kOverBoardOrder);
  shield.Add<HitArea>();
  // One order above the shield, or the shield's hit area would lie over the cancel button as well.
  screen.contents().Add<Canvas>(kOverBoardOrder + 1);

  Node& safe_area = kit::AddSafeArea(screen.contents());
  kit::Plate& frame = kit::AddCard(safe_area, Tone::Frame, {1020, 300}, {0, -220, anchor::kTop});
  Node& card = kit::AddLayer(frame.face(), "Card", Insets::All(18));
  card.Add<Image>(theme::kCream).SetRadius(30);
  kit::AddShowcase(card, art, 240, {150, 0, anchor::kLeft});
  kit::AddFittedLabel(card, title, theme::kHeading.Sized(88).Colored(theme::kGold), kTextWidth, {kTextX, 52});
  kit::AddFittedLabel(card, instruction, theme::kBody, kTextWidth, {kTextX, -52});
  screen.OptionalCloseUI().Add(
      kit::AddButton(safe_area, "Close", "Cancel", Tone::Stop, {440, 144}, {0, 330, anchor::kBottom}));
}

// Stops the old gleam first, so a second call neither stacks two loops nor starts its punch from a
// half-scaled plate. The id is the owner alone, which is why one owner can keep only one plate
// gleaming, and why tween::IsRunning(owner) tells whether it gleams.
void StartGleam(const Tracked& owner, kit::Plate& plate, float punch, float punch_seconds) {
  StopGleam(owner, plate);
  Image& face = plate.face_image();
  tween::Sequence(owner)
      .Join(tween::PunchScale(plate.node(), Vec3(punch), punch_seconds, 1))
      .Join(tween::Float(face, 0, 1, kShineSeconds, [&face](float location) { face.SetShine(location); }))
      .SetLoops(kForever)
      .SetId(owner);
}

void StopGleam(const Tracked& owner, kit::Plate& plate) {
  tween::Kill(owner);
  // Killing the loop leaves the plate wherever the punch and the sweep had got to, so both are put
  // back by hand. On a plate at rest this changes nothing.
  plate.node().SetScale(1);
  plate.face_image().SetShine(0);
}

}  // namespace brim
