// The home page's way to the daily rewards: a gift with a badge that counts the slots still open today and a "FREE"
// marker while there are any. It shows from a remotely set level on.
#pragma once

#include <string>

#include "interface/framework/kit/buttons.h"
#include "interface/framework/kit/indicators.h"

namespace brim {

class DailyRewards_Panel;

class DailyRewards_MenuButton : public Component {
 public:
  DailyRewards_MenuButton();

  // When the menu initialises, before RefreshActiveState.
  void Init();
  void RefreshActiveState();
  void SetNotificationIcon(int number_of_available_rewards);

  // What the badge reads, or empty while it is hidden.
  std::string ShownCount() const;

 private:
  void OnDailyRewardsPanelOpenedOrUpdated();
  static void OnOpenButtonPressed();

  kit::SideButton parts_;
  kit::Badge notification_icon_;
  Subscription panel_updated_;
  DailyRewards_Panel* panel_ = nullptr;
};

}  // namespace brim
