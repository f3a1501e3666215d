// The game's one way to an advert. It remembers which placement asked last and stops the game clock while a rewarded
// advert plays. Place it in the first scene, so that it hears of a reward before any button does.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "core/common/singleton.h"
#include "platform/base/color.h"

namespace brim {

class AdsManager : public Singleton<AdsManager> {
 public:
  static constexpr bool kBannersEnabled = false;
  static constexpr double kMinTimeBetweenInterstitials = 120;

  AdsManager() : Singleton(/*is_persistant=*/true) {}

  // Of the rewarded advert shown last.
  const std::string& current_placement_unique_name() const { return current_placement_unique_name_; }
  // In real time.
  double last_rewarded_time() const { return last_rewarded_time_; }

  bool CanDisplayRewarded() const;
  bool CanDisplayInterstitial() const;
  bool CanDisplayBanner() const { return kBannersEnabled; }

  // Each answers whether the kit was asked. An empty `placement_id` is the default placement.
  bool TryShowRewardVideo(std::string_view placement_analytics_name, std::string_view placement_unique_name,
                          std::string_view placement_id = {});
  bool TryShowInterstitial(std::string_view placement_name, std::string_view placement_id = {});
  bool TryLoadBanner(Color /*background_color*/) { return false; }

  void DEBUG_ShowRV() { TryShowRewardVideo("TEST", "TEST_1"); }
  void DEBUG_ShowIS() { TryShowInterstitial("TEST"); }

 private:
  static constexpr double kNever = std::numeric_limits<float>::lowest();

  void OnInstanceCreated() override;

  std::string current_placement_unique_name_;
  double last_interstitial_time_ = kNever;
  double last_rewarded_time_ = kNever;
};

}  // namespace brim
