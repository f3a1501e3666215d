/*
 * Turns a press into a free reward or a request for a rewarded advert. The request leaves this
 * button's unique name with AdsManager; the reward comes back later through a signal that every
 * started button hears, and the name decides which of them pays out. The spinner follows both the
 * result of a request and the kit's availability signal. Call Initialize before the first press,
 * since the names are empty until then.
 */
#include "core/adverts/rv_button.h"

#include "core/adverts/ads_manager.h"
#include "platform/services/adverts.h"
#include "platform/ui/button.h"

namespace brim {
namespace {

// A full turn takes 1.2 seconds; the sign sets the direction.
constexpr double kSpinDegreesPerSecond = -300;

void Show(Node* part, bool shown) {
  if (part) part->SetActive(shown);
}

// Through a copy, since an owner may initialise the button again from inside its callback.
void Call(Action callback) { Invoke(callback); }

}  // namespace

RVButton::RVButton(Parts parts) : parts_(parts) {
  if (parts_.button) Keep(parts_.button->clicked.Subscribe([this] { OnClick_WatchRV(); }));
  SetFree(false);
  SetSpin(false);
}

void RVButton::Initialize(std::string_view placement_analytics_name, Action reward_method, Action fail_method,
                          std::string_view placement_unique_id) {
  placement_analytics_name_ = placement_analytics_name;
  placement_unique_name_ = placement_analytics_name_;
  // Joined without a separator: "rv_lives" and "_2" give "rv_lives_2". Buttons whose joined names
  // are equal all react to the same reward.
  placement_unique_name_ += placement_unique_id;
  on_reward_granted_ = std::move(reward_method);
  on_ad_not_displayed_ = std::move(fail_method);
}

void RVButton::OnStart() {
  // Asked first, so that the facade exists and restarts the game clock before this button hears of a reward.
  if (!AdsManager::Instance()->CanDisplayRewarded()) SetSpin(true);
  Keep(Adverts::Instance().rewarded.Subscribe([this] { OnRewarded(); }));
  Keep(Adverts::Instance().rewarded_availability_changed.Subscribe([this](bool available) { SetSpin(!available); }));
}

void RVButton::OnUpdate() {
  if (!spinning_ || !parts_.spinner) return;
  // The angle comes from real time and is not summed up frame by frame, so the game clock's speed
  // does not matter. At 2 seconds it is -600 degrees, which fmod brings to -240.
  const double degrees = Clock::Instance().now(TimeBase::Real) * kSpinDegreesPerSecond;
  parts_.spinner->SetAngle(static_cast<float>(std::fmod(degrees, 360)));
}

void RVButton::OnClick_WatchRV() {
  if (skip_next_ad_) {
    // The free press is used up before the callback runs, so a callback that calls SkipNextAd
    // grants a new one that is not cleared afterwards.
    SetFree(false);
    return GetReward();
  }
  const bool shown = AdsManager::Instance()->TryShowRewardVideo(placement_analytics_name_, placement_unique_name_);
  SetSpin(!shown);
  if (!shown) Call(on_ad_not_displayed_);
}

void RVButton::OnRewarded() {
  if (AdsManager::Instance()->current_placement_unique_name() == placement_unique_name_) GetReward();
}

void RVButton::GetReward() { Call(on_reward_granted_); }

void RVButton::SkipNextAd() {
  SetFree(true);
  // A free press needs no advert, so the spinner goes, though a later availability signal can
  // bring it back.
  SetSpin(false);
}

void RVButton::SetFree(bool free) {
  skip_next_ad_ = free;
  Show(parts_.ad_icon, !free);
  Show(parts_.free_icon, free);
}

void RVButton::SetSpin(bool spin) {
  spinning_ = spin;
  Show(parts_.spinner, spin);
}

}  // namespace brim
