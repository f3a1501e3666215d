// The shop's catalogue, from data/shop. It owns every product, section, reward and colour set, and the shop manager
// owns it, so plain pointers to them hold for the whole run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/player/rewards.h"
#include "shop/catalogue/in_game_currency_provider.h"
#include "shop/catalogue/product_data.h"

namespace brim {

struct ShopSectionData {
  // Its title, and the name by which the shop scrolls to it.
  std::string section_name;
  std::vector<ProductData*> products_on_section;
  // The shop builds no view for it.
  bool hide_visuals = false;
  SectionTemplate section_view_prefab = SectionTemplate::List;
  ProductTemplate product_on_section_prefab = ProductTemplate::Bundle;
  ProductTemplate product_on_section_alternative_prefab = ProductTemplate::Bundle;
  // Never none.
  const ShopDisplayData* section_display_data = nullptr;

  bool HasAtLeastOneVisibleProductOnSection() const;
  int GetAmountOfVisibleProductsOnSection() const;
};

using ShopSections = std::vector<ShopSectionData*>;

// What any shop has.
struct VornPurchasesShopConfig {
  std::vector<std::unique_ptr<ProductData>> all_products_data;
  // Those of the main shop, in order.
  ShopSections shop_sections;
  // Its owner sees no adverts in the shop. May be none.
  ProductData* all_ads_removal_product = nullptr;
  bool are_debug_logs_active = false;
  bool is_auto_retry_initialization_enable = true;
  int vorn_purchase_re_initialize_seconds_delay_on_failed = 5;

  // By the names under which the data files refer to them.
  std::map<std::string, ShopDisplayData, std::less<>> display_data;
  std::map<std::string, ShopSectionData, std::less<>> sections;
  std::map<std::string, std::unique_ptr<const RewardData>, std::less<>> rewards;
  std::unique_ptr<const InGameCurrencyProvider> in_game_currency_provider;

  // A product in two sections counts twice.
  int GetAllProductsInAllSectionsCount() const;
};

// What this game's offers and screens add. Each single product may be none.
struct VornPurchasesShopConfigBrimtower : VornPurchasesShopConfig {
  ProductData* starter_pack_product_data = nullptr;
  // Sells one turn of the upgraded wheel.
  ProductData* super_spin_product = nullptr;
  ShopSections in_game_shop_payers_product_list;
  ShopSections in_game_shop_non_payers_product_list;
  // Candidates: the offer is the FirstThatCanBeBought.
  std::vector<ProductData*> golden_pot_products;
  std::vector<ProductData*> lucky_lives_products;

  // By exact identifier, or none.
  ProductData* GetProduct(std::string_view product_id) const;
  // The reward of that kind, to grant in amounts of the caller's own, or none. Heart is a refill of all lives.
  const RewardData* GetReward(RewardType type) const;
  // From the first section of the main shop that lists it.
  void RemoveProductFromSection(const ProductData& product);
};

}  // namespace brim
