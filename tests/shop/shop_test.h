// The shop over the game's services, without any screen. It sells the shipped catalogue, or the products of a test.
#pragma once

#include <string>

#include "core/player/player_service.h"
#include "platform/services/service_settings.h"
#include "platform/time/wall_clock.h"
#include "shop/catalogue/catalogue_reader.h"
#include "shop/purchase/shop_manager.h"
#include "tests/support/services_test.h"

namespace brim {

class ShopTest : public ServicesTest {
 protected:
  // `products` and `shop` are the texts of those two files.
  static CatalogueFiles FilesWith(const std::string& products, const std::string& shop = "{}") {
    CatalogueFiles files = CatalogueFiles::Load();
    files.products = JsonReader::Parse(products, "products");
    files.shop = JsonReader::Parse(shop, "shop");
    return files;
  }

  void OpenShop(CatalogueFiles files = CatalogueFiles::Load()) {
    files_ = std::move(files);
    root().AddChild("Shop").Add<VornPurchaseShopManager>(ReadCatalogue(files_));
    Step(10);
  }
  // The game dies, and starts again `away` later.
  void Reopen(TimeSpan away = {}) {
    Relaunch(away);
    OpenShop(files_);
  }
  // Long enough for every product to look at itself again.
  void Check() { RunFor(1.05); }

  static VornPurchaseShopManager& Shop() { return *VornPurchaseShopManager::Instance(); }
  static PlayerService& Player() { return *PlayerService::Instance(); }
  static ServiceSettings& Services() { return ServiceSettings::Instance(); }
  static ProductData& Named(std::string_view name) {
    for (const auto& product : Shop().Config().all_products_data) {
      if (product->name == name) return *product;
    }
    throw std::out_of_range(std::string(name));
  }

  CatalogueFiles files_;
};

}  // namespace brim
