// Reads the shop's catalogue and checks it. Whatever is wrong throws a JsonError that names the file, the product and
// what was expected. data/shop/README.md describes the files.
#pragma once

#include "platform/storage/json.h"
#include "shop/catalogue/shop_config.h"

namespace brim {

struct CatalogueFiles {
  // Those of data/shop.
  static CatalogueFiles Load();

  JsonReader shop;
  JsonReader products;
  JsonReader rewards;
  JsonReader display;
};

VornPurchasesShopConfigBrimtower ReadCatalogue(const CatalogueFiles& files);

}  // namespace brim
