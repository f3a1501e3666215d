/*
 * Builds one view for each section that is not hidden, keeps them in catalogue order and controls
 * where the scroll stands. Refresh is the centre: it rebuilds from given sections or from the
 * manager's catalogue, or updates the existing views in place. OnEnable subscribes to the
 * manager's events, most of which lead back to Refresh, and OnDisable drops them. Scrolling to the
 * top waits a frame in a routine, and skip_scroll_update_ holds that move back until
 * AllowScrollUpdates.
 */
#include "shop/screens/shop_screen_view.h"

#include <algorithm>

#include "core/events/event_service.h"
#include "interface/framework/home/home.h"
#include "platform/routines/routine.h"
#include "platform/tween/tween.h"
#include "shop/purchase/shop_manager.h"
#include "shop/screens/shop_screen_layout.h"
#include "shop/screens/shop_section_view.h"
#include "shop/screens/ui_extensions.h"

namespace brim {
namespace {

// Longer than the single frame that RefreshPosition waits at usual frame rates, so the jump to the
// top comes before the focus and does not undo it.
constexpr float kFocusDelay = 0.15f;
constexpr float kFocusSeconds = 0.4f;

}  // namespace

VornPurchaseShopManager* ShopScreenView::Manager() { return VornPurchaseShopManager::Instance(); }

void ShopScreenView::Initialize() { Refresh(true, true); }

void ShopScreenView::Refresh(bool destroy_previous_state, bool refresh_position,
                             const ShopSections* override_shop_sections) {
  // Given sections win over `destroy_previous_state` and are not remembered: a later rebuild
  // without them goes back to the catalogue.
  if (override_shop_sections) {
    DestroySections();
    BuildSections(*override_shop_sections);
  } else if (destroy_previous_state) {
    DestroySections();
    if (VornPurchaseShopManager* manager = Manager()) BuildSections(manager->Config().shop_sections);
  } else {
    for (ShopSectionView* section : shop_section_views_) section->RefreshSection(false);
  }
  // A hidden screen skips the move; OnEnable asks for it again when the screen is shown.
  if (node().active_in_hierarchy() && refresh_position) StartRoutine(RefreshPosition());
}

void ShopScreenView::BuildSections(const ShopSections& sections) {
  for (const ShopSectionData* section : sections) {
    // A hidden section gets no view, so FindSection cannot find it. One without visible products
    // does get a view, switched off, and can appear later.
    if (section->hide_visuals) continue;
    ShopSectionView& view = AddSectionView(section_container_, section->section_view_prefab);
    // The view keeps a pointer to this data, which must outlive it.
    view.Init(*section);
    view.node().SetActive(section->HasAtLeastOneVisibleProductOnSection());
    shop_section_views_.push_back(&view);
  }
}

void ShopScreenView::DestroySections() {
  for (ShopSectionView* section : shop_section_views_) section->node().Destroy();
  shop_section_views_.clear();
}

Routine ShopScreenView::RefreshPosition() {
  co_await NextFrame();
  RebuildShopLayout();
  // The flag is read after the wait, so a call to ScrollToBottomAndSkipScrollUpdates in between
  // still holds. Position 1 is the top and 0 the bottom.
  if (!skip_scroll_update_) scroll_rect_.SetNormalizedPosition(1);
}

void ShopScreenView::RebuildShopLayout() const {
  RebuildLayout(scroll_rect_.viewport());
  RebuildLayout(scroll_rect_.content());
}

void ShopScreenView::ScrollToBottomAndSkipScrollUpdates() {
  scroll_rect_.SetNormalizedPosition(0);
  scroll_rect_.SetEnabled(false);
  skip_scroll_update_ = true;
}

void ShopScreenView::AllowScrollUpdates() {
  scroll_rect_.SetEnabled(true);
  skip_scroll_update_ = false;
}

ShopSectionView* ShopScreenView::FindSection(std::string_view shop_section_name) const {
  const auto found = std::ranges::find(shop_section_views_, shop_section_name, [](const ShopSectionView* section) {
    return std::string_view(section->SectionData()->section_name);
  });
  return found == shop_section_views_.end() ? nullptr : *found;
}

void ShopScreenView::FocusOnPartOfShopSmoothly(std::string_view shop_section_name) {
  // The name is copied because the routine runs on after the caller's string may be gone.
  if (FindSection(shop_section_name)) StartRoutine(FocusOn(std::string(shop_section_name)));
}

Routine ShopScreenView::FocusOn(std::string shop_section_name) {
  co_await Seconds(kFocusDelay);
  // Found and measured after the wait: the shop rebuilds its sections at every opening, and may have done so meanwhile.
  const ShopSectionView* section = FindSection(shop_section_name);
  if (!section) co_return;
  const float target = UIExtensions::GetVerticalNormalizedScrollToCenterPosition(scroll_rect_, section->node());
  // Two focus tweens at once would both write the scroll position.
  focus_tween_.Kill();
  focus_tween_ = tween::Float(*this, scroll_rect_.NormalizedPosition(), target, kFocusSeconds,
                              [this](float position) { scroll_rect_.SetNormalizedPosition(position); });
}

void ShopScreenView::OnPurchaseSuccess_OpenSagaTab() const { events::Publish(MenuTabRequestedEvent{PageID::Saga}); }

void ShopScreenView::OnEnable() {
  if (VornPurchaseShopManager* manager = Manager()) {
    manager_events_ += manager->PurchasesRestored.Subscribe([this] { Refresh(false, true); });
    manager_events_ += manager->PurchaseSucceeded.Subscribe([this](ProductData&) {
      // Listeners hear of the purchase before the tiles update, and the scroll stays where it is.
      onPurchaseSuccess();
      Refresh(false, false);
    });
    manager_events_ += manager->PurchaseFailed.Subscribe([this](ProductData&) { onPurchaseFailure(); });
    manager_events_ += manager->ShouldRebuildShopLayout.Subscribe([this] { RebuildShopLayout(); });
  }
  // Events are not followed while the screen is disabled, so this catches up with what changed
  // meanwhile.
  Refresh(false, true);
}

}  // namespace brim
