#include "shop/wheel/wheel_panels_layout.h"

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "shop/screens/shop_product_view.h"

namespace brim {
namespace {

constexpr float kTitleY = -120;
constexpr Vec2 kTitleSize{660, 160};
constexpr float kFootSpacing = 24;
// The taller of what stands over the foot's button: the progress bar with its line.
constexpr float kFootLabelsHeight = 150;
constexpr Vec2 kProgressSize{560, 64};

struct Frame {
  Node& safe_area;
  kit::PlateButton& close;
};

// The title over the wheel and the close button in the corner, within the safe area.
Frame AddFrame(OverlayUIScreenBase& screen, std::string_view title, Tone ribbon) {
  Node& safe_area = kit::AddSafeArea(screen.contents());
  kit::AddRibbon(safe_area, title, ribbon, kTitleSize, {0, kTitleY, anchor::kTop});
  kit::PlateButton& close = kit::AddCloseButton(safe_area, {-90, -90, anchor::kTopRight});
  screen.OptionalCloseUI().Add(close);
  return {safe_area, close};
}

// The wheel stands in the middle of the room between the title and the foot, on any screen.
Node& AddWheelRoom(Node& safe_area, std::string name) {
  constexpr float kTop = -kTitleY + kTitleSize.y / 2;
  constexpr float kBottom = kit::kFootButtonY + kit::kFootButtonSize.y / 2 + kFootSpacing + kFootLabelsHeight;
  return kit::AddLayer(safe_area, std::move(name), {.top = kTop, .bottom = kBottom});
}

// Under the wheel, growing upwards from the foot of the home page's Play, which its last child, a button, covers.
Node& AddFoot(Node& safe_area, std::string name) {
  constexpr float kBottom = kit::kFootButtonY - kit::kFootButtonSize.y / 2;
  return kit::AddColumn(safe_area, kFootSpacing, {0, kBottom, anchor::kBottom})
      .SetPivot(anchor::kBottom)
      .SetName(std::move(name));
}

}  // namespace

WheelPanelLayout BuildWheelPanelLayout(OverlayUIScreenBase& screen) {
  const Frame frame = AddFrame(screen, "Lucky Spin", Tone::Event);
  const UIWheelOfFortuneLayout wheel = BuildWheelOfFortuneLayout(AddWheelRoom(frame.safe_area, "Free"), false);

  Node& below = AddFoot(frame.safe_area, "Spinning");
  Text& spin_to_win = kit::AddLabel(below, "Spin to win!", theme::kHeading);
  Node& progress = kit::AddColumn(below, 16).SetName("Progress");
  kit::AddLabel(progress, "Win levels for a free spin", theme::kHint);
  kit::ProgressBar& bar = kit::AddProgressBar(progress, kProgressSize, Tone::Gold);

  kit::PlateButton& spin = kit::AddButton(below, "Spin", "SPIN", Tone::Neutral, kit::kFootButtonSize);
  spin.plate().node().Add<kit::Pulse>();
  return {wheel, frame.close, spin_to_win.node(), spin, progress, bar, bar.label()};
}

WheelPanelIAPLayout BuildWheelPanelIAPLayout(OverlayUIScreenBase& screen) {
  const Frame frame = AddFrame(screen, "Super Spin", Tone::Gold);
  const UIWheelOfFortuneLayout wheel = BuildWheelOfFortuneLayout(AddWheelRoom(frame.safe_area, "Golden"), true);

  Node& buttons = AddFoot(frame.safe_area, "Offer");
  Text& description = kit::AddLabel(buttons, "", theme::kHint);
  kit::PlateButton& buy = kit::AddButton(buttons, "Buy", "", Tone::Go, kit::kFootButtonSize);
  buy.face().Add<kit::Shine>();
  auto& tile = buttons.Add<ShopProductView>(ShopProductViewParts{
      .product_price = buy.label(),
      .product_description = &description,
      .purchase_button = buy,
      .purchasable_animation = &buy.plate().node().Add<kit::Pulse>(0.04f),
  });
  return {wheel, frame.close, buy, buttons, tile};
}

}  // namespace brim
