/*
 * Shows one product in a tile and reacts to it while on screen. Setup stores the product and fills
 * the tile, Show subscribes to the product and reports the suggestion to analytics, and Hide ends
 * the subscriptions. Once the product is bought or can no longer be bought, its events ask the
 * overlay manager to take the pop-up down.
 */
#include "shop/screens/iap_offer_popup.h"

#include "core/sound/feedback.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "shop/catalogue/product_data.h"
#include "shop/screens/iap_offer_popup_layout.h"
#include "shop/screens/shop_product_view.h"

namespace brim {

IAPOfferPopup::IAPOfferPopup(std::string_view art) : offer_product_view_(BuildIAPOfferLayout(*this, art)) {}

void IAPOfferPopup::Setup(ProductData* offer_product) {
  offer_product_ = offer_product;
  offer_product_view_.Init(offer_product, nullptr);
}

void IAPOfferPopup::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  // A second Show without a Hide between would otherwise leave two sets of handlers.
  product_events_.Clear();
  if (offer_product_) {
    product_events_ += offer_product_->OnPurchaseSuccess.Subscribe([this](ProductData&) { OnOfferPurchased(); });
    product_events_ += offer_product_->OnPurchaseLimitationStateChanged.Subscribe([this](ProductData& product) {
      // The change may be the one that made the offer buyable, which the player is looking at.
      if (!product.CanBeBought()) OverlayUIManager::Instance()->TryHideOverlayUIOrRemoveFromQueue(this);
    });
  }
  PlayHaptic();
  // Reported on each Show and not in Setup, so an offer that only waits in the queue is not
  // counted.
  FireIAPSuggestedAnalyticsEvent();
}

void IAPOfferPopup::Hide(Action on_completed, bool immediately) {
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
  product_events_.Clear();
}

void IAPOfferPopup::FireIAPSuggestedAnalyticsEvent() const {
  if (!offer_product_) return;
  Analytics::Instance().PurchaseSuggested(offer_product_->product_name, offer_product_->ProductID());
  LogInfo("[Offer] Iap Suggested, popup name {}, product id {}", offer_product_->product_name,
          offer_product_->ProductID());
}

void IAPOfferPopup::OnOfferPurchased() {
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  overlays.TryHideOverlayUIOrRemoveFromQueue(
      this,
      [this] {
        // If the pop-up is still queued after the hide it is taken out, or it could come up again
        // for an offer already bought.
        OverlayUIManager& manager = *OverlayUIManager::Instance();
        if (manager.IsOverlayUIOnQueue(this)) manager.TryRemoveFromQueue(this);
      },
      /*immediately=*/true);
}

}  // namespace brim
