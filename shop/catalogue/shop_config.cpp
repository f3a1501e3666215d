/*
 * Looks up and counts the catalogue's products and rewards by scanning its lists and maps, and can
 * take a product out of a section.
 */
#include "shop/catalogue/shop_config.h"

#include <algorithm>

namespace brim {

bool ShopSectionData::HasAtLeastOneVisibleProductOnSection() const {
  // An empty section gives false, because all_of holds for an empty list.
  return !std::ranges::all_of(products_on_section, &ProductData::IsProductHidden);
}

int ShopSectionData::GetAmountOfVisibleProductsOnSection() const {
  return static_cast<int>(std::ranges::count(products_on_section, false, &ProductData::IsProductHidden));
}

int VornPurchasesShopConfig::GetAllProductsInAllSectionsCount() const {
  int count = 0;
  for (const ShopSectionData* section : shop_sections) count += static_cast<int>(section->products_on_section.size());
  return count;
}

ProductData* VornPurchasesShopConfigBrimtower::GetProduct(std::string_view product_id) const {
  const auto found = std::ranges::find(all_products_data, product_id, &ProductData::ProductID);
  return found == all_products_data.end() ? nullptr : found->get();
}

const RewardData* VornPurchasesShopConfigBrimtower::GetReward(RewardType type) const {
  const auto found = rewards.find(ToString(type));
  return found == rewards.end() ? nullptr : found->second.get();
}

void VornPurchasesShopConfigBrimtower::RemoveProductFromSection(const ProductData& product) {
  for (ShopSectionData* section : shop_sections) {
    // Products are matched by address. The first section that held the product ends the search, so
    // a listing in a later section stays, as does the product in all_products_data.
    if (std::erase(section->products_on_section, &product) > 0) return;
  }
}

}  // namespace brim
