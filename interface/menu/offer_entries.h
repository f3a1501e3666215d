// The greetings of the three highlighted offers. Each binds its pop-up to its product before queuing it; a switched-
// off remote setting stops an offer's repeats in later sessions, not its first showing.
#pragma once

#include <vector>

#include "interface/menu/offer_entry.h"

namespace brim {

class ABTestManager;
struct VornPurchasesShopConfigBrimtower;

class OverlayUISequenceConditionsStarterPack final : public OverlayUISequenceAtConditionIapOfferBase {
 public:
  explicit OverlayUISequenceConditionsStarterPack(Switches switches = {});

  // Also: not bought yet, and for sale now.
  bool AreConditionsToShowUIMet() const override;

 protected:
  ProductData* GetProductData() const override;
  void SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) override;
  bool AreShowOnNewSessionConditionsMet() const override;
};

// An offer among candidates of the catalogue: the first that can be bought now.
class OverlayUISequenceConditionsCandidateOffer : public OverlayUISequenceAtConditionIapOfferBase {
 protected:
  using Candidates = std::vector<ProductData*> VornPurchasesShopConfigBrimtower::*;
  using RemoteSwitch = bool (ABTestManager::*)() const;

  OverlayUISequenceConditionsCandidateOffer(const std::type_info& screen_prefab, Candidates candidates,
                                            RemoteSwitch repeats, Switches switches)
      : OverlayUISequenceAtConditionIapOfferBase(screen_prefab, switches), candidates_(candidates), repeats_(repeats) {}

  ProductData* GetProductData() const final;
  void SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) final;
  bool AreShowOnNewSessionConditionsMet() const final;

 private:
  Candidates candidates_;
  RemoteSwitch repeats_;
};

class OverlayUISequenceConditionsGoldenPot final : public OverlayUISequenceConditionsCandidateOffer {
 public:
  explicit OverlayUISequenceConditionsGoldenPot(Switches switches = {});
};

class OverlayUISequenceConditionsLuckyLives final : public OverlayUISequenceConditionsCandidateOffer {
 public:
  explicit OverlayUISequenceConditionsLuckyLives(Switches switches = {});
};

}  // namespace brim
