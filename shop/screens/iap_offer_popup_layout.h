// The look of an offer's pop-up: a framed card with the offer's tile, whose name is the ribbon's title.
#pragma once

#include <string_view>

namespace brim {

class IAPOfferPopup;
class Node;
class ShopProductView;

// `art` stands behind the product's own picture while it loads; every offer has one of its own.
ShopProductView& BuildIAPOfferLayout(IAPOfferPopup& screen, std::string_view art);

}  // namespace brim
