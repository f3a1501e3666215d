// The adverts of the publisher's services kit. The game shows them through AdsManager.
#pragma once

#include <string_view>

#include "platform/base/signal.h"

namespace brim {

class Adverts {
 public:
  static Adverts& Instance();
  virtual ~Adverts() = default;

  virtual bool IsRewardedAvailable() const = 0;
  virtual bool IsInterstitialAvailable() const = 0;
  // Answers on later frames: started, rewarded if it was watched to its end, and closed; or only failed-to-show. An
  // empty `placement_id` is the default placement.
  virtual void ShowRewarded(std::string_view placement_name, std::string_view placement_id) = 0;
  virtual void ShowInterstitial(std::string_view placement_name, std::string_view placement_id) = 0;

  Signal<> rewarded_started;
  Signal<> rewarded;
  Signal<> rewarded_closed;
  Signal<> rewarded_failed_to_show;
  Signal<bool> rewarded_availability_changed;
  Signal<> interstitial_shown;
};

}  // namespace brim
