/*
 * Fills a section with product tiles and keeps its title, tiles and visibility in step with the
 * products. Init comes first: it stores the section data, builds the tiles through
 * RefreshSection(true) and then subscribes to the products, whose events run RefreshSection(false)
 * and so update the tiles without replacing them.
 */
#include "shop/screens/shop_section_view.h"

#include "platform/base/log.h"
#include "shop/catalogue/shop_config.h"
#include "shop/screens/shop_panel_view_styler.h"
#include "shop/screens/shop_product_view.h"
#include "shop/screens/shop_screen_layout.h"

namespace brim {

void ShopSectionTitleView::Refresh(std::string_view title, const ShopDisplayData* display_data) const {
  section_title_.SetText(title);
  if (shop_panel_view_ && display_data) shop_panel_view_->Style(*display_data);
}

void ShopSectionView::Init(const ShopSectionData& shop_section_data) {
  // Without this, a second Init would leave the old products' subscriptions running beside the new
  // ones.
  product_events_.Clear();
  section_data_ = &shop_section_data;
  RefreshSection(true);
  for (ProductData* product : shop_section_data.products_on_section) {
    if (product->RequiresUpdateCheckForLimitationStateChanged()) {
      product_events_ +=
          product->OnPurchaseLimitationStateChanged.Subscribe([this](ProductData&) { RefreshSection(false); });
    }
    product_events_ += product->PurchasabilityChanged.Subscribe([this](ProductData&) { RefreshSection(false); });
  }
}

void ShopSectionView::RefreshSection(bool destroy_previous_state) {
  if (!section_data_) return LogError("ShopSectionView: Section data not initialized, call Init");
  if (destroy_previous_state) {
    DestroyPreviousState();
    InitSection();
  } else {
    for (ShopProductView* view : product_views_) view->RefreshUI(false);
  }
  if (section_title_ && section_title_->node().active_self()) {
    section_title_->Refresh(section_data_->section_name, section_data_->section_display_data);
  }
  RefreshSectionVisibility();
}

void ShopSectionView::InitSection() {
  const std::vector<ProductData*>& products = section_data_->products_on_section;
  const int count = static_cast<int>(products.size());
  for (int i = 0; i < count; ++i) {
    // With three to a container, products 0 to 2 go to container 0 and product 3 to container 1. A
    // limit below one puts them all in the first and avoids dividing by zero.
    const auto container =
        static_cast<std::size_t>(max_products_per_container_ >= 1 ? i / max_products_per_container_ : 0);
    if (container >= products_containers_.size()) {
      LogError("Not enough containers to fit {0} products. {1} products can not be shown.", count, count - i);
      // Later products would need an even higher container, so none of them fits either. With
      // three containers of three, ten products stop at i = 9 and one is reported.
      break;
    }
    ShopProductView& view =
        AddProductTile(*products_containers_[container], GetProductPrefab(*products[i], *section_data_));
    view.Init(products[i], section_data_->section_display_data);
    product_views_.push_back(&view);
  }
  // An empty container would still take a gap in the section.
  for (Node* container : products_containers_) container->SetActive(!container->children().empty());
}

void ShopSectionView::DestroyPreviousState() {
  for (ShopProductView* view : product_views_) view->node().Destroy();
  product_views_.clear();
}

// Needs section data, which RefreshSection has checked. A section that is switched off keeps its
// subscriptions until it is destroyed, so a product event can bring it back.
void ShopSectionView::RefreshSectionVisibility() {
  node().SetActive(section_data_->HasAtLeastOneVisibleProductOnSection());
}

// The product's own template wins, then the section's alternative, then the section's usual one.
ProductTemplate ShopSectionView::GetProductPrefab(const ProductData& product_data,
                                                  const ShopSectionData& section_data) {
  if (product_data.custom_product_prefab) return *product_data.custom_product_prefab;
  if (product_data.use_alternative_section_prefab) return section_data.product_on_section_alternative_prefab;
  return section_data.product_on_section_prefab;
}

}  // namespace brim
