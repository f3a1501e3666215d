/*
 * Builds the offer's tile as one column and hands its pieces to a product view, which fills them
 * from the product given later. The texts are made empty here, and the handles to them travel in
 * one parts struct. The view sits on the tile's node and is what the pop-up keeps.
 */
#include "shop/screens/iap_offer_popup_layout.h"

#include "interface/framework/kit/kit.h"
#include "shop/screens/button_bump_on_press.h"
#include "shop/screens/iap_offer_popup.h"
#include "shop/screens/product_timers.h"
#include "shop/screens/shop_product_view.h"
#include "shop/screens/shop_screen_layout.h"

namespace brim {
namespace {

constexpr float kPictureSize = 340;
constexpr float kRewardSize = 124;
constexpr Vec2 kBuySize{560, 168};
constexpr float kOriginalPriceSize = 56;

}  // namespace

// It is called from the pop-up's constructor, when only the base class is ready. Use contents() on
// `screen`, but no member of the pop-up itself; the close handler may, as it runs later.
ShopProductView& BuildIAPOfferLayout(IAPOfferPopup& screen, std::string_view art) {
  const kit::Popup popup = kit::AddPopup(screen.contents(), "", {.spacing = 26});
  popup.close->clicked.Add([&screen] { screen.OnCloseButtonPressed(); });
  Node& tile = kit::AddColumn(popup.body, 26).SetName("Offer");

  const kit::Showcase showcase = kit::AddShowcase(tile, art, kPictureSize);
  Text& description = kit::AddParagraph(tile, "", theme::kBody, kit::kPopupBodyWidth - 40);
  Node& rewards = kit::AddNode(tile, "Rewards", {kit::kPopupBodyWidth, kRewardSize});
  rewards.Add<Row>(LineOptions{.spacing = 6});

  const kit::Pill timer = kit::AddPill(tile, "icons/clock", "", {300, 76});
  timer.node.SetName("OfferTimer");
  auto& offer_timer =
      timer.node.Add<ProductTimeLimitedOfferTimerView>(timer.label.node().Add<TimeLeftView>(timer.label));

  // The original price's row comes before the price's in the column.
  Node& original_slot = kit::AddNode(tile, "OriginalPriceSlot", {kit::kPopupBodyWidth, kOriginalPriceSize});
  // The slot is 168 + 20 = 188 high, which leaves the button some room.
  Node& price = kit::AddNode(tile, "Price", {kit::kPopupBodyWidth, kBuySize.y + 20});
  kit::PlateButton& buy = kit::AddButton(price, "Buy", "", Tone::Go, kBuySize);
  buy.face().Add<kit::Shine>();
  // The press lands on the buy button, but it is the picture that shrinks.
  buy.node().Add<ButtonBumpOnPress>(buy, showcase.icon.node());
  const kit::Badge discount = kit::AddTag(price, "", Tone::Stop, {-40, -10, anchor::kTopRight});

  ShopProductViewParts parts{
      .product_name = &popup.title,
      .product_image = &showcase.icon,
      .product_price = buy.label(),
      .product_description = &description,
      .discount_label = &discount.label,
      .discount_label_go = &discount.node,
      .purchase_button = buy,
      .product_reward_info_prefab = [](Node& container) -> ShopProductRewardView& {
        // Each call builds one more item in the row, at the row's own height.
        const kit::RewardItem item = kit::AddRewardItem(container, Sprite(), "", kRewardSize);
        return item.node.Add<ShopProductRewardView>(item.icon, item.amount);
      },
      .product_reward_infos = {{.container = &rewards}},
      .limitation_view = &AddLimitationCountdown(buy),
      .time_limited_offer_timer = &offer_timer,
      .purchasable_animation = &buy.plate().node().Add<kit::Pulse>(0.04f),
  };
  // This has to come before the move below, after which `parts` no longer holds its contents for
  // certain.
  AddOriginalPrice(parts, original_slot, kOriginalPriceSize, {});
  return tile.Add<ShopProductView>(std::move(parts));
}

}  // namespace brim
