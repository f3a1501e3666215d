/*
 * Binds catalogue products to tiles and keeps the tiles current. Init drops the old subscriptions,
 * stores the product and subscribes to its changes; each change then leads to RefreshUI, which
 * rewrites the tile and ends in RefreshVisibility. Reward items are rebuilt only on a full refresh
 * and otherwise updated in place. The chest tile runs the same path for a second product,
 * overriding the virtual steps so that the base class's calls reach its own versions.
 */
#include "shop/screens/shop_product_view.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/ui/button.h"
#include "shop/catalogue/product_data.h"
#include "shop/rewards/reward_data.h"
#include "shop/screens/product_timers.h"
#include "shop/screens/shop_panel_view_styler.h"

namespace brim {
namespace {

// Separators and spaces count as part of the number, so "1 299,00" is read as one run.
bool IsPartOfNumber(char letter) {
  return (letter >= '0' && letter <= '9') || letter == '.' || letter == ',' || letter == ' ';
}

}  // namespace

// Takes the text on either side of the first run of digits. "$1.99" has "$" before the digit at
// index 0 of the number, giving "$" and true. In "1,99 €" nothing stands before, the run ends
// after the space, and the rest gives "€" and false.
CurrencySign CurrencySignOf(std::string_view price) {
  const auto first = std::ranges::find_if(price, [](char letter) { return letter >= '0' && letter <= '9'; });
  if (first == price.end()) return {};
  const std::size_t begin = first - price.begin();
  std::size_t end = begin;
  while (end < price.size() && IsPartOfNumber(price[end])) ++end;
  // Returns a copy, so the sign does not depend on the price's storage.
  const auto trimmed = [](std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
  };
  // Text before the number wins when there is text on both sides.
  if (std::string before = trimmed(price.substr(0, begin)); !before.empty()) return {std::move(before), true};
  std::string after = trimmed(price.substr(end));
  if (after.empty()) return {};
  return {std::move(after), false};
}

void ShopProductRewardView::Init(const RewardData& reward_data) {
  // Only the address is kept, so the reward must outlive this view or be replaced by another Init.
  reward_data_ = &reward_data;
  Refresh();
}

void ShopProductRewardView::Refresh() {
  if (!reward_data_) return LogError("ShopProductRewardView is expecting rewardData, call Init first.");
  reward_image_.SetSprite(reward_data_->image);
  amount_text_.SetText(reward_data_->ReadableAmount());
}

ShopProductView::ShopProductView(ShopProductViewParts parts) : parts_(std::move(parts)) {}

void ShopProductView::Init(ProductData* product_data, const ShopDisplayData* display_data) {
  // Comes first, so that a tile bound to another product no longer hears from the old one. This
  // also holds when the new product is null, which leaves the tile unbound and otherwise
  // unchanged.
  Unregister();
  product_data_ = product_data;
  display_data_ = display_data;
  if (!product_data) return;
  node().SetName(product_data->ProductID());
  // The product's own colours take precedence over those the caller passed.
  if (product_data->custom_display_data) display_data_ = product_data->custom_display_data;
  // The product stays the same here, so its reward items can be kept.
  purchasability_changed_ = product_data->PurchasabilityChanged.Subscribe([this](ProductData&) { RefreshUI(false); });
  if (product_data->RequiresUpdateCheckForLimitationStateChanged()) {
    limitation_state_changed_ = product_data->OnPurchaseLimitationStateChanged.Subscribe([this](ProductData&) {
      LogInfo("[VornPurchasesShop] OnPurchaseLimitationStateChanged");
      RefreshUI(false);
    });
  }
  RefreshUI(true);
}

void ShopProductView::Uninit() {
  Unregister();
  product_data_ = nullptr;
  display_data_ = nullptr;
  node().SetActive(false);
}

void ShopProductView::Unregister() {
  purchasability_changed_.Reset();
  limitation_state_changed_.Reset();
}

// Pass true when the product may have changed, which replaces the reward items; false only
// refreshes those already there. The remaining elements are rewritten either way.
void ShopProductView::RefreshUI(bool destroy_previous_state) {
  if (!product_data_) return;
  const ProductData& product = *product_data_;
  const bool can_be_bought = product.CanBeBought();
  parts_.purchase_button.SetInteractable(can_be_bought);
  if (parts_.purchasable_animation) parts_.purchasable_animation->SetEnabled(can_be_bought);

  const ShopDisplayData* colours = GetProductDisplayData();
  if (parts_.product_name) parts_.product_name->SetText(product.product_name);
  if (parts_.product_description) parts_.product_description->SetText(product.product_description);
  if (parts_.product_image) parts_.product_image->SetSprite(product.product_image);
  if (parts_.product_single_quantity_text) {
    // An empty list has no first amount to show.
    parts_.product_single_quantity_text->SetText(product.rewards.empty() ? "" : product.rewards[0]->ReadableAmount());
  }
  if (parts_.product_reward_info_prefab) {
    if (destroy_previous_state) {
      DestroyRewardViews();
      BuildRewardViews();
    } else {
      for (ShopProductRewardView* view : reward_views_) view->Refresh();
    }
  }
  if (colours && parts_.shop_panel_view) parts_.shop_panel_view->Style(*colours);
  // One label serves both purposes: it holds the price, or the limitation text when the product
  // supplies that instead.
  parts_.product_price.SetText(product.GetFormattedPriceOrLimitationText());

  // A template that sets both of these nodes must also set both labels, which are used unchecked
  // below.
  if (parts_.original_price_label_go && parts_.discount_label_go) {
    const bool has_discount = product.HasDiscount();
    if (has_discount) {
      parts_.original_price_label->SetText(product.GetOriginalPriceFormattedString());
      parts_.discount_label->SetText(product.GetDiscountFormattedString());
      if (parts_.original_price_currency) ShowCurrencySign(*parts_.original_price_currency, product);
    }
    // Also runs without a discount, to hide what an earlier refresh may have shown.
    parts_.original_price_label_go->SetActive(has_discount);
    parts_.discount_label_go->SetActive(has_discount);
  }
  ShowLimitation(parts_.limitation_view, product);
  if (parts_.time_limited_offer_timer) parts_.time_limited_offer_timer->Init(product);
  // Virtual, so a chest tile applies its own rule for two products here.
  RefreshVisibility();
}

void ShopProductView::ShowCurrencySign(Text& sign, const ProductData& product) {
  const CurrencySign currency = CurrencySignOf(product.PurchaseCostFormattedString());
  sign.SetText(currency.text);
  // The sign is moved among its siblings: index 0 puts it first, index 1 second, behind the
  // number.
  sign.node().SetSiblingIndex(currency.is_before ? 0 : 1);
}

void ShopProductView::ShowLimitation(ShopProductLimitationView* view, const ProductData& product) {
  if (!view) return;
  view->Init(&product);
  // Enabled anew at each refresh, because the view switches itself off when its countdown ends.
  view->SetEnabled(product.IsRequiringInfoTextRefreshEverySecond());
}

void ShopProductView::RefreshVisibility() {
  if (product_data_) node().SetActive(!product_data_->IsProductHidden());
}

// Three sources in order: the disabled colours while the product is disabled, then the product's
// custom ones, then the caller's. Init has already settled the last two in display_data_.
const ShopDisplayData* ShopProductView::GetProductDisplayData() const {
  if (product_data_ && product_data_->IsOnDisabledState() && product_data_->disabled_display_data) {
    return product_data_->disabled_display_data;
  }
  return display_data_;
}

void ShopProductView::OverrideLayoutElementPreferredWidth(float width) const {
  if (parts_.overridable_layout) parts_.overridable_layout->SetSize(width, parts_.overridable_layout->own_size().y);
}

void ShopProductView::BuildRewardViews() {
  const auto& rewards = product_data_->rewards;
  for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
    Node* container = ContainerOf(i);
    // A reward beyond the room of all containers gets no item, so reward_views_ can be shorter
    // than the product's list.
    if (!container) continue;
    ShopProductRewardView& view = parts_.product_reward_info_prefab(*container);
    view.Init(*rewards[i]);
    // The container came from this same list, so the search always finds an entry.
    const RewardContainerInfo& info =
        *std::ranges::find(parts_.product_reward_infos, container, &RewardContainerInfo::container);
    if (info.override_reward_item_width) view.node().SetSize(info.reward_item_width, view.node().own_size().y);
    reward_views_.push_back(&view);
  }
}

