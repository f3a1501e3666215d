/*
 * Keeps the badge and the "FREE" marker in step with the slots of the daily rewards pop-up. Init
 * looks up the panel, subscribes to its signal and takes a first count; later counts come when the
 * panel opens or a claim is made. A press asks the overlay manager for the panel, whose signal
 * then brings the new count back here.
 */
#include "shop/daily/daily_rewards_menu_button.h"

#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "shop/daily/daily_rewards_panel.h"

namespace brim {

DailyRewards_MenuButton::DailyRewards_MenuButton()
    : parts_(kit::AddSideButton(node(), "Open", "icons/gift", Tone::Frame)),
      notification_icon_(kit::AddBadge(parts_.button.face(), "")) {
  parts_.label.SetText("FREE");
  parts_.button.clicked.Add([] { OnOpenButtonPressed(); });
}

void DailyRewards_MenuButton::Init() {
  panel_ = OverlayUIManager::Instance()->GetOverlayUIOrNull<DailyRewards_Panel>();
  // With no panel there is no subscription either, and the count is left as it was.
  if (!panel_) return;
  panel_updated_ =
      panel_->onDailyRewardsPanelOpenedOrUpdated.Subscribe([this] { OnDailyRewardsPanelOpenedOrUpdated(); });
  SetNotificationIcon(panel_->NumberOfRewardsAvailable());
}

void DailyRewards_MenuButton::RefreshActiveState() {
  // The threshold is compared with the stored level plus one: with a threshold of 5, the button
  // appears from a stored level of 4.
  const int level_number = PlayerService::Instance()->GetLevel() + 1;
  node().SetActive(level_number >= ABTestManager::Instance()->DailyRewardsLevelAppearance());
}

void DailyRewards_MenuButton::SetNotificationIcon(int number_of_available_rewards) {
  const bool any = number_of_available_rewards > 0;
  notification_icon_.node.SetActive(any);
  parts_.pill.SetActive(any);
  notification_icon_.label.SetText(std::to_string(number_of_available_rewards));
}

std::string DailyRewards_MenuButton::ShownCount() const {
  return notification_icon_.node.active_self() && parts_.pill.active_self() ? notification_icon_.label.text()
                                                                            : std::string();
}

void DailyRewards_MenuButton::OnDailyRewardsPanelOpenedOrUpdated() {
  if (panel_) SetNotificationIcon(panel_->NumberOfRewardsAvailable());
}

void DailyRewards_MenuButton::OnOpenButtonPressed() {
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<DailyRewards_Panel>(true, false);
}

}  // namespace brim
