/*
 * Decides whether a rating request is due, takes the player's answer and stores it for later runs.
 * The sequence condition asks CanShowPopup and enqueues the recorded instance, so OnCreate must
 * have run before it is checked. The view's OnRate signal leads to Rate, which ends in
 * OnNativeFlowEnded, either directly or by way of the native popup.
 */
#include "interface/rating/rating_popup.h"

#include <algorithm>
#include <cstdint>

#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/rating/native_popup.h"
#include "interface/rating/rating_popup_view.h"
#include "platform/base/log.h"
#include "platform/services/device.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/button.h"

namespace brim {
namespace {

constexpr std::string_view kPlayTimeKey = "VORN_RP_CumulatedPlayTime";
constexpr std::string_view kRatedKey = "VORN_RP_Rated";
constexpr std::string_view kRatedValueKey = "VORN_RP_RatedValue";
constexpr std::string_view kOptedOutKey = "VORN_RP_OptedOut";
constexpr std::string_view kVersionKey = "VORN_RP_LastRatedAppVersion";
constexpr int kMaxRating = 5;

StoredSettings& Stored() { return StoredSettings::Instance(); }

}  // namespace

// With first 10 and gaps {5, 20} the loop tests 10 and 15 and leaves the mark on 35; the remainder
// by 20 then accepts 35, 55, 75. With no gaps, or a last gap of 0, the level must equal the mark,
// which also avoids a division by zero.
bool IsRatingLevel(int level, int first, std::span<const int> gaps) {
  std::int64_t mark = first;
  for (const int gap : gaps) {
    if (level == mark) return true;
    mark += gap;
  }
  const int period = gaps.empty() ? 0 : gaps.back();
  return period == 0 ? level == mark : (level - mark) % period == 0;
}

RatingPopup* RatingPopup::Instance() { return detail::Recorded<RatingPopup>::Get(); }

bool RatingPopup::Rated() { return Stored().GetInt(kRatedKey) == 1; }
int RatingPopup::RatedValue() { return Stored().GetInt(kRatedValueKey); }
bool RatingPopup::OptedOut() { return Stored().GetInt(kOptedOutKey) == 1; }
std::string RatingPopup::LastRatedAppVersion() { return Stored().GetString(kVersionKey); }
float RatingPopup::PreviousTotalPlayTime() { return Stored().GetFloat(kPlayTimeKey); }

RatingPopup::RatingPopup() : parts_(BuildRatingPopupLayout(*this)), native_popup_(node().Add<AndroidNativePopup>()) {
  parts_.view.OnRate.Add([this](int rating) { Rate(rating); });
  parts_.later.clicked.Add([this] { Later(); });
  parts_.never.clicked.Add([this] { Never(); });
}

void RatingPopup::OnCreate() {
  if (Instance()) {
    LogError("RatingPopup twice in the scene, deleting ...");
    return node().Destroy();
  }
  detail::Recorded<RatingPopup>::Get() = this;
  LogInfo("Last rated version: {}", LastRatedAppVersion());
}

// The clock's reading for this run is added to the stored total only here, so until then
// PreviousTotalPlayTime leaves the current run out.
void RatingPopup::OnQuit() {
  Stored().SetFloat(kPlayTimeKey, PreviousTotalPlayTime() + static_cast<float>(Clock::Instance().now(TimeBase::Real)));
  Stored().Flush();
}

bool RatingPopup::CanShowPopup() {
  return Device::Instance().IsInternetReachable() && !OptedOut() && !Rated() && CanShowBasedOnLevelCondition();
}

bool RatingPopup::CanShowBasedOnLevelCondition() {
  return IsRatingLevel(PlayerService::Instance()->GetLevel() + 1,
                       ABTestManager::Instance()->RatingPopupLevelAppearance(), RatingPopupRecurringAppearance());
}

const std::vector<int>& RatingPopup::RatingPopupRecurringAppearance() {
  // An optional tells "not read yet" from an empty list, so an empty list is not fetched again.
  if (!recurring_appearance_) recurring_appearance_ = ABTestManager::Instance()->RatingPopupRecurringAppearance();
  return *recurring_appearance_;
}

void RatingPopup::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  // OnNativeFlowEnded leaves the thanks open, so they are closed before the stars appear again.
  parts_.thanks_view.Close(false);
  parts_.view.Open(true);
}

// Stores nothing, so the request can come back on a later rating level.
void RatingPopup::Later() {
  parts_.view.Close(true);
  HideFromCloseButtonPressed();
}

void RatingPopup::Never() {
  Stored().SetInt(kOptedOutKey, 1);
  Later();
}

// The answer is stored before the store is asked, so CanShowPopup refuses from then on whatever
// the store replies. A 3 goes straight to the thanks, while 4 and 5 pass through the native popup
// first. Listeners get the rating as given; only the stored value is clamped.
void RatingPopup::Rate(int rating) {
  onInGameRated(rating);
  Stored().SetInt(kRatedKey, 1);
  Stored().SetInt(kRatedValueKey, std::clamp(rating, 0, kMaxRating));
  Stored().SetString(kVersionKey, Device::Instance().ApplicationVersion());
  if (rating < kMinRatingToPublish) return OnNativeFlowEnded();
  native_popup_.Show([this](bool) { OnNativeFlowEnded(); });
}

void RatingPopup::OnNativeFlowEnded() {
  onNativeFlowCompleted();
  parts_.view.Close(true);
  parts_.thanks_view.Open(true);
}

bool OverlayUISequenceConditionsRatePopup::AreConditionsToShowUIMet() const {
  return RatingPopup::Instance()->CanShowPopup();
}

void OverlayUISequenceConditionsRatePopup::TriggerUIToAddOnQueue() {
  OverlayUIManager::Instance()->TryEnqueueOverlayUI(RatingPopup::Instance());
}

}  // namespace brim
