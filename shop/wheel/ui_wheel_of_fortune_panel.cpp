/*
 * Runs the free-spin screen around the wheel. Show fills the wheel and locks the way out while a
 * spin is due, and the opening turn follows once the screen is fully up. A click uses up the won
 * games and starts the spin, whose signal locks the controls until it ends. When the reward screen
 * closes, this one hides and the screen of the bought wheel takes its place.
 */
#include "shop/wheel/ui_wheel_of_fortune_panel.h"

#include <fmt/format.h>

#include "core/remote/ab_test_manager.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "shop/wheel/ui_wheel_of_fortune.h"
#include "shop/wheel/ui_wheel_of_fortune_panel_iap.h"
#include "shop/wheel/wheel_of_fortune_manager.h"

namespace brim {

// Stays drawn, and so turning, while the reward screen stands over it.
UIWheelOfFortunePanel::UIWheelOfFortunePanel()
    : OverlayUIScreenBase({.dim = OverlayOptions::kDeepDim, .stays_visible = true}),
      layout_(BuildWheelPanelLayout(*this)),
      wheel_(layout_.wheel.root.Add<UIWheelOfFortune>(layout_.wheel)) {
  layout_.spin_button.clicked.Add([this] { OnClick_FreeSpin(); });
}

void UIWheelOfFortunePanel::Initialize() {
  // The pieces are laid out on the first call only, so reopening the screen keeps the same wheel.
  if (std::exchange(is_initialized_, true)) return;
  const ABTestManager& remote = *ABTestManager::Instance();
  wheel_.SetBonuses(WheelOfFortuneManager::Instance()->GetBonusData(
      remote.SpinningWheelRewards(), remote.ShippedParameters().spinning_wheel_rewards, "spinning_wheel_rewards"));
}

// A due spin locks the screen only when the wheel can turn: a wheel without pieces must not trap the player.
void UIWheelOfFortunePanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  // Must come before the check below, since a wheel without pieces answers that it cannot spin.
  Initialize();
  const bool due = WheelOfFortuneManager::FreeSpinAvailable() && wheel_.CanSpin();
  SetCloseControlsEnabled(!due);
  wheel_spinning_ = wheel_.Spinning.Subscribe([this](bool is_spinning) { WheelOnSpinning(is_spinning); });
  Refresh();
  VisibilityChanged(true);
}

void UIWheelOfFortunePanel::OnShowCompleted() {
  OverlayUIScreenBase::OnShowCompleted();
  wheel_.AnimateAfterOpen();
}

void UIWheelOfFortunePanel::Refresh() {
  const bool due = WheelOfFortuneManager::FreeSpinAvailable();
  const bool spinning = wheel_.IsSpinning();
  const bool clickable = due && !spinning && wheel_.CanSpin();
  layout_.spin_button.SetInteractable(clickable);
  layout_.spin_button.SetTone(clickable ? Tone::Neutral : Tone::Muted);
  layout_.spin_to_win_text.SetActive(due);
  // Also hidden during a spin, when the count may already be back at 0 and the bar would show an
  // empty start.
  layout_.progress_bar_object.SetActive(!due && !spinning);
  const int won = WheelOfFortuneManager::GamesWonCount();
  const int target = WheelOfFortuneManager::CurrentTarget();
  layout_.progress_bar_text.SetText(fmt::format("{0}/{1}", won, target));
  layout_.progress_bar.SetValue(target > 0 ? static_cast<float>(won) / static_cast<float>(target) : 1);
}

void UIWheelOfFortunePanel::OnClick_FreeSpin() {
  // Checked before the counters change, so that the won games are not used up on a wheel that
  // cannot turn.
  if (!WheelOfFortuneManager::FreeSpinAvailable() || !wheel_.CanSpin()) return;
  WheelOfFortuneManager::SetFreeSpinCount(WheelOfFortuneManager::FreeSpinCount() + 1);
  // Reset before the spin, because listeners to Spinning redraw their progress from this count as
  // the wheel starts.
  WheelOfFortuneManager::SetGamesWonCount(0);
  SpinWheel();
  Refresh();
}

// Starts a spin without touching the free-spin counters, so progress toward the next free one
// stays as it is.
void UIWheelOfFortunePanel::OnSpinRewarded() {
  SpinWheel();
  Refresh();
}

bool UIWheelOfFortunePanel::SpinWheel() {
  auto* screen = OverlayUIManager::Instance()->GetOverlayUIOrNull<ShopRewardScreenView>();
  if (screen) reward_screen_closed_ = screen->OnHideCompletedEvent.Subscribe([this] { OnRewardScreenClosed(); });
  if (wheel_.Spin()) return true;
  // No reward will follow, and a subscription left behind would hide this screen when the reward
  // screen next closed for some other reason.
  reward_screen_closed_ = {};
  return false;
}

void UIWheelOfFortunePanel::WheelOnSpinning(bool is_spinning) {
  SetCloseControlsEnabled(!is_spinning);
  layout_.spin_button.node().SetActive(!is_spinning);
  Refresh();
  // Passed on last, when this screen's own controls already match the new state.
  Spinning(is_spinning);
}

void UIWheelOfFortunePanel::SetCloseControlsEnabled(bool enabled) {
  OptionalCloseUI().SetAllEnabled(enabled);
  layout_.close_button.node().SetActive(enabled);
}

// The manager brings this screen forward again as the reward screen goes; it hides once it is in front.
void UIWheelOfFortunePanel::OnRewardScreenClosed() {
  reward_screen_closed_ = {};
  // The panel goes in as a parameter because the coroutine's frame keeps its parameters, while a
  // capture would be lost with the temporary lambda at the first wait.
  StartRoutine([](UIWheelOfFortunePanel& panel) -> Routine {
    co_await NextFrame();
    panel.Hide([&panel] { panel.OnHidden(); }, /*immediately=*/true);
  }(*this));
}

void UIWheelOfFortunePanel::OnHidden() {
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIWheelOfFortunePanelIAP>(true, false);
}

void UIWheelOfFortunePanel::Hide(Action on_completed, bool immediately) {
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
  // The wheel is listened to only between Show and Hide; the next Show subscribes again.
  wheel_spinning_ = {};
  VisibilityChanged(false);
}

}  // namespace brim
