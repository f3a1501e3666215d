/*
 * Picks the product behind each highlighted offer, adds the offer's own conditions to the shared
 * ones, and binds the product to its pop-up. The shared base drives it: it asks GetProductData for
 * a product, checks the conditions, and calls SetupUIToShowOrAddOnQueue before it queues the
 * screen. The starter pack reads one product of the current catalogue, while the golden pot and
 * lucky lives hand a catalogue list and a remote switch to their common class as member pointers.
 * The product is looked up again at every step, so nothing here holds on to an old catalogue.
 */
#include "interface/menu/offer_entries.h"

#include "core/remote/ab_test_manager.h"
#include "shop/catalogue/product_data.h"
#include "shop/purchase/shop_manager.h"
#include "shop/screens/iap_offer_popup.h"

namespace brim {
namespace {

// The entry found the screen by the exact class of its offer.
void SetUp(OverlayUIScreenBase& screen, ProductData* product) {
  if (auto* popup = dynamic_cast<IAPOfferPopup*>(&screen)) popup->Setup(product);
}

}  // namespace

OverlayUISequenceConditionsStarterPack::OverlayUISequenceConditionsStarterPack(Switches switches)
    : OverlayUISequenceAtConditionIapOfferBase(typeid(IAPOfferPopupStarterPack), switches) {}

// Narrows the base's test, which asks only that a product exists: a pack that is in the catalogue
// but bought or not for sale is turned away before the stored showings are read.
bool OverlayUISequenceConditionsStarterPack::AreConditionsToShowUIMet() const {
  const ProductData* product = GetProductData();
  // A store that has not started leaves nothing to show in the pop-up.
  return product && !product->IsIAPProductBought() && product->CanBeBought() &&
         OverlayUISequenceAtConditionIapOfferBase::AreConditionsToShowUIMet();
}

ProductData* OverlayUISequenceConditionsStarterPack::GetProductData() const {
  const VornPurchasesShopConfigBrimtower* catalogue = VornPurchaseShopManager::CurrentConfig();
  return catalogue ? catalogue->starter_pack_product_data : nullptr;
}

void OverlayUISequenceConditionsStarterPack::SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) {
  SetUp(screen, GetProductData());
}

// The base's condition check reaches this override through the virtual call. The qualified call
// inside runs the stored-session test and does not come back here.
bool OverlayUISequenceConditionsStarterPack::AreShowOnNewSessionConditionsMet() const {
  return OverlayUISequenceAtConditionIapOfferBase::AreShowOnNewSessionConditionsMet() &&
         ABTestManager::Instance()->IsStarterPackPopupTriggerAtSessionStartEnabled();
}

ProductData* OverlayUISequenceConditionsCandidateOffer::GetProductData() const {
  const VornPurchasesShopConfigBrimtower* catalogue = VornPurchaseShopManager::CurrentConfig();
  // Null without a catalogue or a candidate for sale, and then the base shows nothing. Showings
  // are recorded by product, so when another candidate becomes the first one, it starts with a
  // first showing of its own.
  return catalogue ? FirstThatCanBeBought(catalogue->*candidates_) : nullptr;
}

void OverlayUISequenceConditionsCandidateOffer::SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) {
  SetUp(screen, GetProductData());
}

bool OverlayUISequenceConditionsCandidateOffer::AreShowOnNewSessionConditionsMet() const {
  return OverlayUISequenceAtConditionIapOfferBase::AreShowOnNewSessionConditionsMet() && GetProductData() &&
         (ABTestManager::Instance()->*repeats_)();
}

OverlayUISequenceConditionsGoldenPot::OverlayUISequenceConditionsGoldenPot(Switches switches)
    : OverlayUISequenceConditionsCandidateOffer(typeid(IAPOfferPopupGoldenPot),
                                                &VornPurchasesShopConfigBrimtower::golden_pot_products,
                                                &ABTestManager::GoldenPotTriggerNewSession, switches) {}

OverlayUISequenceConditionsLuckyLives::OverlayUISequenceConditionsLuckyLives(Switches switches)
    : OverlayUISequenceConditionsCandidateOffer(typeid(IAPOfferPopupLuckyLives),
                                                &VornPurchasesShopConfigBrimtower::lucky_lives_products,
                                                &ABTestManager::LuckyLivesTriggerNewSession, switches) {}

}  // namespace brim
