/*
 * Decides when an offer may pop up by itself, and records that it did. AreConditionsToShowUIMet
 * passes for a product that was never shown, or for one last shown in an earlier session.
 * TriggerUIToAddOnQueue then sets up and queues the screen and stores both records, which the next
 * check reads. Both sides build their keys from ID(), so they must see the same product.
 */
#include "interface/menu/offer_entry.h"

#include <fmt/format.h>

#include "core/player/player_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "platform/storage/stored_settings.h"
#include "shop/catalogue/product_data.h"

namespace brim {
namespace {

// A product "pot_a" is stored under "UIShownAtCondition.pot_a.ShownFirstTime". Changing either key
// format would cut players off from the records they already have.
std::string ShownOnFirstTimeUserdataKey(std::string_view id) {
  return fmt::format("UIShownAtCondition.{0}.ShownFirstTime", id);
}

std::string ShownOnSessionCountUserdataKey(std::string_view id) {
  return fmt::format("UIShownAtCondition.{0}.LastShowAtSessionCount", id);
}

int SessionsCount() { return PlayerService::Instance()->GetPlayerData().sessions_count; }

}  // namespace

bool OverlayUISequenceAtConditionIapOfferBase::AreConditionsToShowUIMet() const {
  // The product is tested first because ID() answers "unknown" without one, and the records would
  // then be read under that shared name.
  return GetProductData() && (AreShowAutomaticallyOnFirstTimeConditionsMet() || AreShowOnNewSessionConditionsMet());
}

void OverlayUISequenceAtConditionIapOfferBase::TriggerUIToAddOnQueue() {
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  OverlayUIScreenBase* screen = overlays.GetOverlayUIOrNull(screen_prefab_);
  if (!screen) return LogError("[UI] cannot be found");
  // The product has to be in place before the screen enters the queue, as showing it is up to the
  // manager from then on.
  SetupUIToShowOrAddOnQueue(*screen);
  overlays.TryEnqueueOverlayUI(screen);
  StoredSettings::Instance().SetInt(ShownOnSessionCountUserdataKey(ID()), SessionsCount());
  StoredSettings::Instance().SetInt(ShownOnFirstTimeUserdataKey(ID()), 1);
}

bool OverlayUISequenceAtConditionIapOfferBase::AreShowAutomaticallyOnFirstTimeConditionsMet() const {
  return switches_.is_shown_automatically_on_first_time && !HasBeenShownForTheFirstTime();
}

bool OverlayUISequenceAtConditionIapOfferBase::AreShowOnNewSessionConditionsMet() const {
  // Shown in session 5, the offer stays away for the rest of it, since 5 < 5 fails, and may return
  // in session 6.
  return switches_.is_shown_automatically_on_every_new_session && HasBeenShownForTheFirstTime() &&
         GetShownAtSessionCount() < SessionsCount();
}

std::string OverlayUISequenceAtConditionIapOfferBase::ID() const {
  const ProductData* product = GetProductData();
  return product ? product->ProductID() : "unknown";
}

bool OverlayUISequenceAtConditionIapOfferBase::HasBeenShownForTheFirstTime() const {
  return StoredSettings::Instance().GetInt(ShownOnFirstTimeUserdataKey(ID())) == 1;
}

int OverlayUISequenceAtConditionIapOfferBase::GetShownAtSessionCount() const {
  return StoredSettings::Instance().GetInt(ShownOnSessionCountUserdataKey(ID()));
}

}  // namespace brim
