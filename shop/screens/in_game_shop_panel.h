// The shop as it opens during a level, for a player who is short of coins: the coin and lives counters over a short
// list of sections, chosen by whether the player has ever paid, and a button that shows every offer.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "shop/screens/shop_screen_view.h"

namespace brim {

class Button;
class CanvasGroup;
class ShopScreenViewInGame;
class UICurrencyPanel;
class UILivesPanel;

struct InGameShopLayout {
  ShopScreenViewInGame& shop_screen_view;
  UICurrencyPanel& currency_panel;
  UILivesPanel& lives_panel;
};
InGameShopLayout BuildInGameShopLayout(OverlayUIScreenBase& screen);

class ShopScreenViewInGame final : public ShopScreenView {
 public:
  enum class VisibleProductsSectionsType { All = 0, PayersProductSections = 1, NonPayersProductSections = 2 };

  ShopScreenViewInGame(ScrollView& scroll_rect, Node& section_container, Button& more_offers_button,
                       CanvasGroup& contents_canvas_group, Node& footer_object);

  // Starts from the payers' or the non-payers' list.
  void Initialize() override;
  static const ShopSections& GetVisibleProductSections(VisibleProductsSectionsType type);
  void RefreshMoreOffersButtonAndContentSize() const;
  void OnMoreOffersPressed();
  VisibleProductsSectionsType visibleProductsSectionsType() const { return visible_products_sections_type_; }

 protected:
  void OnDestroy() override { fade_contents_tween_.Kill(); }

 private:
  Button& more_offers_button_;
  CanvasGroup& contents_canvas_group_;
  Node& footer_object_;
  VisibleProductsSectionsType visible_products_sections_type_ = VisibleProductsSectionsType::All;
  Tween fade_contents_tween_;
};

class InGameShopPanel final : public OverlayUIScreenBase {
 public:
  InGameShopPanel();

  // Opens it, and runs `on_closed` each time it has hidden until another is set.
  static void ShowWith(Action on_closed);

  void Init() override;
  void Show(Action on_completed = {}) override;
  // Replaces the action that runs each time the screen has hidden.
  void SetCallbacks(Action on_closed) { on_closed_ = std::move(on_closed); }

  UICurrencyPanel& CurrencyPanel() const { return layout_.currency_panel; }
  UILivesPanel& LivesPanel() const { return layout_.lives_panel; }
  ShopScreenViewInGame& ShopScreen() const { return layout_.shop_screen_view; }

 protected:
  void OnHideCompleted() override;

 private:
  InGameShopLayout layout_;
  Action on_closed_;
};

}  // namespace brim
