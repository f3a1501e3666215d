// The greetings of the three highlighted offers. Each binds its pop-up to its product before queuing it; a switched-
// off remote setting stops an offer's repeats in later sessions, not its first showing.
#pragma once

#include "interface/menu/offer_entry.h"

namespace brim {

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

class OverlayUISequenceConditionsGoldenPot final : public OverlayUISequenceAtConditionIapOfferBase {
 public:
  explicit OverlayUISequenceConditionsGoldenPot(Switches switches = {});

 protected:
  // The first of its products that can be bought now.
  ProductData* GetProductData() const override;
  void SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) override;
  bool AreShowOnNewSessionConditionsMet() const override;
};

class OverlayUISequenceConditionsLuckyLives final : public OverlayUISequenceAtConditionIapOfferBase {
 public:
  explicit OverlayUISequenceConditionsLuckyLives(Switches switches = {});

 protected:
  ProductData* GetProductData() const override;
  void SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) override;
  bool AreShowOnNewSessionConditionsMet() const override;
};

}  // namespace brim
