// Shows the lives and the countdown to the next one, and sells a full refill for coins or a life for an advert. It also
// answers the lives counters' plus buttons.
#pragma once

#include <string>

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/lives/refill_panel_layout.h"
#include "interface/lives/shop_offer_tiles.h"

namespace brim {

// The wait for the next life: "9:05". After a clock turned back it may be hours, "3:29:56", or days, "365d 4h".
std::string FormatRefillCountdown(double seconds);

class UILivesRefillPanel : public OverlayUIScreenBase {
 public:
  static constexpr std::string_view PLACEMENT_NAME = "rv_lives_refill";

  // What follows one showing, once the screen has hidden. Any action may be empty.
  struct Actions {
    Action close_button_pressed;
    Action rv_refill_reward_completed;
    Action coins_refill_reward_completed;
    bool do_not_auto_close_on_maxed_out_lives = false;
  };

  // SetupAction, then shows the screen.
  static void ShowWith(Actions actions);
  // In the menu, `count` hearts fly to the lives counter and the action runs when they land; in a level it runs at
  // once.
  static void AnimateHeart(int count, Vec3 start_pos, Action on_completed);

  UILivesRefillPanel();

  void Init() override;
  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;
  void HideFromCloseButtonPressed() override;
  void ClearFromQueue() override;

  void SetupAction(Actions actions) { actions_ = std::move(actions); }

 private:
  void OnHideCompleted() override;
  void StopListening();
  void RefreshUI() const;
  void UpdateRefillWithCoinsButtonState() const;
  void RefreshTimerUI();
  void TrySubscribeToLivesRefillUpdate();
  void OnTimerUpdated();
  void OnLivesAmountUpdated();
  void OnRefillWithCoinsButtonPressed();
  void OnRefillWithRVCompletedSuccessfully();

  RefillLayout layout_;
  UIOutOfLivesOffer& out_of_lives_offer_;
  Actions actions_;
  // In whole seconds of real time.
  int last_timer_ui_update_time_ = 0;
  Subscriptions events_;
  Subscription timer_ticks_;
};

}  // namespace brim
