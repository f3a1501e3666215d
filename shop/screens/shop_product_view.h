// A tile of the shop: one product's name, picture, rewards, price or limitation, discount and offer countdown, and the
// button that buys it. Sections make tiles from the catalogue's templates; offers embed a single one. A tile follows
// its product by itself once Init has bound it, and ignores refreshes and presses while unbound.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/image.h"
#include "platform/draw/text.h"

namespace brim {

class Button;
class ProductData;
class ProductTimeLimitedOfferTimerView;
class RewardData;
class ShopPanelViewStyler;
class ShopProductLimitationView;
struct ShopDisplayData;

// One reward of a tile: its picture and amount.
class ShopProductRewardView : public Component {
 public:
  ShopProductRewardView(Image& reward_image, Text& amount_text)
      : reward_image_(reward_image), amount_text_(amount_text) {}

  void Init(const RewardData& reward_data);
  void Refresh();

 private:
  Image& reward_image_;
  Text& amount_text_;
  const RewardData* reward_data_ = nullptr;
};

// Where a tile puts its reward items: in order, each container taking `count` of them, or all that remain.
struct RewardContainerInfo {
  Node* container = nullptr;
  int count = -1;
  // Else the item keeps the width that its template gave it.
  bool override_reward_item_width = false;
  float reward_item_width = 0;
};

// What a tile template holds. Each pointer is none where the template lacks that element.
// The currency sign of a price as the store writes it ("$1.99", "1,99 €"), and whether it stands before the number.
// A price without a number, or with a bare one, has none.
struct CurrencySign {
  std::string text;
  bool is_before = true;

  bool operator==(const CurrencySign&) const = default;
};
CurrencySign CurrencySignOf(std::string_view price);

struct ShopProductViewParts {
  Text* product_name = nullptr;
  Image* product_image = nullptr;
  Text& product_price;
  Text* product_description = nullptr;
  Text* product_single_quantity_text = nullptr;
  Text* original_price_label = nullptr;
  // Beside the original price, which is a bare number: the currency sign of the price, on the side where it stands.
  Text* original_price_currency = nullptr;
  Text* discount_label = nullptr;
  // What the two discount labels stand on.
  Node* original_price_label_go = nullptr;
  Node* discount_label_go = nullptr;
  Button& purchase_button;
  // Makes one reward item under a container. Without it the tile lists no rewards.
  std::function<ShopProductRewardView&(Node& container)> product_reward_info_prefab;
  std::vector<RewardContainerInfo> product_reward_infos;
  ShopPanelViewStyler* shop_panel_view = nullptr;
  ShopProductLimitationView* limitation_view = nullptr;
  ProductTimeLimitedOfferTimerView* time_limited_offer_timer = nullptr;
  // Runs only while the product can be bought.
  Component* purchasable_animation = nullptr;
  // Whose width callers may set.
  Node* overridable_layout = nullptr;
};

class ShopProductView : public Component {
 public:
  explicit ShopProductView(ShopProductViewParts parts);

  // Colours may be none: the product's own are used when it has them.
  virtual void Init(ProductData* product_data, const ShopDisplayData* display_data);
  // Lets go of the product and hides the tile.
  void Uninit();
  virtual void RefreshUI(bool destroy_previous_state);
  virtual void RefreshVisibility();

  ProductData* productData() const { return product_data_; }
  bool isProductSet() const { return product_data_ != nullptr; }
  // Those of a disabled product when it has them, else those in use. May be none.
  const ShopDisplayData* GetProductDisplayData() const;
  void OverrideLayoutElementPreferredWidth(float width) const;
  const std::vector<ShopProductRewardView*>& RewardViews() const { return reward_views_; }
  const ShopProductViewParts& parts() const { return parts_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Unregister();
  // Binds `view` to `product` and shows it only while the product's limitation counts down.
  static void ShowLimitation(ShopProductLimitationView* view, const ProductData& product);
  static void ShowCurrencySign(Text& sign, const ProductData& product);
  // The purchase's own screens tell the player how it went.
  static void Buy(ProductData& product);

 private:
  void BuildRewardViews();
  void DestroyRewardViews();
  Node* ContainerOf(int reward_index) const;

  ShopProductViewParts parts_;
  ProductData* product_data_ = nullptr;
  const ShopDisplayData* display_data_ = nullptr;
  std::vector<ShopProductRewardView*> reward_views_;
  Subscription purchasability_changed_;
  Subscription limitation_state_changed_;
  Subscription click_;
};

// A tile that also sells a second product, from a button of its own. It shows while either can be seen.
class ShopProductViewBasicChest : public ShopProductView {
 public:
  struct AlternativeParts {
    ProductData* alternative_product_data = nullptr;
    Button& alternative_purchase_button;
    Text& alternative_product_price;
    Component* alternative_purchasable_animation = nullptr;
    ShopProductLimitationView* alternative_limitation_view = nullptr;
  };

  ShopProductViewBasicChest(ShopProductViewParts parts, AlternativeParts alternative)
      : ShopProductView(std::move(parts)), alternative_(alternative) {}

  void Init(ProductData* product_data, const ShopDisplayData* display_data) override;
  void RefreshUI(bool destroy_previous_state) override;
  void RefreshVisibility() override;
  // The main product's alternative, from Init on.
  ProductData* alternativeProductData() const { return alternative_.alternative_product_data; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UnregisterAlternative();

  AlternativeParts alternative_;
  Subscription alternative_purchasability_changed_;
  Subscription alternative_limitation_state_changed_;
  Subscription alternative_click_;
};

}  // namespace brim
