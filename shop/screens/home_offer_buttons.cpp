/*
 * Adds three offer buttons to the home page and binds each to a product whenever the page's init
 * signal fires. A press looks up the pop-up class paired with the button, hands it the product and
 * asks the overlay manager to show or queue it.
 */
#include "shop/screens/home_offer_buttons.h"

#include "interface/framework/home/home.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "shop/purchase/shop_manager.h"
#include "shop/screens/iap_offer_menu_button.h"
#include "shop/screens/iap_offer_popup.h"

namespace brim {
namespace {

class StarterPackOfferButton final : public IAPOfferMenuButton {
 public:
  StarterPackOfferButton() : IAPOfferMenuButton("icons/gift_open", /*has_timer=*/false) {}
};

class GoldenPotOfferButton final : public IAPOfferMenuButton {
 public:
  GoldenPotOfferButton() : IAPOfferMenuButton("icons/golden_pot", /*has_timer=*/true) {}
};

class LuckyLivesOfferButton final : public IAPOfferMenuButton {
 public:
  LuckyLivesOfferButton() : IAPOfferMenuButton("icons/lucky_lives", /*has_timer=*/true) {}
};

template <class Popup>
void Bind(IAPOfferMenuButton& button, ProductData* product) {
  button.Init(product, [](ProductData& offer) {
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    Popup* popup = overlays.GetOverlayUIOrNull<Popup>();
    if (!popup) return;
    // Setup comes first, since the pop-up subscribes to its product as it is shown.
    popup->Setup(&offer);
    overlays.TryShowOverlayUIOrAddOnQueue(popup);
  });
  // Init with no product leaves the button as it was; this call is what hides it.
  button.RefreshActiveState();
}

}  // namespace

void AddHomeOfferButtons(Home& home) {
  auto& starter_pack = home.AddButton<StarterPackOfferButton>(Home::Side::Right, "StarterPack");
  auto& golden_pot = home.AddButton<GoldenPotOfferButton>(Home::Side::Right, "GoldenPot");
  auto& lucky_lives = home.AddButton<LuckyLivesOfferButton>(Home::Side::Right, "LuckyLives");
  // The buttons live with the home page, whose signal they are part of.
  home.OnInit.Add([&starter_pack, &golden_pot, &lucky_lives] {
    // The catalogue is read anew at each init. Without one, all three products are null and all
    // three buttons hide.
    const VornPurchasesShopConfigBrimtower* catalogue = VornPurchaseShopManager::CurrentConfig();
    // The starter pack is passed on even when it cannot be bought; the refresh in Bind then hides
    // its button.
    Bind<IAPOfferPopupStarterPack>(starter_pack, catalogue ? catalogue->starter_pack_product_data : nullptr);
    Bind<IAPOfferPopupGoldenPot>(golden_pot,
                                 catalogue ? FirstThatCanBeBought(catalogue->golden_pot_products) : nullptr);
    Bind<IAPOfferPopupLuckyLives>(lucky_lives,
                                  catalogue ? FirstThatCanBeBought(catalogue->lucky_lives_products) : nullptr);
  });
}

}  // namespace brim
