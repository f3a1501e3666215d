/*
 * Assembles the node trees of the shop and hands their widgets to the view components. A tile
 * begins with AddSlab; a tile function then adds labels, a picture and a buy button to the slab's
 * face, gathers them in a ShopProductViewParts, and puts the product view on the slab's outer node
 * last, once the parts are complete. Product names, prices and pictures start blank.
 * AddProductTile picks the tile function from a template, and AddSectionView makes the containers
 * that those tiles go into. Offsets count upwards, so a negative y from a top anchor lies below
 * it.
 */
#include "shop/screens/shop_screen_layout.h"

#include <fmt/format.h>

#include "interface/framework/kit/kit.h"
#include "platform/ui/scroll_view.h"
#include "shop/screens/button_bump_on_press.h"
#include "shop/screens/product_timers.h"
#include "shop/screens/shop_panel_view_styler.h"
#include "shop/screens/shop_product_view.h"
#include "shop/screens/shop_screen_view.h"
#include "shop/screens/shop_section_view.h"

namespace brim {
namespace {

constexpr float kSectionSpacing = 56;
constexpr float kTileSpacing = 26;
constexpr float kScrollPadding = 40;
// Enough for nine products a section, three to a container.
constexpr int kContainersPerSection = 3;
constexpr Vec2 kTitleSize{kShopWidth, 112};
// Three small tiles and the two gaps between them fill the shop's width: (980 - 2 * 26) / 3 is
// about 309.3. Another number of tiles to a row needs another divisor here.
constexpr Vec2 kSmallTileSize{(kShopWidth - 2 * kTileSpacing) / 3, 480};
constexpr Vec2 kWideTileSize{kShopWidth, 440};
// The face is inset by this much and its corner radius shrinks by the same, so the dark edge keeps
// an even width round the corners: 44 outside gives 36 inside.
constexpr float kEdge = 8;
constexpr float kTileRadius = 44;
constexpr Vec2 kShadowOffset{0, -12};
constexpr Vec2 kSmallBuyButton{260, 112};
constexpr Vec2 kWideBuyButton{300, 128};
constexpr float kRewardSize = 112;
constexpr float kOriginalPriceSize = 50;

// A panel of the shop: a dark edge around a coloured face, with the face's shade below it.
struct Slab {
  Node& node;
  Node& face;
  ShopPanelViewStyler& styler;
};

Slab AddSlab(Node& parent, std::string name, Vec2 size, float radius) {
  Node& node = kit::AddNode(parent, std::move(name), size);
  Image& edge = node.Add<Image>(theme::kInk).SetRadius(radius);
  Node& face_node = kit::AddLayer(node, "Face", Insets::All(kEdge));
  Image& face = face_node.Add<Image>(theme::kNeutral).SetRadius(radius - kEdge);
  // A soft highlight over the upper half, whatever the face's colour.
  kit::AddLayer(face_node, "Gloss", {.left = 14, .top = 10, .right = 14, .bottom = size.y * 0.5f})
      .Add<Image>()
      .SetGradient(kWhite.WithAlpha(0.28f), kWhite.WithAlpha(0))
      .SetRadius(radius - kEdge - 6);
  auto& styler = node.Add<ShopPanelViewStyler>();
  styler.outline_images = {&edge};
  styler.background_images = {&face};
  styler.shadows = {{&edge, kShadowOffset}};
  return {node, face_node, styler};
}

ShopProductRewardView& AddRewardView(Node& container, float size) {
  const kit::RewardItem item = kit::AddRewardItem(container, Sprite(), "", size);
  return item.node.Add<ShopProductRewardView>(item.icon, item.amount);
}

void AddDiscountLabels(ShopProductViewParts& parts, Node& parent, kit::Spot price_spot, kit::Spot tag_spot) {
  AddOriginalPrice(parts, parent, kOriginalPriceSize, price_spot);
  const kit::Badge tag = kit::AddTag(parent, "", Tone::Stop, tag_spot);
  parts.discount_label = &tag.label;
  parts.discount_label_go = &tag.node;
}

// Two views share the pill: the TimeLeftView sits on the label's node and gets the label, and the
// offer timer sits on the pill's node and gets the TimeLeftView.
ProductTimeLimitedOfferTimerView& AddOfferTimer(Node& parent, kit::Spot spot) {
  const kit::Pill pill = kit::AddPill(parent, "icons/clock", "", {250, 72}, spot);
  pill.node.SetName("OfferTimer");
  return pill.node.Add<ProductTimeLimitedOfferTimerView>(pill.label.node().Add<TimeLeftView>(pill.label));
}

kit::PlateButton& AddBuyButton(Node& parent, std::string name, Tone tone, Vec2 size, kit::Spot spot) {
  kit::PlateButton& button = kit::AddButton(parent, std::move(name), "", tone, size, spot);
  // The letters follow the button's height: 112 gives 44.8 and 128 gives 51.2.
  button.label().SetFontSize(size.y * 0.4f);
  return button;
}

// Small tiles: a coin pack shows its amount, a gift its countdown and the reason it must wait.
ShopProductView& AddSmallTile(Node& container, bool is_gift) {
  const Slab slab = AddSlab(container, "Tile", kSmallTileSize, kTileRadius);
  Node& face = slab.face;
  const float inner = kSmallTileSize.x - 40;
  Text& name = kit::AddFittedLabel(face, "", theme::kNumber.Sized(38), inner, {0, -40, anchor::kTop});
  Image& well = kit::AddWell(face, {kSmallTileSize.x - 44, 190}, kWhite, {0, -175, anchor::kTop});
  well.SetRadius(34);
  Image& picture = kit::AddIcon(well.node(), Sprite(), 170);
  Text& amount = kit::AddFittedLabel(face, "", theme::kNumber.Sized(52), inner, {0, -300, anchor::kTop});
  kit::PlateButton& buy =
      AddBuyButton(face, "Buy", is_gift ? Tone::Gold : Tone::Go, kSmallBuyButton, {0, 64, anchor::kBottom});
  // The goods jump at the press.
  buy.node().Add<ButtonBumpOnPress>(buy, picture.node());
  ShopProductViewParts parts{.product_name = &name,
                             .product_image = &picture,
                             .product_price = buy.label(),
                             .product_single_quantity_text = &amount,
                             .purchase_button = buy,
                             .shop_panel_view = &slab.styler,
                             .purchasable_animation = &buy.face().Add<kit::Shine>()};
  slab.styler.main_texts = {&name};
  slab.styler.accent_images = {&well};
  // Only a gift sets these two fields. Its timer hangs 92 below the top, between the name at 40
  // and the well at 175.
  if (is_gift) {
    parts.time_limited_offer_timer = &AddOfferTimer(face, {0, -92, anchor::kTop});
    parts.limitation_view = &AddLimitationCountdown(buy);
  }
  return slab.node.Add<ShopProductView>(std::move(parts));
}

// Wide tiles list every reward beside the picture, and carry the discount and the offer's countdown.
ShopProductViewParts AddWideTileParts(const Slab& slab, kit::PlateButton& buy) {
  // Builds what the plain wide tile and the chest tile have in common. It returns the parts
  // instead of a view because the two callers put different view types on the slab. `buy` must
  // exist beforehand, since the parts take its label and its face.
  Node& face = slab.face;
  // From the top: the name, the description, the rewards; the price along the bottom.
  Text& name = kit::AddFittedLabel(face, "", theme::kNumber.Sized(56), 560, {340, -46, anchor::kTopLeft});
  // With alignment and pivot both at the left, the name starts at 340 and extends to the right,
  // whatever its length.
  name.SetAlignment({0, 0.5f});
  name.node().SetPivot({0, 0.5f});
  Text& description = kit::AddFittedLabel(face, "", theme::kBody.Sized(36), 600, {340, -100, anchor::kTopLeft});
  description.SetAlignment({0, 0.5f});
  description.node().SetPivot({0, 0.5f});
  Image& well = kit::AddWell(face, {250, 250}, kWhite, {150, -30, anchor::kLeft});
  well.SetRadius(125);
  Image& picture = kit::AddIcon(well.node(), Sprite(), 230);
  well.node().Add<kit::Bob>(8);

  Node& rewards = kit::AddRow(face, 4, {330, -195, anchor::kTopLeft}).SetPivot(anchor::kLeft);
  // Holds a single reward, as its count of 1 below says, and shows it larger than the others: 128
  // against 96.
  Node& first = kit::AddNode(rewards, "FirstReward", Vec2(kRewardSize + 16));
  first.Add<Row>(LineOptions{});
  Node& others = kit::AddNode(rewards, "OtherRewards", {0, kRewardSize});
  others.Add<Row>(LineOptions{.spacing = 4, .fit = true});

  slab.styler.main_texts = {&name};
  slab.styler.secondary_texts = {&description};
  slab.styler.accent_images = {&well};
  ShopProductViewParts parts{.product_name = &name,
                             .product_image = &picture,
                             .product_price = buy.label(),
                             .product_description = &description,
                             .purchase_button = buy,
                             .product_reward_info_prefab = [](Node& container) -> ShopProductRewardView& {
                               // The container's name picks the size, so this string must stay the
                               // same as the name given to the first reward's node above.
                               const bool is_first = container.name() == "FirstReward";
                               return AddRewardView(container, is_first ? kRewardSize + 16 : kRewardSize - 16);
                             },
                             .product_reward_infos = {{.container = &first, .count = 1}, {.container = &others}},
                             .shop_panel_view = &slab.styler,
                             .purchasable_animation = &buy.face().Add<kit::Shine>()};
  AddDiscountLabels(parts, face, {-430, 50, anchor::kBottomRight}, {-60, -36, anchor::kTopRight});
  parts.time_limited_offer_timer = &AddOfferTimer(face, {150, 56, anchor::kBottomLeft});
  return parts;
}

ShopProductView& AddWideTile(Node& container) {
  const Slab slab = AddSlab(container, "Tile", kWideTileSize, kTileRadius);
  kit::PlateButton& buy = AddBuyButton(slab.face, "Buy", Tone::Go, kWideBuyButton, {-170, 74, anchor::kBottomRight});
  ShopProductViewParts parts = AddWideTileParts(slab, buy);
  parts.limitation_view = &AddLimitationCountdown(buy);
  return slab.node.Add<ShopProductView>(std::move(parts));
}

// A wide tile with a second, smaller button for the product's alternative.
ShopProductView& AddChestTile(Node& container) {
  const Slab slab = AddSlab(container, "Tile", kWideTileSize, kTileRadius);
  kit::PlateButton& buy = AddBuyButton(slab.face, "Buy", Tone::Go, kWideBuyButton, {-170, 74, anchor::kBottomRight});
  ShopProductViewParts parts = AddWideTileParts(slab, buy);
  // The second button has its own price label, shine and countdown, which travel in
  // AlternativeParts, apart from the fields that the two wide tiles share.
  kit::PlateButton& other =
      AddBuyButton(slab.face, "BuyAlternative", Tone::Neutral, {240, 112}, {-470, 74, anchor::kBottomRight});
  return slab.node.Add<ShopProductViewBasicChest>(
      std::move(parts),
      ShopProductViewBasicChest::AlternativeParts{.alternative_purchase_button = other,
                                                  .alternative_product_price = other.label(),
                                                  .alternative_purchasable_animation = &other.face().Add<kit::Shine>(),
                                                  .alternative_limitation_view = &AddLimitationCountdown(other)});
}

// A radius of half the height gives the bar round ends: 56 on a height of 112, and 48 on the
// face's 96. The title view gets the styler too, so that its Refresh can style the bar from the
// section's display data.
ShopSectionTitleView& AddSectionTitle(Node& section) {
  const Slab slab = AddSlab(section, "Title", kTitleSize, kTitleSize.y / 2);
  Text& title = kit::AddLabel(slab.face, "", theme::kHeading.Sized(64));
  slab.styler.main_texts = {&title};
  return slab.node.Add<ShopSectionTitleView>(title, &slab.styler);
}

}  // namespace

// Sets the three original price fields of `parts` and leaves the others alone, so it can run after
// they are filled. The strike scales with the letters: at a size of 50 it is 5 thick with a radius
// of 2.5.
void AddOriginalPrice(ShopProductViewParts& parts, Node& parent, float size, const kit::Spot& spot) {
  Node& original = kit::AddRow(parent, 2, spot).SetName("OriginalPrice");
  const TextStyle style = theme::kNumber.Sized(size);
  parts.original_price_currency = &kit::AddLabel(original, "", style);
  parts.original_price_label = &kit::AddLabel(original, "", style);
  // Anchored to both ends of the row, so the line stretches with the length of the price.
  Node& strike = original.AddChild("Strike").SetAnchors({0, 0.5f}, {1, 0.5f}).SetSize(16, size * 0.1f).SetAngle(-6);
  // Without this the row would lay the strike out as a third item beside the two labels.
  strike.Add<IgnoreLayout>();
  strike.Add<Image>(theme::kStop).SetRadius(size * 0.05f).SetOutline(kWhite, 2);
  parts.original_price_label_go = &original;
}

// The view sits on the label's node but does not own the text, because the tiles here also pass
// that label on as the place for the price.
ShopProductLimitationView& AddLimitationCountdown(kit::PlateButton& buy) {
  return buy.label().node().Add<ShopProductLimitationView>(buy.label(), /*owns_text=*/false);
}

ShopScroll AddShopScroll(Node& parent) {
  ScrollView& scroll = kit::AddLayer(parent, "Scroll").Add<ScrollView>();
  Node& sections = scroll.content();
  // The column sits on the scroll's content node, so the height that scrolling is measured against
  // follows from the sections. The padding is 40 above and 80 below.
  sections.Add<Column>(LineOptions{.spacing = kSectionSpacing,
                                   .padding = {.top = kScrollPadding, .bottom = kScrollPadding * 2},
                                   .align = anchor::kTop,
                                   .fit = true});
  return {scroll, sections};
}

// The screen view goes on the scroll's own node, so that node's active flag is what
// IsShopScreenVisible reports.
ShopScreenView& AddShopScreen(Node& parent) {
  const ShopScroll scroll = AddShopScroll(parent);
  return scroll.scroll.node().Add<ShopScreenView>(scroll.scroll, scroll.sections);
}

// The section starts with a title and empty containers; the tiles come when the caller runs Init
// on the returned view. Section and containers begin with no height and take it from what they
// hold.
ShopSectionView& AddSectionView(Node& section_container, SectionTemplate section_template) {
  Node& section = kit::AddNode(section_container, "Section", {kShopWidth, 0});
  section.Add<Column>(LineOptions{.spacing = kTileSpacing + 8, .fit = true});
  ShopSectionTitleView& title = AddSectionTitle(section);
  std::vector<Node*> containers;
  // With the section view's default of three tiles to a container this makes room for nine; a
  // tenth product is logged and left out. The two constants live in different files and must
  // change together, and the small tile's width also counts on three to a row.
  for (int i = 0; i < kContainersPerSection; ++i) {
    Node& container = kit::AddNode(section, fmt::format("Products{}", i + 1), {kShopWidth, 0});
    if (section_template == SectionTemplate::Grid) {
      container.Add<Row>(LineOptions{.spacing = kTileSpacing, .fit_across = true});
    } else {
      container.Add<Column>(LineOptions{.spacing = kTileSpacing, .fit = true});
    }
    containers.push_back(&container);
  }
  return section.Add<ShopSectionView>(&title, std::move(containers));
}

// A bundle leaves the switch and gets the wide tile, as would a value with no case of its own.
ShopProductView& AddProductTile(Node& container, ProductTemplate tile_template) {
  switch (tile_template) {
    case ProductTemplate::CoinPack:
      return AddSmallTile(container, /*is_gift=*/false);
    case ProductTemplate::Gift:
      return AddSmallTile(container, /*is_gift=*/true);
    case ProductTemplate::Chest:
      return AddChestTile(container);
    case ProductTemplate::Bundle:
      break;
  }
  return AddWideTile(container);
}

ShopProductView& AddOfferTile(Node& parent) { return AddWideTile(parent); }

}  // namespace brim
