// What the offers share as entries of the menu's greeting: each may pop up by itself the first time, and then once in
// each later session. That is remembered for each product.
#pragma once

#include <string>
#include <typeinfo>

#include "interface/framework/home/overlay_ui_sequence_at_condition.h"

namespace brim {

class OverlayUIScreenBase;
class ProductData;

class OverlayUISequenceAtConditionIapOfferBase : public OverlayUISequenceAtConditionBase {
 public:
  struct Switches {
    // Without it the offer never pops up, since repeats follow a first showing only.
    bool is_shown_automatically_on_first_time = true;
    bool is_shown_automatically_on_every_new_session = true;
  };

  bool AreConditionsToShowUIMet() const override;
  // Stores nothing when the screen is not on the overlay manager's list.
  void TriggerUIToAddOnQueue() final;

 protected:
  // `screen_prefab` is the exact class of the offer's screen.
  OverlayUISequenceAtConditionIapOfferBase(const std::type_info& screen_prefab, Switches switches)
      : screen_prefab_(screen_prefab), switches_(switches) {}

  // None while there is nothing to offer.
  virtual ProductData* GetProductData() const = 0;
  virtual void SetupUIToShowOrAddOnQueue(OverlayUIScreenBase& screen) = 0;
  virtual bool AreShowOnNewSessionConditionsMet() const;

 private:
  std::string ID() const;
  bool AreShowAutomaticallyOnFirstTimeConditionsMet() const;
  bool HasBeenShownForTheFirstTime() const;
  int GetShownAtSessionCount() const;

  const std::type_info& screen_prefab_;
  Switches switches_;
};

}  // namespace brim
