/*
 * Links the kit's advert signals to the game clock and records when each kind of advert was last
 * asked for or seen. A request passes an availability check, leaves its time and, for rewarded
 * ones, its placement name, and only then reaches the kit. The signals bound at creation stop the
 * clock while a rewarded advert runs.
 */
#include "core/adverts/ads_manager.h"

#include "platform/services/adverts.h"
#include "platform/time/clock.h"

namespace brim {
namespace {

double RealTime() { return Clock::Instance().now(TimeBase::Real); }
void StopGameClock() { Clock::Instance().SetSpeed(0); }
void RestartGameClock() { Clock::Instance().SetSpeed(1); }

}  // namespace

void AdsManager::OnInstanceCreated() {
  Adverts& adverts = Adverts::Instance();
  Keep(adverts.rewarded_started.Subscribe(StopGameClock));
  Keep(adverts.rewarded_closed.Subscribe(RestartGameClock));
  Keep(adverts.rewarded_failed_to_show.Subscribe(RestartGameClock));
  Keep(adverts.rewarded.Subscribe([this] {
    last_rewarded_time_ = RealTime();
    RestartGameClock();
  }));
  Keep(adverts.interstitial_shown.Subscribe([this] { last_interstitial_time_ = RealTime(); }));
}

bool AdsManager::CanDisplayRewarded() const { return Adverts::Instance().IsRewardedAvailable(); }

bool AdsManager::CanDisplayInterstitial() const {
  // The comparison is strict: after an interstitial at 300 seconds, 420 is refused and 421 may
  // pass. Before the first one the stored time is hugely negative, so there is no wait.
  return RealTime() - last_interstitial_time_ > kMinTimeBetweenInterstitials &&
         Adverts::Instance().IsInterstitialAvailable();
}

bool AdsManager::TryShowRewardVideo(std::string_view placement_analytics_name, std::string_view placement_unique_name,
                                    std::string_view placement_id) {
  if (!CanDisplayRewarded()) return false;
  // Stored before the kit is asked, because RVButton compares it with its own name when the reward
  // arrives. A refused request leaves the earlier name in place.
  current_placement_unique_name_ = placement_unique_name;
  last_rewarded_time_ = RealTime();
  Adverts::Instance().ShowRewarded(placement_analytics_name, placement_id);
  return true;
}

bool AdsManager::TryShowInterstitial(std::string_view placement_name, std::string_view placement_id) {
  if (!CanDisplayInterstitial()) return false;
  // Written here and again when the kit reports the advert shown, so the wait counts from the
  // later moment.
  last_interstitial_time_ = RealTime();
  Adverts::Instance().ShowInterstitial(placement_name, placement_id);
  return true;
}

}  // namespace brim
