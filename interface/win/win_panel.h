// The screen after a won level: it counts the reward into the player's coins and leads on to the next level or the
// menu. By the time it opens, the player's level is already the next one.
#pragma once

#include <optional>

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/win/win_panel_layout.h"

namespace brim {

class UIWinPanel : public OverlayUIScreenBase {
 public:
  UIWinPanel();

  void Init() override;
  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;

  // Counts the level's reward down while coins carry it to the counter. With an `override_reward`, which is what the
  // player chose on the multiplier, the screen then moves on by itself.
  void PlayCurrencyEffect(std::optional<int> override_reward = {});
  void NextLevel();

  UICurrencyPanel& CurrencyPanel() const { return layout_.currency_panel; }
  // What is left of the reward being counted.
  int TotalReward() const { return total_reward_; }

 private:
  void OnVisualStateUpdated(bool state) override;
  void Open();
  void ShowEolMultiplier();
  void SetTotalReward(int reward);
  void SendCoins(bool multiplier_taken);

  WinLayout layout_;
  int total_reward_ = 0;
  // The coins have been sent flying this time the screen is shown.
  bool has_sent_coins_ = false;
};

}  // namespace brim
