// The shop's tiles under two lives screens: the fail offer under keep-playing, and the out-of-lives offer under the
// refill. Each holds its product only between Open and Close, and hides when there is nothing it can sell.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class ProductData;
class ShopProductView;

class UIShopOfferTile : public Component {
 public:
  void Close();

 protected:
  UIShopOfferTile();

  // None hides the tile.
  void Show(ProductData* product);
  ShopProductView& product_view() const { return product_view_; }

 private:
  ShopProductView& product_view_;
};

class UIFailOffer final : public UIShopOfferTile {
 public:
  // For the level being played; the tile goes once its product is bought.
  void Open();

 private:
  Subscription purchase_success_;
};

class UIOutOfLivesOffer final : public UIShopOfferTile {
 public:
  // The refill screen closes by itself when a purchase fills the lives.
  void Open();
};

}  // namespace brim
