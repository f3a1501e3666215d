// The in-app store. Requests are answered through its events, on later frames. Every charge is a transaction that the
// store keeps as unfinished until the game says that what it bought is stored for good; so a game that dies between
// the two is handed the charge again at its next start, and tells the two apart by the transaction's id.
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

// One charge of the store.
struct StoreTransaction {
  std::string id;
  std::string product_id;

  bool operator==(const StoreTransaction&) const = default;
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
  // The charges not yet finished, oldest first; once initialised, those of earlier runs among them.
  virtual const std::vector<StoreTransaction>& UnfinishedTransactions() const = 0;
  // Only once the game's record of what the transaction gave has reached the disk. An id it does not hold is logged.
  virtual void FinishTransaction(std::string_view transaction_id) = 0;

  Signal<> initialized;
  Signal<> initialization_failed;
  Signal<const Products&> products_retrieved;
  Signal<const StoreProduct&> purchase_initiated;
  // Raised once the charge is in the store's own record, which then holds the transaction as unfinished.
  Signal<const StoreProduct&, const StoreTransaction&> purchase_succeeded;
  Signal<const PurchaseError&, const StoreProduct&> purchase_failed;
  Signal<const StoreProduct&> purchase_finished;
  Signal<const Products&> purchases_restored;
};

}  // namespace brim
