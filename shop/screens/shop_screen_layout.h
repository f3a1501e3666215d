// The looks of the shop: the scrolling screen, its two kinds of section and its four kinds of tile, built from the
// widget kit. The views in the neighbouring files carry the behaviour.
#pragma once

#include "shop/catalogue/shop_display_data.h"

namespace brim {

class Node;
class ScrollView;
class ShopProductView;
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

}  // namespace brim
