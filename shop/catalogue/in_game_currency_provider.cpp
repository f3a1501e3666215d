/*
 * Writes prices in the player's currencies and takes payment for products sold for coins. A
 * purchase first asks whether the product can be had, through the same check the catalogue uses,
 * and takes the coins afterwards. An unknown currency still gets a readable price, but no icon.
 */
#include "shop/catalogue/in_game_currency_provider.h"

#include "core/player/player_service.h"
#include "platform/base/log.h"
#include "shop/catalogue/product_data.h"

namespace brim {

Sprite InGameCurrencyProviderBrimtower::GetSprite(std::string_view currency) const {
  if (currency == CURRENCY_COIN_KEY) return Sprite("icons/coin");
  if (currency == CURRENCY_GEM_KEY) return Sprite("icons/gem");
  if (currency == CURRENCY_TICKET_KEY) return Sprite("icons/ticket");
  return {};
}

std::string InGameCurrencyProviderBrimtower::GetPurchaseCostFormattedString(std::string_view currency, int cost) const {
  if (currency == CURRENCY_COIN_KEY) return fmt::format("<sprite name=coin> {0}", cost);
  if (currency == CURRENCY_GEM_KEY) return fmt::format("<sprite name=gem> {0}", cost);
  if (currency == CURRENCY_TICKET_KEY) return fmt::format("<sprite name=ticket> x{0}", cost);
  // An unknown currency falls back to the amount and its key: 5 of "pearl" reads "5 pearl".
  return fmt::format("{0} {1}", cost, currency);
}

bool InGameCurrencyProviderBrimtower::CanBePurchased(const ProductData& product) const {
  if (product.buy_method != BuyMethod::InGameCurrency) return false;
  if (product.in_game_currency_id != CURRENCY_COIN_KEY) {
    LogWarning("Unrecognized currency \"{0}\": can not purchase product {1}.", product.in_game_currency_id,
               product.name);
    return false;
  }
  // The shop is up, and asking, while the loading bar still fills.
  const PlayerService* player = PlayerService::Instance();
  return player && player->CheckCurrency(product.InGameCurrencyCost());
}

bool InGameCurrencyProviderBrimtower::TryPurchase(const ProductData& product) const {
  if (!CanBePurchased(product)) return false;
  // The check above has already found a player who passes the currency test, so the instance is
  // not null here.
  PlayerService::Instance()->DecreaseCurrency(product.InGameCurrencyCost(), "shop_purchase", "coins");
  return true;
}

}  // namespace brim
