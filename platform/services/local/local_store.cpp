// A store that charges nothing. It sells what data/store/products.json lists and keeps its own record in the data
// folder: the products that stay owned, and every charge, consumables too, as an unfinished transaction until the game
// finishes it. It answers a charge only once that record is on the disk, as a store's servers would hold it.
#include "platform/services/local/local_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/base/log.h"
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
constexpr std::string_view kRecordFile = kLocalStoreFile;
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
    ReadRecord();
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
      ShowPurchaseSheet(product, [this, &product](bool confirmed) { Settle(product, confirmed); });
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

  const std::vector<StoreTransaction>& UnfinishedTransactions() const override { return unfinished_; }

  void FinishTransaction(std::string_view transaction_id) override {
    const auto transaction = std::ranges::find(unfinished_, transaction_id, &StoreTransaction::id);
    if (transaction == unfinished_.end()) {
      return LogError("[Vorn Purchase Store] No unfinished transaction \"{}\" to finish.", transaction_id);
    }
    unfinished_.erase(transaction);
    WriteRecord();
  }

 private:
  // The whole file is the store's, and the game reads it as a stranger's: a file that does not parse is set aside,
  // and a transaction without an id of its own or of a product not on sale is left out.
  void ReadRecord() {
    DataFolder::Instance().ReadJson(kRecordFile, [this](const JsonReader& json) {
      std::vector<std::string> owned = json["owned"].Strings();
      std::vector<StoreTransaction> unfinished;
      for (const JsonReader& entry : json["unfinished"].Items()) {
        StoreTransaction transaction{entry["transaction"].String(), entry["product"].String()};
        if (transaction.id.empty() || std::ranges::count(unfinished, transaction.id, &StoreTransaction::id) > 0) {
          LogError("[Vorn Purchase Store] Skipped a transaction of {} without an id of its own: \"{}\".",
                   transaction.product_id, transaction.id);
        } else if (std::ranges::count(products_, transaction.product_id, &StoreProduct::id) == 0) {
          LogError("[Vorn Purchase Store] Skipped transaction \"{}\" of a product not on sale: \"{}\".", transaction.id,
                   transaction.product_id);
        } else {
          unfinished.push_back(std::move(transaction));
        }
      }
      const JsonReader last = json["last_transaction"];
      const std::int64_t last_transaction = last.Int64(0);
      last.Expect(last_transaction >= 0, "0 or more");
      owned_ = std::move(owned);
      unfinished_ = std::move(unfinished);
      last_transaction_ = last_transaction;
    });
  }

  // Whether the record could join the disk's next commit; the caller waits for the commit itself.
  bool WriteRecord() {
    const Json file =
        Json::Object()
            .Set("owned", Json::ArrayOf(owned_))
            .Set("unfinished",
                 Json::ArrayOf(
                     unfinished_,
                     [](const StoreTransaction& transaction) {
                       return Json::Object().Set("transaction", transaction.id).Set("product", transaction.product_id);
                     }))
            .Set("last_transaction", last_transaction_);
    return DataFolder::Instance().Write(kRecordFile, file.Dump());
  }

  // The answer to the sheet, and then the end of the purchase.
  void Settle(StoreProduct& product, bool confirmed) {
    if (!confirmed) {
      Fail(product, ErrorKind::Cancelled, "The purchase was cancelled.");
    } else if (!settings_.online || settings_.store_fails_purchases) {
      Fail(product, ErrorKind::Failed, "The payment did not go through.");
    } else if (const std::optional<StoreTransaction> transaction = Charge(product)) {
      return DataFolder::Instance().WhenCommitted([this, &product, transaction = *transaction] {
        queue_.Post([this, &product, transaction] { purchase_succeeded(product, transaction); });
        Finish(product);
      });
    } else {
      Fail(product, ErrorKind::Failed, "The purchase could not be recorded.");
    }
    Finish(product);
  }

  // Records the charge, with a new id, as unfinished; and what stays owned, as owned.
  std::optional<StoreTransaction> Charge(StoreProduct& product) {
    const std::vector<std::string> owned = owned_;
    const std::int64_t last_transaction = last_transaction_;
    StoreTransaction transaction{NewTransactionId(), product.id};
    unfinished_.push_back(transaction);
    if (StaysOwned(product)) owned_.push_back(product.id);
    if (!WriteRecord()) {
      unfinished_.pop_back();
      owned_ = owned;
      last_transaction_ = last_transaction;
      return std::nullopt;
    }
    product.is_purchase_active = StaysOwned(product);
    return transaction;
  }

  // At the largest the count starts again from 1, past the ids still unfinished, and so never overflows.
  std::string NewTransactionId() {
    std::string id;
    do {
      last_transaction_ = last_transaction_ < std::numeric_limits<std::int64_t>::max() ? last_transaction_ + 1 : 1;
      id = std::to_string(last_transaction_);
    } while (std::ranges::count(unfinished_, id, &StoreTransaction::id) > 0);
    return id;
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
  std::vector<StoreTransaction> unfinished_;
  // Ids count up from it.
  std::int64_t last_transaction_ = 0;
  int starts_ = 0;
  bool is_initialized_ = false;
  bool has_listed_ = false;
  bool is_purchasing_ = false;
};

}  // namespace

Store& Store::Instance() { return Engine::Global<LocalStore>(); }

}  // namespace brim
