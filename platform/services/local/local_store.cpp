// A store that charges nothing. It sells what data/store/products.json lists and remembers, in the data folder, the
// products that stay owned.
#include "platform/services/local/local_store.h"

#include <algorithm>

#include "platform/base/ordered_set.h"
#include "platform/engine.h"
#include "platform/services/local/purchase_sheet.h"
#include "platform/services/service_queue.h"
#include "platform/services/service_settings.h"
#include "platform/services/store.h"
#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"

namespace brim {
namespace {

using ErrorKind = PurchaseError::Kind;

constexpr std::string_view kProductsFile = "store/products.json";
constexpr std::string_view kOwnedFile = kLocalStoreFile;
constexpr std::string_view kKindNames[] = {"Consumable", "NonConsumable", "Subscription", "Other"};

Store::Products LoadProducts() {
  Store::Products products;
  OrderedSet<std::string> ids;
  for (const JsonReader& json : ReadAssetJson(kProductsFile)["products"].Required().Items()) {
    json.ExpectOnly({"id", "title", "kind", "price"});
    StoreProduct& product = products.emplace_back();
    product.id = json["id"].String();
    json["id"].Expect(ids.Add(product.id), "an identifier that no other product has");
    product.title = json["title"].String();
    product.kind = json["kind"].Enum(kKindNames, StoreProductKind::Consumable);
    product.price = json["price"].Float();
    json["price"].Expect(product.price >= 0, "0 or more");
    product.price_text = fmt::format("${:.2f}", product.price);
  }
  return products;
}

bool StaysOwned(const StoreProduct& product) {
  return product.kind == StoreProductKind::NonConsumable || product.kind == StoreProductKind::Subscription;
}

class LocalStore final : public Store {
 public:
  LocalStore() {
    DataFolder::Instance().ReadJson(kOwnedFile, [this](const JsonReader& json) { owned_ = json["owned"].Strings(); });
    for (StoreProduct& product : products_) {
      product.is_purchase_active = StaysOwned(product) && std::ranges::count(owned_, product.id) > 0;
    }
  }

  void Initialize() override {
    queue_.Post([this] {
      const int failing = settings_.store_failed_starts;
      if (!settings_.online || failing < 0 || starts_++ < failing) return initialization_failed();
      is_initialized_ = true;
      queue_.Post([this] {
        has_listed_ = true;
        products_retrieved(products_);
      });
      initialized();
    });
  }

  bool IsInitialized() const override { return is_initialized_; }
  const Products* products() const override { return has_listed_ ? &products_ : nullptr; }

  void Purchase(const StoreProduct& wanted) override {
    const auto listed = std::ranges::find(products_, wanted.id, &StoreProduct::id);
    if (is_purchasing_) return Fail(wanted, ErrorKind::Unavailable, "Another purchase is under way.");
    if (!has_listed_ || listed == products_.end()) return Fail(wanted, ErrorKind::Unavailable, "Not on sale.");

    StoreProduct& product = *listed;
    is_purchasing_ = true;
    if (product.is_purchase_active) {
      Fail(product, ErrorKind::AlreadyOwned, "The product is already owned.");
      Finish(product);
    } else {
      ShowPurchaseSheet(product, [this, &product](bool confirmed) {
        Settle(product, confirmed);
        Finish(product);
      });
    }
    purchase_initiated(product);
  }

  void RestorePurchases() override {
    queue_.Post([this] {
      Products owned;
      std::ranges::copy_if(products_, std::back_inserter(owned), &StoreProduct::is_purchase_active);
      purchases_restored(owned);
    });
  }

 private:
  void Settle(StoreProduct& product, bool confirmed) {
    if (!confirmed) return Fail(product, ErrorKind::Cancelled, "The purchase was cancelled.");
    if (!settings_.online || settings_.store_fails_purchases) {
      return Fail(product, ErrorKind::Failed, "The payment did not go through.");
    }
    if (StaysOwned(product) && !RecordOwned(product)) {
      return Fail(product, ErrorKind::Failed, "The purchase could not be recorded.");
    }
    queue_.Post([this, &product] { purchase_succeeded(product); });
  }

  bool RecordOwned(StoreProduct& product) {
    const Json file = Json::Object().Set("owned", Json::ArrayOf(owned_).Push(product.id));
    if (!DataFolder::Instance().Write(kOwnedFile, file.Dump())) return false;
    owned_.push_back(product.id);
    product.is_purchase_active = true;
    return true;
  }

  void Fail(const StoreProduct& product, ErrorKind kind, const char* message) {
    queue_.Post([this, product, kind, message] { purchase_failed({kind, message}, product); });
  }

  void Finish(const StoreProduct& product) {
    queue_.Post([this, &product] {
      is_purchasing_ = false;
      purchase_finished(product);
    });
  }

  const ServiceSettings& settings_ = ServiceSettings::Instance();
  ServiceQueue& queue_ = ServiceQueue::Instance();
  Products products_ = LoadProducts();
  // Identifiers that are no longer on sale stay in it.
  std::vector<std::string> owned_;
  int starts_ = 0;
  bool is_initialized_ = false;
  bool has_listed_ = false;
  bool is_purchasing_ = false;
};

}  // namespace

Store& Store::Instance() { return Engine::Global<LocalStore>(); }

}  // namespace brim
