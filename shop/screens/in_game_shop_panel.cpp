/*
 * Shows the shop as an overlay and fills its section list. Every showing runs through Show, which
 * makes the view choose its short list again and bring back the footer. Pressing the footer's
 * button swaps in the whole catalogue between a fade out and a fade in. Both the list and the
 * footer follow visible_products_sections_type_, so that field is set before either is refreshed.
 * Once the screen has hidden, the stored closing action runs.
 */
#include "shop/screens/in_game_shop_panel.h"

#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/counters/ui_lives_panel.h"
#include "interface/framework/overlay/overlay_ui_extensions.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/draw/canvas.h"
#include "platform/ui/button.h"
#include "shop/purchase/shop_manager.h"

namespace brim {
namespace {

constexpr float kContentsFadeSeconds = 0.3f;

}  // namespace

ShopScreenViewInGame::ShopScreenViewInGame(ScrollView& scroll_rect, Node& section_container, Button& more_offers_button,
                                           CanvasGroup& contents_canvas_group, Node& footer_object)
    : ShopScreenView(scroll_rect, section_container),
      more_offers_button_(more_offers_button),
      contents_canvas_group_(contents_canvas_group),
      footer_object_(footer_object) {
  more_offers_button.clicked.Add([this] { OnMoreOffersPressed(); });
}

void ShopScreenViewInGame::Initialize() {
  VornPurchaseShopManager* manager = Manager();
  // Without a manager the player counts as a non-payer, and the lookup below then yields an empty
  // list.
  visible_products_sections_type_ = manager && manager->IsUserAPayerOfInAppPurchase()
                                        ? VisibleProductsSectionsType::PayersProductSections
                                        : VisibleProductsSectionsType::NonPayersProductSections;
  Refresh(true, true, &GetVisibleProductSections(visible_products_sections_type_));
  SetActiveAndInteractableState(contents_canvas_group_, true);
  RefreshMoreOffersButtonAndContentSize();
}

const ShopSections& ShopScreenViewInGame::GetVisibleProductSections(VisibleProductsSectionsType type) {
  // Static, so that the returned reference stays valid after the call when there is no manager.
  static const ShopSections kNone;
  const VornPurchaseShopManager* manager = Manager();
  if (!manager) return kNone;
  const VornPurchasesShopConfigBrimtower& catalogue = manager->Config();
  switch (type) {
    case VisibleProductsSectionsType::PayersProductSections:
      return catalogue.in_game_shop_payers_product_list;
    case VisibleProductsSectionsType::NonPayersProductSections:
      return catalogue.in_game_shop_non_payers_product_list;
    // All leaves the switch and takes the full list below, as would a value outside the
    // enumerators.
    case VisibleProductsSectionsType::All:
      break;
  }
  return catalogue.shop_sections;
}

void ShopScreenViewInGame::RefreshMoreOffersButtonAndContentSize() const {
  const bool shows_part = visible_products_sections_type_ != VisibleProductsSectionsType::All;
  footer_object_.SetActive(shows_part);
  more_offers_button_.SetInteractable(shows_part);
}

void ShopScreenViewInGame::OnMoreOffersPressed() {
  // Greyed before the fade starts, so that a second press cannot start the swap again while the
  // contents are fading.
  more_offers_button_.SetInteractable(false);
  visible_products_sections_type_ = VisibleProductsSectionsType::All;
  const ShopSections& sections = GetVisibleProductSections(visible_products_sections_type_);
  fade_contents_tween_.Kill();
  // The list is swapped only when the fade out ends, long after this method has returned.
  // Capturing it by reference works because it names the catalogue's list or the static empty one,
  // not a local.
  fade_contents_tween_ = FadeToVisibleState(contents_canvas_group_, false, kContentsFadeSeconds, 0, [this, &sections] {
    Refresh(true, true, &sections);
    // The type is All by now, so this hides the footer and leaves the button greyed.
    RefreshMoreOffersButtonAndContentSize();
    fade_contents_tween_ = FadeToVisibleState(contents_canvas_group_, true, kContentsFadeSeconds);
  });
}

InGameShopPanel::InGameShopPanel() : layout_(BuildInGameShopLayout(*this)) {}

void InGameShopPanel::ShowWith(Action on_closed) {
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  auto* shop = overlays.GetOverlayUIOrNull<InGameShopPanel>();
  // With no such overlay, on_closed is dropped without being run.
  if (!shop) return;
  // Set before the request, since the screen may be shown at once or wait in the queue.
  shop->SetCallbacks(std::move(on_closed));
  overlays.TryShowOverlayUIOrAddOnQueue(shop);
}

void InGameShopPanel::Init() {
  OverlayUIScreenBase::Init();
  layout_.currency_panel.Init();
  layout_.lives_panel.Init();
}

void InGameShopPanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  // Runs on each showing, so a player who opened every offer last time starts from the short list
  // again.
  layout_.shop_screen_view.Initialize();
}

void InGameShopPanel::OnHideCompleted() {
  OverlayUIScreenBase::OnHideCompleted();
  // Kept for the next showing, until someone sets another.
  Invoke(on_closed_);
}

}  // namespace brim
