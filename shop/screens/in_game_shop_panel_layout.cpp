// The look of the in-game shop: a full-screen sheet with the counters and a close button above the sections, and a
// footer that offers the rest of the shop.
#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/counters/ui_lives_panel.h"
#include "interface/framework/kit/kit.h"
#include "platform/draw/canvas.h"
#include "shop/screens/in_game_shop_panel.h"
#include "shop/screens/shop_screen_layout.h"

namespace brim {
namespace {

// The two heights are also the top and bottom insets of the scrolling body, so changing one moves
// the body's edge along with its bar.
constexpr float kHeaderHeight = 190;
constexpr float kFooterHeight = 230;
constexpr Color kSheetTop = Color::Hex(0x5b41c9);
constexpr Color kSheetBottom = Color::Hex(0x34237e);
// Reaches past any notch or system bar.
constexpr float kBleed = 300;

}  // namespace

InGameShopLayout BuildInGameShopLayout(OverlayUIScreenBase& screen) {
  // Negative insets grow the sheet 300 units past each edge of the screen. It hangs from the
  // screen itself, while the controls stay inside the safe area.
  Node& sheet = kit::AddLayer(screen.contents(), "InGameShop", Insets::All(-kBleed));
  sheet.Add<Image>().SetGradient(kSheetTop, kSheetBottom).SetRaycastTarget();
  Node& safe_area = kit::AddSafeArea(screen.contents());

  Node& body = kit::AddLayer(safe_area, "Contents", {.top = kHeaderHeight, .bottom = kFooterHeight});
  // The group sits on the body alone, so fading the contents leaves the header and footer as they
  // are.
  CanvasGroup& contents = body.Add<CanvasGroup>();
  const ShopScroll scroll = AddShopScroll(body);

  // The offset is half the height: a centre 115 above the bottom edge makes the bar span 0 to 230.
  Node& footer = kit::AddNode(safe_area, "Footer", {1080, kFooterHeight}, {0, kFooterHeight / 2, anchor::kBottom});
  footer.Add<Image>(theme::kInk.WithAlpha(0.55f));
  kit::PlateButton& more = kit::AddButton(footer, "MoreOffers", "More offers", Tone::Neutral, {560, 150});

  Node& header = kit::AddNode(safe_area, "Header", {1080, kHeaderHeight}, {0, -kHeaderHeight / 2, anchor::kTop});
  header.Add<Image>(theme::kFrame).SetShadow(theme::kInk, {0, -10});
  // Extends the header's colour upwards over a notch. Its bottom inset of 189 in a header of 190
  // leaves an overlap of one unit, which prevents a visible seam.
  kit::AddLayer(header, "Bleed", {.top = -kBleed, .bottom = kHeaderHeight - 1}).Add<Image>(theme::kFrame);
  auto& lives = kit::AddNode(header, "Lives", CounterPanel::kSize, {225, 0, anchor::kLeft}).Add<UILivesPanel>(false);
  auto& coins = kit::AddNode(header, "Coins", CounterPanel::kSize, {625, 0, anchor::kLeft}).Add<UICurrencyPanel>();
  kit::PlateButton& close = kit::AddCloseButton(header, {-100, 0, anchor::kRight});
  screen.OptionalCloseUI().Add(close);

  auto& view = scroll.scroll.node().Add<ShopScreenViewInGame>(scroll.scroll, scroll.sections, more, contents, footer);
  // Follows the field order of InGameShopLayout, coins before lives, and not the order in which
  // they were built.
  return {view, coins, lives};
}

}  // namespace brim
