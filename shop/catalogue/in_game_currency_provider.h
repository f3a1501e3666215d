// Prices the products that are sold for something the player holds, and takes the payment.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/sprite.h"

namespace brim {

class ProductData;

class InGameCurrencyProvider {
 public:
  virtual ~InGameCurrencyProvider() = default;

  virtual Sprite GetSprite(std::string_view currency) const = 0;
  virtual std::string GetPurchaseCostFormattedString(std::string_view currency, int cost) const = 0;
  virtual bool CanBePurchased(const ProductData& product) const = 0;
  // Takes the price, or nothing.
  virtual bool TryPurchase(const ProductData& product) const = 0;
};

// It can write a price in gems or tickets, but only coins buy anything.
class InGameCurrencyProviderBrimtower final : public InGameCurrencyProvider {
 public:
  static constexpr std::string_view CURRENCY_COIN_KEY = "coin";
  static constexpr std::string_view CURRENCY_GEM_KEY = "gem";
  static constexpr std::string_view CURRENCY_TICKET_KEY = "ticket";

  Sprite GetSprite(std::string_view currency) const override;
  std::string GetPurchaseCostFormattedString(std::string_view currency, int cost) const override;
  bool CanBePurchased(const ProductData& product) const override;
  bool TryPurchase(const ProductData& product) const override;
};

}  // namespace brim
