// The shop: a vertical scroll of sections built from the catalogue. The menu's shop page and the in-game shop are
// each one; the page rebuilds it at every opening, and while it is active it follows purchases and restores.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/scroll_view.h"
#include "shop/catalogue/shop_config.h"

namespace brim {

class ShopSectionView;
class VornPurchaseShopManager;

class ShopScreenView : public Component {
 public:
  ShopScreenView(ScrollView& scroll_rect, Node& section_container)
      : scroll_rect_(scroll_rect), section_container_(section_container) {}

  bool IsShopScreenVisible() const { return node().active_self(); }
  // None until the shop manager exists.
  static VornPurchaseShopManager* Manager();

  // Builds the sections anew and scrolls to the top.
  virtual void Initialize();
  // Builds from `override_shop_sections` when given, else anew from the catalogue when `destroy_previous_state`,
  // else refreshes the tiles in place. `refresh_position` scrolls to the top one frame later.
  virtual void Refresh(bool destroy_previous_state, bool refresh_position,
                       const ShopSections* override_shop_sections = nullptr);
  void RebuildShopLayout() const;
  void ScrollToBottomAndSkipScrollUpdates();
  void GoToBottom() const { scroll_rect_.SetNormalizedPosition(0); }
  void AllowScrollUpdates();
  // Centres the first section of that name, soon and smoothly.
  void FocusOnPartOfShopSmoothly(std::string_view shop_section_name);
  void OnPurchaseSuccess_OpenSagaTab() const;

  const std::vector<ShopSectionView*>& shopSectionViews() const { return shop_section_views_; }
  ScrollView& scrollRect() const { return scroll_rect_; }
  bool skipScrollUpdate() const { return skip_scroll_update_; }

  Signal<> onPurchaseSuccess;
  Signal<> onPurchaseFailure;

 protected:
  void OnEnable() override;
  void OnDisable() override { manager_events_.Clear(); }

 private:
  void BuildSections(const ShopSections& sections);
  void DestroySections();
  Routine RefreshPosition();
  // The first of that name, or none.
  ShopSectionView* FindSection(std::string_view shop_section_name) const;
  Routine FocusOn(std::string shop_section_name);

  ScrollView& scroll_rect_;
  Node& section_container_;
  std::vector<ShopSectionView*> shop_section_views_;
  bool skip_scroll_update_ = false;
  Subscriptions manager_events_;
  Tween focus_tween_;
};

}  // namespace brim
