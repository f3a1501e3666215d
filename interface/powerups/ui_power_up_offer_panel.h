// Sells a bundle of one power-up for coins. A player who cannot pay is led to the shop, and back here afterwards.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/powerups/power_up_screen_layouts.h"

namespace brim {

struct ProductBundleBlueprint;

class UIPowerUpOfferPanel : public OverlayUIScreenBase {
 public:
  UIPowerUpOfferPanel();

  void Init() override;
  // The bundle belongs to the level flow and outlives the screen.
  void Setup(const ProductBundleBlueprint& bundle);
  // Sets it up and asks the manager to show it.
  void Offer(const ProductBundleBlueprint& bundle);
  void Show(Action on_completed = {}) override;
  void UpdateContent();

  void Purchase();
  void Close() { Hide(); }
  void OnIapShopClosedAfterPowerUpOffer(const ProductBundleBlueprint& bundle);

  // Takes a player who is short of coins to the shop, and calls back when that has closed.
  std::function<void(Action on_closed)> open_shop;

 private:
  void OnVisualStateUpdated(bool state) override;
  bool IsAffordable() const;

  PowerUpOfferLayout layout_;
  const ProductBundleBlueprint* product_bundle_blueprint_ = nullptr;
};

}  // namespace brim
