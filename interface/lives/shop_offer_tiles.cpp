/*
 * Chooses a product at each Open and binds it to the shared tile view, or unbinds the view when
 * there is none. A shop without a current catalogue counts as having no offer.
 */
#include "interface/lives/shop_offer_tiles.h"

#include "core/levels/level_blueprint.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "interface/lives/lives_offers.h"
#include "shop/catalogue/product_data.h"
#include "shop/purchase/shop_manager.h"
#include "shop/screens/shop_product_view.h"
#include "shop/screens/shop_screen_layout.h"

namespace brim {

UIShopOfferTile::UIShopOfferTile() : product_view_(AddProductTile(node(), ProductTemplate::Bundle)) {
  product_view_.node().SetActive(false);
}

void UIShopOfferTile::Show(ProductData* product) {
  if (!product) return product_view_.Uninit();
  product_view_.Init(product, nullptr);
}

void UIShopOfferTile::Close() { product_view_.Uninit(); }

void UIFailOffer::Open() {
  // The old subscription goes first, since the code below replaces it only when a product is
  // found.
  purchase_success_.Reset();
  const VornPurchasesShopConfigBrimtower* catalogue = VornPurchaseShopManager::CurrentConfig();
  const LevelBlueprint* level = LevelService::Instance()->GetLevelBlueprint();
  // Without a level blueprint the type falls back to Default, which gets the ordinary fail offer.
  ProductData* product = catalogue ? ChooseFailOffer(*catalogue, level ? level->type : ELevelType::Default) : nullptr;
  if (product) purchase_success_ = product->OnPurchaseSuccess.Subscribe([this](ProductData&) { Close(); });
  Show(product);
}

void UIOutOfLivesOffer::Open() {
  const VornPurchasesShopConfigBrimtower* catalogue = VornPurchaseShopManager::CurrentConfig();
  Show(catalogue ? ChooseOutOfLivesOffer(*catalogue, PlayerService::Instance()->GetLives()) : nullptr);
}

}  // namespace brim
