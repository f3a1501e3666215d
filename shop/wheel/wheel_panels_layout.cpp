#include "shop/wheel/wheel_panels_layout.h"

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "shop/screens/shop_product_view.h"

namespace brim {
namespace {

constexpr float kWheelY = 60;
constexpr float kTitleY = -120;
constexpr float kBelowWheelY = -470;
constexpr Vec2 kProgressSize{560, 64};

struct Frame {
  Node& safe_area;
  kit::PlateButton& close;
};

// The title over the wheel and the close button in the corner, within the safe area.
Frame AddFrame(OverlayUIScreenBase& screen, std::string_view title, Tone ribbon) {
  Node& safe_area = kit::AddSafeArea(screen.contents());
  kit::AddRibbon(safe_area, title, ribbon, {660, 160}, {0, kTitleY, anchor::kTop});
  kit::PlateButton& close = kit::AddCloseButton(safe_area, {-90, -90, anchor::kTopRight});
  screen.OptionalCloseUI().Add(close);
  return {safe_area, close};
}

}  // namespace

WheelPanelLayout BuildWheelPanelLayout(OverlayUIScreenBase& screen) {
  const Frame frame = AddFrame(screen, "Lucky Spin", Tone::Event);
  Node& body = screen.contents();
  const UIWheelOfFortuneLayout wheel = BuildWheelOfFortuneLayout(kit::AddNode(body, "Free", {}, {0, kWheelY}), false);

  Node& below = kit::AddColumn(body, 24, {0, kBelowWheelY});
  Text& spin_to_win = kit::AddLabel(below, "Spin to win!", theme::kHeading);
  kit::PlateButton& spin = kit::AddButton(below, "Spin", "SPIN", Tone::Neutral);
  spin.plate().node().Add<kit::Pulse>();

  Node& progress = kit::AddColumn(below, 16).SetName("Progress");
  kit::AddLabel(progress, "Win levels for a free spin", theme::kHint);
  kit::ProgressBar& bar = kit::AddProgressBar(progress, kProgressSize, Tone::Gold);
  return {wheel, frame.close, spin_to_win.node(), spin, progress, bar, bar.label()};
}

WheelPanelIAPLayout BuildWheelPanelIAPLayout(OverlayUIScreenBase& screen) {
  const Frame frame = AddFrame(screen, "Super Spin", Tone::Gold);
  Node& body = screen.contents();
  const UIWheelOfFortuneLayout wheel = BuildWheelOfFortuneLayout(kit::AddNode(body, "Golden", {}, {0, kWheelY}), true);

  Node& buttons = kit::AddColumn(body, 24, {0, kBelowWheelY}).SetName("Offer");
  Text& description = kit::AddLabel(buttons, "", theme::kHint);
  kit::PlateButton& buy = kit::AddButton(buttons, "Buy", "", Tone::Go);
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
