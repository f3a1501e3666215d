// Makes a button show a rewarded advert for one placement, and tells its owner of the reward or that there was no
// advert to show.
//
//   auto& watch = node.Add<RVButton>(RVButton::Parts{.button = &button, .ad_icon = &icon, .spinner = &ring});
//   watch.Initialize("rv_lives_refill", [this] { GiveLife(); });
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace brim {

class Button;

class RVButton : public Component {
 public:
  // Any of them may be missing.
  struct Parts {
    // Its click is bound to OnClick_WatchRV, after the listeners it already has.
    Button* button = nullptr;
    Node* ad_icon = nullptr;
    // Shown in place of the advert icon while the next press is free.
    Node* free_icon = nullptr;
    // Shown, turning, while there is no advert to be had.
    Node* spinner = nullptr;
  };

  explicit RVButton(Parts parts);

  // Replaces both callbacks. `placement_unique_id` tells apart buttons that share a placement.
  void Initialize(std::string_view placement_analytics_name, Action reward_method, Action fail_method = {},
                  std::string_view placement_unique_id = {});

  void OnClick_WatchRV();
  // Makes the next press reward at once, without an advert; or takes that back.
  void SkipNextAd();
  void DontSkipNextAd() { SetFree(false); }
  void GetReward();

  Button* button() const { return parts_.button; }
  const std::string& placement_analytics_name() const { return placement_analytics_name_; }
  const std::string& placement_unique_name() const { return placement_unique_name_; }
  bool skip_next_ad() const { return skip_next_ad_; }
  bool IsSpinning() const { return spinning_; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnRewarded();
  void SetFree(bool free);
  void SetSpin(bool spin);

  Parts parts_;
  std::string placement_analytics_name_;
  std::string placement_unique_name_;
  Action on_reward_granted_;
  Action on_ad_not_displayed_;
  bool skip_next_ad_ = false;
  bool spinning_ = false;
};

}  // namespace brim
