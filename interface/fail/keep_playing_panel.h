// The offer to continue a lost level for coins: more moves, or cleared rows, and power-ups. It has no close button; the
// player pays or gives up, which costs a life.
#pragma once

#include <functional>

#include "core/levels/game_state.h"
#include "interface/fail/keep_playing_panel_layout.h"
#include "interface/fail/revive_offers.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/lives/shop_offer_tiles.h"

namespace brim {

class UILivesKeepPlayingPanel : public OverlayUIScreenBase {
 public:
  UILivesKeepPlayingPanel();

  void Init() override;
  void Show(Action on_completed = {}) override;
  void Hide(Action on_completed = {}, bool immediately = false) override;

  // Reads the remote offers anew. Call it at every loss, before the other two.
  void Setup(EFailReason fail_reason);
  bool CanRevive(EFailReason fail_reason) const { return NextOffer(fail_reason) != nullptr; }
  // Spends a life and shows the fail screen.
  static void GiveUp();

  // While it answers yes, the first press of "Give up" only warns.
  std::function<bool()> is_win_streak_at_stake;
  // Takes a player who is short of coins to the shop, and calls back when that has closed.
  std::function<void(Action on_closed)> open_shop;

 private:
  const ReviveParameter* NextOffer(EFailReason fail_reason) const;
  void RefreshUI();
  void ShowOffer() const;
  void UpdateButtonState() const;
  void OnKeepTryingButtonPressed();
  void OnGiveUpButtonPressedLevel();
  void OnIapShopClosedAfterLivesKeepPlaying();

  KeepPlayingLayout layout_;
  UIFailOffer& fail_offer_;
  EFailReason fail_reason_ = EFailReason::Unknown;
  ReviveParameterList revive_parameter_list_grid_full_;
  ReviveParameterList revive_parameter_list_out_of_moves_;
  ReviveParameter revive_parameter_;
  bool win_streak_warning_shown_ = false;
  Subscription currency_updated_;
};

}  // namespace brim
