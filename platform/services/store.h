// The in-app store. Requests are answered through its events, on later frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"

namespace brim {

enum class StoreProductKind { Consumable, NonConsumable, Subscription, Other };

struct StoreProduct {
  std::string id;
  std::string title;
  StoreProductKind kind = StoreProductKind::Consumable;
  float price = 0;
  // With its currency, ready to show.
  std::string price_text;
  // Owned now; never true of a consumable.
  bool is_purchase_active = false;
};

struct PurchaseError {
  enum class Kind { Cancelled, AlreadyOwned, Unavailable, Failed };

  Kind kind = Kind::Failed;
  std::string message;
};

class Store {
 public:
  using Products = std::vector<StoreProduct>;

  static Store& Instance();
  virtual ~Store() = default;

  // Raises `initialized` and then `products_retrieved`, or `initialization_failed`.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // None until the list has arrived; from then on it, and every product in it, keeps its address.
  virtual const Products* products() const = 0;
  // By exact identifier, or none.
  const StoreProduct* FindProduct(std::string_view id) const;

  // Raises `purchase_initiated` inside the call; later `purchase_succeeded` or `purchase_failed`, and then
  // `purchase_finished`. One that cannot begin (unlisted, or another is open) only fails.
  virtual void Purchase(const StoreProduct& product) = 0;
  // Raises `purchases_restored` with what the player owns.
  virtual void RestorePurchases() = 0;

  Signal<> initialized;
  Signal<> initialization_failed;
  Signal<const Products&> products_retrieved;
  Signal<const StoreProduct&> purchase_initiated;
  Signal<const StoreProduct&> purchase_succeeded;
  Signal<const PurchaseError&, const StoreProduct&> purchase_failed;
  Signal<const StoreProduct&> purchase_finished;
  Signal<const Products&> purchases_restored;
};

}  // namespace brim
