// Asks before a level under way is abandoned, for the menu or for another try. Either costs a life and counts as a
// loss.
#pragma once

#include <functional>

#include "core/levels/game_state.h"
#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

class Text;

class UILivesQuitOrRetryConfirmationPanel : public OverlayUIScreenBase {
 public:
  // Sets the screen up and shows it. The reason is BackToMenu or RetryLevel.
  static void Ask(EFailReason reason);

  UILivesQuitOrRetryConfirmationPanel();

  void Setup(EFailReason reason);

  // While it answers yes, the screen adds a warning.
  std::function<bool()> is_win_streak_at_stake;

 private:
  void RefreshUI() const;
  void OnQuitOrRetryButtonPressed();
  void Quit();
  void Retry();
  void ShowRefillUIWithActions();
  void OpenBackQuitOrConfirmationPanel();

  Text* title_;
  Text* cost_text_;
  Text* quit_or_retry_text_;
  Node* win_streak_warning_;
  EFailReason confirmation_reason_ = EFailReason::RetryLevel;
};

}  // namespace brim
