#include "interface/powerups/power_up_bar_layout.h"

#include "interface/framework/kit/kit.h"

namespace brim {
namespace {

constexpr Vec2 kButtonSize{180, 166};
constexpr float kSpacing = 52;
constexpr float kBadgeSize = 74;
// Over the button's lower right corner. With the row raised above the strip's middle, the badges stay clear of the
// screen's bottom edge on every phone.
constexpr kit::Spot kBadgeSpot{-8, 24, anchor::kBottomRight};
constexpr kit::Spot kRowSpot{0, 20};

}  // namespace

Node& AddPowerUpShelf(Node& strip) {
  // Runs on below the strip, under the system bar.
  Node& shelf = kit::AddLayer(strip, "Shelf", {.top = 56, .bottom = -400});
  shelf.Add<Image>(theme::kInk.WithAlpha(0.36f)).SetRadius(64).SetOutline(kWhite.WithAlpha(0.14f), 4);
  return shelf;
}

Node& AddPowerUpRow(Node& strip) { return kit::AddRow(strip, kSpacing, kRowSpot).SetTag(kPowerUpBarTag); }

PowerUpItemLayout BuildPowerUpItemLayout(Node& item) {
  item.SetSize(kButtonSize);
  Node& highlight = kit::AddSunburst(item, 380, theme::kCream).node().SetActive(false);
  Node& bump = kit::AddLayer(item, "Bump");
  kit::PlateButton& button = kit::AddButton(bump, "PowerUp", "", Tone::Neutral, kButtonSize);
  Image& icon = kit::AddIcon(button.face(), Sprite(), 126);
  Node& lock = kit::AddIcon(button.face(), "icons/lock", 84, {0, 22}).node();
  Text& level = kit::AddFittedLabel(button.face(), "", theme::kNumber.Sized(36), kButtonSize.x - 24, {0, -44});
  Node& plus = kit::AddPlusBadge(button.node(), kBadgeSize, kBadgeSpot);
  const kit::Badge counter = kit::AddBadge(button.node(), "", Tone::Stop, kBadgeSize, kBadgeSpot);
  return {highlight, bump, button, icon, lock, level, plus, counter.node, counter.label};
}

}  // namespace brim