// Walks the containers, subtracting the room of each one passed. With counts 1, 2 and -1, reward 2
// leaves 1 after the first container and fits the second; reward 3 leaves 0 after both and goes to
// the third, whose negative count takes all the rest. Without that third entry, reward 3 gets
// null.
Node* ShopProductView::ContainerOf(int reward_index) const {
  int remainder = reward_index;
  for (const RewardContainerInfo& info : parts_.product_reward_infos) {
    if (info.count < 0 || remainder < info.count) return info.container;
    remainder -= info.count;
  }
  return nullptr;
}

void ShopProductView::DestroyRewardViews() {
  for (ShopProductRewardView* view : reward_views_) view->node().Destroy();
  // Cleared together with the nodes, so that no later refresh follows a pointer to a destroyed
  // item.
  reward_views_.clear();
}

void ShopProductView::OnEnable() {
  // Held only while the tile is enabled. The product is looked up at the press, so binding another
  // one needs no new subscription.
  click_ = parts_.purchase_button.clicked.Subscribe([this] {
    if (product_data_) Buy(*product_data_);
  });
}

void ShopProductView::OnDisable() { click_.Reset(); }

void ShopProductView::OnDestroy() { Unregister(); }

void ShopProductView::Buy(ProductData& product) {
  product.TryPurchase([] { LogInfo("onPurchaseFinishedSuccessfully"); }, [] { LogInfo("onPurchaseFailed"); });
}

