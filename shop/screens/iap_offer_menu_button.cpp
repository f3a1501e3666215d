/*
 * Ties a side button to one product: Init stores the product and subscribes to its events, and
 * those lead to RefreshActiveState, which shows the button, or hides it and drops the
 * subscriptions. Call RefreshActiveState after Init, as Init alone does not decide whether the
 * button is shown.
 */
#include "shop/screens/iap_offer_menu_button.h"

#include "shop/catalogue/product_data.h"
#include "shop/catalogue/purchase_limitations_data.h"
#include "shop/screens/product_timers.h"

namespace brim {
namespace {

kit::SideButton AddLook(Node& node, std::string_view art) {
  const kit::SideButton look = kit::AddSideButton(node, "Open", art, Tone::Event);
  look.icon.node().Add<kit::Wiggle>(6.0f);
  return look;
}

}  // namespace

// The look has to be built before the timer, which is placed on its pill and label; the header
// declares the two members in that order.
IAPOfferMenuButton::IAPOfferMenuButton(std::string_view art, bool has_timer)
    : side_button_(AddLook(node(), art)),
      timer_view_(has_timer ? &side_button_.pill.Add<ProductTimeLimitedOfferTimerView>(
                                  side_button_.label.node().Add<TimeLeftView>(side_button_.label))
                            : nullptr) {
  side_button_.button.clicked.Add([this] {
    if (product_data_ && on_button_pressed_) on_button_pressed_(*product_data_);
  });
  // The countdown shows once an offer's window has been found to run.
  if (has_timer) side_button_.pill.SetActive(false);
  if (!has_timer) side_button_.label.SetText("Offer");
}

void IAPOfferMenuButton::Init(ProductData* product_data, Pressed on_button_pressed) {
  // Its handlers go first, or they would stay on the product that the button forgets.
  Unsubscribe();
  product_data_ = product_data;
  // The old callback may stay, since a press checks for a product first.
  if (!product_data) return;
  on_button_pressed_ = std::move(on_button_pressed);
  product_events_ += product_data->OnPurchaseSuccess.Subscribe([this](ProductData&) { RefreshActiveState(); });
  product_events_ += product_data->PurchaseFinished.Subscribe([this](ProductData&, bool) { RefreshActiveState(); });
  product_events_ += product_data->OnPurchaseLimitationStateChanged.Subscribe([this](ProductData& product) {
    if (!product.CanBeBought()) RefreshActiveState();
  });
  const PurchaseLimitationsData* limitations = product_data->PurchaseLimitations();
  if (timer_view_ && limitations && limitations->rules().is_time_limited_offer) timer_view_->Init(*product_data);
}

void IAPOfferMenuButton::RefreshActiveState() {
  const bool can_be_bought = product_data_ && product_data_->CanBeBought();
  node().SetActive(can_be_bought);
  // This can run from within one of the product's events, so the subscriptions go last, after the
  // button has its new state.
  if (!can_be_bought) Unsubscribe();
}

}  // namespace brim
