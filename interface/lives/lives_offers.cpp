/*
 * Picks a product id from the level's type or the player's purchases, looks it up and drops it if
 * it cannot be bought now. Null therefore means either missing or not for sale.
 */
#include "interface/lives/lives_offers.h"

#include "core/levels/level_blueprint.h"
#include "platform/base/log.h"
#include "shop/catalogue/product_data.h"
#include "shop/catalogue/shop_config.h"

namespace brim {
namespace {

ProductData* FindOffer(const VornPurchasesShopConfigBrimtower& catalogue, std::string_view id) {
  ProductData* product = catalogue.GetProduct(id);
  if (!product) LogError("Product Data not found for id {}: fail offer will not be displayed.", id);
  return product;
}

ProductData* IfItCanBeBought(ProductData* product) { return product && product->CanBeBought() ? product : nullptr; }

}  // namespace

ProductData* ChooseFailOffer(const VornPurchasesShopConfigBrimtower& catalogue, ELevelType level_type) {
  const bool is_hard = level_type == ELevelType::Hard || level_type == ELevelType::VeryHard;
  return IfItCanBeBought(FindOffer(catalogue, is_hard ? FAIL_OFFER_HARD : FAIL_OFFER));
}

ProductData* ChooseOutOfLivesOffer(const VornPurchasesShopConfigBrimtower& catalogue, int lives) {
  // Returns before any lookup, so a player with lives causes no log entry.
  if (lives > 0) return nullptr;
  ProductData* product = FindOffer(catalogue, OUT_OF_LIVES_V1);
  // There is no way back to the first offer: if the second is missing or cannot be bought, the
  // answer is null.
  if (product && product->HasEverBeenPurchased()) product = FindOffer(catalogue, OUT_OF_LIVES_V2);
  return IfItCanBeBought(product);
}

}  // namespace brim
