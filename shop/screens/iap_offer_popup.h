// The pop-up of one of the three highlighted offers: the product in a single tile, with its price and countdown. It
// follows its product only while it is shown, and goes away by itself once the offer is bought or runs out.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

class ProductData;
class ShopProductView;

class IAPOfferPopup : public OverlayUIScreenBase {
 public:
  // Call it before the pop-up is shown or queued.
  void Setup(ProductData* offer_product);
  ProductData* OfferProduct() const { return offer_product_; }
  ShopProductView& OfferProductView() const { return offer_product_view_; }

  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;
  void OnCloseButtonPressed() { Hide(); }

 protected:
  explicit IAPOfferPopup(std::string_view art);

  virtual void FireIAPSuggestedAnalyticsEvent() const;

 private:
  void OnOfferPurchased();

  ShopProductView& offer_product_view_;
  ProductData* offer_product_ = nullptr;
  Subscriptions product_events_;
};

// One class for each offer, since the overlay manager tells its screens apart by their class.
class IAPOfferPopupStarterPack final : public IAPOfferPopup {
 public:
  IAPOfferPopupStarterPack() : IAPOfferPopup("icons/gift_open") {}
};

class IAPOfferPopupGoldenPot final : public IAPOfferPopup {
 public:
  IAPOfferPopupGoldenPot() : IAPOfferPopup("icons/golden_pot") {}
};

class IAPOfferPopupLuckyLives final : public IAPOfferPopup {
 public:
  IAPOfferPopupLuckyLives() : IAPOfferPopup("icons/lucky_lives") {}
};

}  // namespace brim
