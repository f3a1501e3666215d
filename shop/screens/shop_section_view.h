// One section of a shop screen: its title and its product tiles, spread over containers a few tiles each. It follows
// its products, and shows only while at least one of them can be seen.
#pragma once

#include <string_view>
#include <vector>

#include "platform/draw/text.h"
#include "shop/catalogue/shop_display_data.h"

namespace brim {

class ProductData;
class ShopPanelViewStyler;
class ShopProductView;
struct ShopSectionData;

class ShopSectionTitleView : public Component {
 public:
  ShopSectionTitleView(Text& section_title, ShopPanelViewStyler* shop_panel_view)
      : section_title_(section_title), shop_panel_view_(shop_panel_view) {}

  void Refresh(std::string_view title, const ShopDisplayData* display_data) const;

 private:
  Text& section_title_;
  ShopPanelViewStyler* shop_panel_view_;
};

class ShopSectionView : public Component {
 public:
  static constexpr int kDefaultMaxProductsPerContainer = 3;

  ShopSectionView(ShopSectionTitleView* section_title, std::vector<Node*> products_containers,
                  int max_products_per_container = kDefaultMaxProductsPerContainer)
      : section_title_(section_title),
        products_containers_(std::move(products_containers)),
        max_products_per_container_(max_products_per_container) {}

  void Init(const ShopSectionData& shop_section_data);
  virtual void RefreshSection(bool destroy_previous_state);
  virtual void InitSection();
  virtual void DestroyPreviousState();
  void RefreshSectionVisibility();
  // The tile template that a product takes in a section.
  static ProductTemplate GetProductPrefab(const ProductData& product_data, const ShopSectionData& section_data);

  const ShopSectionData* SectionData() const { return section_data_; }
  const std::vector<ShopProductView*>& productViews() const { return product_views_; }

 protected:
  void OnDestroy() override { product_events_.Clear(); }

 private:
  ShopSectionTitleView* section_title_;
  std::vector<Node*> products_containers_;
  int max_products_per_container_;
  std::vector<ShopProductView*> product_views_;
  const ShopSectionData* section_data_ = nullptr;
  Subscriptions product_events_;
};

}  // namespace brim
