// The looks of the shop: the scrolling screen, its two kinds of section and its four kinds of tile, built from the
// widget kit. The views in the neighbouring files carry the behaviour.
#pragma once

#include "shop/catalogue/shop_display_data.h"

namespace brim {
namespace kit {
class PlateButton;
struct Spot;
}  // namespace kit

class Node;
class ScrollView;
class ShopProductLimitationView;
class ShopProductView;
struct ShopProductViewParts;
class ShopScreenView;
class ShopSectionView;

inline constexpr float kShopWidth = 980;

struct ShopScroll {
  ScrollView& scroll;
  // A column that grows with its sections.
  Node& sections;
};
// Fills `parent`.
ShopScroll AddShopScroll(Node& parent);
ShopScreenView& AddShopScreen(Node& parent);

ShopSectionView& AddSectionView(Node& section_container, SectionTemplate section_template);
ShopProductView& AddProductTile(Node& container, ProductTemplate tile_template);
// A tile by itself, for an offer that shows one product.
ShopProductView& AddOfferTile(Node& parent);

// The original price at this letter size, struck through, with the currency sign of the price that it stands beside.
// Fills the parts' original price labels; the row is what shows and hides.
void AddOriginalPrice(ShopProductViewParts& parts, Node& parent, float size, const kit::Spot& spot);
// The countdown to the next purchase runs on the buy button, where the price shows, so that a tile has one countdown.
ShopProductLimitationView& AddLimitationCountdown(kit::PlateButton& buy);

}  // namespace brim
