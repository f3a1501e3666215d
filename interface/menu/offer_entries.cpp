#include "interface/menu/offer_entries.h"

#include "core/remote/ab_test_manager.h"
#include "shop/catalogue/product_data.h"
#include "shop/purchase/shop_manager.h"
#include "shop/screens/iap_offer_popup.h"

namespace brim {
namespace {

const VornPurchasesShopConfigBrimtower* Catalogue() {
  const VornPurchaseShopManager* shop = VornPurchaseShopManager::Instance();
  return shop ? &shop->Config() : nullptr;
}

template <class Popup>
void SetUp(OverlayUIScreenBase& screen, ProductData* product) {
  if (auto* popup = dynamic_cast<Popup*>(&screen)) popup->Setup(product);
}

}  // namespace

OverlayUISequenceConditionsStarterPack::OverlayUISequenceConditionsStarterPack(Switches switches)
    : OverlayUISequenceAtConditionIapOfferBase(typeid(IAPOfferPopupStarterPack), switches) {}

bool OverlayUISequenceConditionsStarterPack::AreConditionsToShowUIMet() const {
  const ProductData* product = GetProductData();
  // A store that has not started leaves nothing to show in the pop-up.
  return product && !product->IsIAPProductBought() && product->CanBeBought() &&
         OverlayUISequenceAtConditionIapOfferBase::AreConditionsToShowUIMet();
}

ProductData* OverlayUISequenceConditionsStarterPack::GetProductData() const {
  const VornPurchasesShopConfigBrimtower* catalogue = Catalogue();
  return catalogue ? catalogue->starter_pack_product_data : nullptr;
}

void OverlayUISequenceConditionsStarterPack::SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) {
  SetUp<IAPOfferPopupStarterPack>(screen, GetProductData());
}

bool OverlayUISequenceConditionsStarterPack::AreShowOnNewSessionConditionsMet() const {
  return OverlayUISequenceAtConditionIapOfferBase::AreShowOnNewSessionConditionsMet() &&
         ABTestManager::Instance()->IsStarterPackPopupTriggerAtSessionStartEnabled();
}

OverlayUISequenceConditionsGoldenPot::OverlayUISequenceConditionsGoldenPot(Switches switches)
    : OverlayUISequenceAtConditionIapOfferBase(typeid(IAPOfferPopupGoldenPot), switches) {}

ProductData* OverlayUISequenceConditionsGoldenPot::GetProductData() const {
  const VornPurchasesShopConfigBrimtower* catalogue = Catalogue();
  return catalogue ? FirstThatCanBeBought(catalogue->golden_pot_products) : nullptr;
}

void OverlayUISequenceConditionsGoldenPot::SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) {
  SetUp<IAPOfferPopupGoldenPot>(screen, GetProductData());
}

bool OverlayUISequenceConditionsGoldenPot::AreShowOnNewSessionConditionsMet() const {
  return OverlayUISequenceAtConditionIapOfferBase::AreShowOnNewSessionConditionsMet() && GetProductData() &&
         ABTestManager::Instance()->GoldenPotTriggerNewSession();
}

OverlayUISequenceConditionsLuckyLives::OverlayUISequenceConditionsLuckyLives(Switches switches)
    : OverlayUISequenceAtConditionIapOfferBase(typeid(IAPOfferPopupLuckyLives), switches) {}

ProductData* OverlayUISequenceConditionsLuckyLives::GetProductData() const {
  const VornPurchasesShopConfigBrimtower* catalogue = Catalogue();
  return catalogue ? FirstThatCanBeBought(catalogue->lucky_lives_products) : nullptr;
}

void OverlayUISequenceConditionsLuckyLives::SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) {
  SetUp<IAPOfferPopupLuckyLives>(screen, GetProductData());
}

bool OverlayUISequenceConditionsLuckyLives::AreShowOnNewSessionConditionsMet() const {
  return OverlayUISequenceAtConditionIapOfferBase::AreShowOnNewSessionConditionsMet() && GetProductData() &&
         ABTestManager::Instance()->LuckyLivesTriggerNewSession();
}

}  // namespace brim
