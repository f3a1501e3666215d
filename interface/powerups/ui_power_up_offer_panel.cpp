/*
 * Sells a bundle of power-ups and keeps the purchase button in step with the player's coins. Offer
 * stores the bundle through Setup and asks the overlay manager for the screen; Show then draws
 * price, tone and gleam in UpdateContent, which runs again when the currency changes or the screen
 * comes back into view. Purchase either pays and closes, or closes, opens the shop and returns
 * with the same bundle once that has closed.
 */
#include "interface/powerups/ui_power_up_offer_panel.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/events/player_events.h"
#include "core/player/player_service.h"
#include "core/settings/power_up_blueprint.h"
#include "core/sound/sound_service.h"
#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/kit/buttons.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace brim {
namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

UIPowerUpOfferPanel::UIPowerUpOfferPanel() : layout_(BuildPowerUpOfferLayout(*this)) {
  layout_.purchase_button.clicked.Add([this] { Purchase(); });
  layout_.close_button.clicked.Add([this] { Close(); });
}

void UIPowerUpOfferPanel::Init() {
  OverlayUIScreenBase::Init();
  layout_.currency_panel.Init();
  // Not while it hides: paying would turn the button red on its way out.
  Keep(events::Subscribe<CurrencyUpdatedEvent>([this](const auto&) {
    if (IsVisible() && !IsHiding()) UpdateContent();
  }));
  Keep(events::Subscribe<GameStateUpdatedEvent>([this](const auto&) {
    // The empty action matters: a panel closed by a change of game state does not go on to the
    // shop.
    if (IsVisible()) Hide({}, /*immediately=*/true);
  }));
}

void UIPowerUpOfferPanel::Setup(const ProductBundleBlueprint& bundle) {
  product_bundle_blueprint_ = &bundle;
  layout_.header_text.SetText(bundle.title);
  layout_.icon_image.SetSprite(bundle.icon);
  layout_.amount_text.SetText(fmt::format("+{}", bundle.amount));
}

void UIPowerUpOfferPanel::Offer(const ProductBundleBlueprint& bundle) {
  Setup(bundle);
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(this);
}

void UIPowerUpOfferPanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  // Needed even though OnVisualStateUpdated refreshes too: that one skips a panel without a
  // bundle, while this call reports the error and hides it.
  UpdateContent();
}

bool UIPowerUpOfferPanel::IsAffordable() const {
  return PlayerService::Instance()->CheckCurrency(product_bundle_blueprint_->GetPrice());
}

void UIPowerUpOfferPanel::UpdateContent() {
  if (!product_bundle_blueprint_) {
    LogError("[UI] Power up offer, call setup before show");
    return Hide();
  }
  kit::PlateButton& button = layout_.purchase_button;
  const bool is_affordable = IsAffordable();
  const std::string price = FormatLargeNumber(product_bundle_blueprint_->GetPrice());
  // For a price text of "900" the button reads "900 <sprite=0>" when the player can pay and "Buy
  // 900 <sprite=0>" when not.
  button.SetText((is_affordable ? price : fmt::format("Buy {0}", price)) + " <sprite=0>");
  button.SetTone(is_affordable ? Tone::Go : Tone::Stop);
  if (!is_affordable) {
    // The gleam is kept for a price the player can pay. A running one is left alone, as starting
    // it again on each currency event would make the plate jump back to the beginning.
    StopGleam(*this, button.plate());
  } else if (!tween::IsRunning(*this)) {
    StartGleam(*this, button.plate(), kPunch, kPunchSeconds);
  }
}

void UIPowerUpOfferPanel::OnVisualStateUpdated(bool state) {
  if (!state) return StopGleam(*this, layout_.purchase_button.plate());
  // Coins may have come or gone while another screen covered it.
  if (product_bundle_blueprint_ && !IsHiding()) UpdateContent();
}

void UIPowerUpOfferPanel::Purchase() {
  const ProductBundleBlueprint& bundle = *product_bundle_blueprint_;
  if (!IsAffordable()) {
    // The shop opens only after the panel has finished hiding; without an open_shop handler the
    // panel just closes. The captured reference names the blueprint itself, not the local
    // variable, so it stays valid after this method returns, and a later Setup with another bundle
    // does not change it.
    return Hide([this, &bundle] {
      if (open_shop) open_shop([this, &bundle] { OnIapShopClosedAfterPowerUpOffer(bundle); });
    });
  }
  // Hiding comes before paying, because the currency handler skips a panel that is on its way out.
  // Saving follows the purchase so that the saved state includes it.
  Hide();
  PlayerService::Instance()->PurchaseBoosterBundle(bundle);
  PlayerService::Instance()->Save();
  SoundService::Instance()->Play(CommonTypes::SFX_PURCHASE_PRODUCT);
}

void UIPowerUpOfferPanel::OnIapShopClosedAfterPowerUpOffer(const ProductBundleBlueprint& bundle) {
  // Set up again because another bundle may have been put on the panel while the shop was open.
  Setup(bundle);
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(this, /*ignore_if_present=*/false);
}

}  // namespace brim