void ShopProductViewBasicChest::Init(ProductData* product_data, const ShopDisplayData* display_data) {
  // The alternative is set up before the base Init, since that ends in RefreshUI, which arrives in
  // this class and already reads the alternative. A null main product leaves no alternative
  // either.
  UnregisterAlternative();
  alternative_.alternative_product_data = product_data ? product_data->alternative_product_data : nullptr;
  if (ProductData* alternative = alternative_.alternative_product_data) {
    alternative_purchasability_changed_ =
        alternative->PurchasabilityChanged.Subscribe([this](ProductData&) { RefreshUI(false); });
    if (alternative->RequiresUpdateCheckForLimitationStateChanged()) {
      alternative_limitation_state_changed_ =
          alternative->OnPurchaseLimitationStateChanged.Subscribe([this](ProductData&) {
            LogInfo("[VornPurchasesShop] OnAlternativePurchaseLimitationStateChanged");
            RefreshUI(false);
          });
    }
  }
  ShopProductView::Init(product_data, display_data);
}

// Writes the second button's state first, then leaves the shared parts and the visibility to the
// base class.
void ShopProductViewBasicChest::RefreshUI(bool destroy_previous_state) {
  if (!productData()) return;
  if (const ProductData* alternative = alternative_.alternative_product_data) {
    const bool can_be_bought = alternative->CanBeBought();
    alternative_.alternative_purchase_button.SetInteractable(can_be_bought);
    if (alternative_.alternative_purchasable_animation) {
      alternative_.alternative_purchasable_animation->SetEnabled(can_be_bought);
    }
    alternative_.alternative_product_price.SetText(alternative->GetFormattedPriceOrLimitationText());
    ShowLimitation(alternative_.alternative_limitation_view, *alternative);
  } else {
    // Without an alternative its button stays visible but cannot be pressed.
    alternative_.alternative_purchase_button.SetInteractable(false);
  }
  ShopProductView::RefreshUI(destroy_previous_state);
}

void ShopProductViewBasicChest::RefreshVisibility() {
  const ProductData* main = productData();
  if (!main) return;
  const ProductData* alternative = alternative_.alternative_product_data;
  // One visible product is enough: a hidden main product with a visible alternative still shows
  // the tile.
  node().SetActive(!main->IsProductHidden() || (alternative && !alternative->IsProductHidden()));
}

void ShopProductViewBasicChest::OnEnable() {
  ShopProductView::OnEnable();
  alternative_click_ = alternative_.alternative_purchase_button.clicked.Subscribe([this] {
    if (ProductData* alternative = alternative_.alternative_product_data) Buy(*alternative);
  });
}

void ShopProductViewBasicChest::OnDisable() {
  ShopProductView::OnDisable();
  alternative_click_.Reset();
}

void ShopProductViewBasicChest::OnDestroy() {
  // The base class drops only the main product's subscriptions, so the alternative's are dropped
  // separately.
  ShopProductView::OnDestroy();
  UnregisterAlternative();
}

void ShopProductViewBasicChest::UnregisterAlternative() {
  alternative_purchasability_changed_.Reset();
  alternative_limitation_state_changed_.Reset();
}

}  // namespace brim
