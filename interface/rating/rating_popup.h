// Asks for a rating on chosen levels, until the player has given one or declined for good. A high rating goes on to the
// app store's review; any rating ends in thanks.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "interface/framework/home/overlay_ui_sequence_at_condition.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/rating/rating_popup_layout.h"

namespace brim {

class INativePopup;

// The level `first`, then one after each of the `gaps`, and every level that lies a multiple of the last gap away from
// the last of these. Levels count from 1.
bool IsRatingLevel(int level, int first, std::span<const int> gaps);

class RatingPopup final : public OverlayUIScreenBase {
 public:
  static constexpr int kMinRatingToPublish = 4;

  static RatingPopup* Instance();

  // --- What earlier runs have stored

  static bool Rated();
  static int RatedValue();
  static bool OptedOut();
  static std::string LastRatedAppVersion();
  // In seconds.
  static float PreviousTotalPlayTime();

  RatingPopup();

  bool CanShowPopup();
  bool CanShowBasedOnLevelCondition();

  void Show(Action on_completed = {}) override;
  void Later();
  void Never();
  void Rate(int rating);

  Signal<int> onInGameRated;
  Signal<> onNativeFlowCompleted;

 private:
  void OnCreate() override;
  void OnQuit() override;

  // Read once a run.
  const std::vector<int>& RatingPopupRecurringAppearance();
  void OnNativeFlowEnded();

  RatingPopupLayout parts_;
  INativePopup& native_popup_;
  std::optional<std::vector<int>> recurring_appearance_;
};

class OverlayUISequenceConditionsRatePopup final : public OverlayUISequenceAtConditionBase {
 public:
  bool AreConditionsToShowUIMet() const override;
  void TriggerUIToAddOnQueue() override;
};

}  // namespace brim
