/*
 * Shows on the home page how many won games count toward the next free spin, and opens the wheel's
 * screen on a tap. Initialize reads the remote settings once, finds the two wheel screens and
 * subscribes to them; from then on their signals lead back to Refresh, which redraws everything
 * from the manager's counters. The button keeps no progress of its own.
 */
#include "shop/wheel/ui_wheel_of_fortune_open_button.h"

#include <fmt/format.h>

#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "shop/wheel/ui_wheel_of_fortune_panel.h"
#include "shop/wheel/ui_wheel_of_fortune_panel_iap.h"
#include "shop/wheel/wheel_of_fortune_manager.h"

namespace brim {
namespace {

// Both tweens are started together, so the second delay must outlast the whole entrance: the
// bubble is at full size from 1 second to 3.5 seconds and gone at 4.
constexpr float kBubbleInSeconds = 0.5f;
constexpr float kBubbleInDelay = 0.5f;
constexpr float kBubbleOutSeconds = 0.5f;
constexpr float kBubbleOutDelay = 3.5f;
// Beside the button, narrow enough to end clear of the level path's badges in the middle of the page, also while its
// entrance overshoots.
constexpr float kBubbleWidth = 128;
constexpr kit::Spot kBubbleSpot{kit::kSideButtonSize.x / 2 - 8, 20};

Image& AddFill(Node& pill) {
  Image& fill = kit::AddLayer(pill, "Fill", Insets::All(6)).Add<Image>(theme::kGold);
  fill.SetRadius(Image::kRound).SetFill(Fill::FromLeft, 0);
  // Added last, but moved ahead of the pill's other children, so that it does not cover them.
  fill.node().SetSiblingIndex(0);
  return fill;
}

}  // namespace

// Members are built in the order the header declares them: the bar needs the pill in parts_ and
// the text needs the bubble, so those declarations cannot change places.
UIWheelOfFortuneOpenButton::UIWheelOfFortuneOpenButton()
    : parts_(kit::AddSideButton(node(), "Open", "icons/wheel", Tone::Frame)),
      progress_bar_(AddFill(parts_.pill)),
      speech_bubble_object_(kit::AddBubble(node(), kBubbleSpot, kit::BubbleTail::Left)),
      speech_bubble_text_(kit::AddParagraph(speech_bubble_object_, "", theme::kBody.Sized(28), kBubbleWidth)) {
  speech_bubble_object_.SetActive(false);
  parts_.button.clicked.Add([this] { OnClick_OpenWheelOfFortune(); });
}

void UIWheelOfFortuneOpenButton::Initialize() {
  const ABTestManager& remote = *ABTestManager::Instance();
  spin_enabled_ = remote.SpinningWheelEnabled();
  start_at_level_ = remote.SpinningWheelLevelAppearance();
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  panel_ = overlays.GetOverlayUIOrNull<UIWheelOfFortunePanel>();
  panel_iap_ = overlays.GetOverlayUIOrNull<UIWheelOfFortunePanelIAP>();
  // Either screen may be absent; without the free-spin screen a tap does nothing.
  if (panel_) panel_spinning_ = panel_->Spinning.Subscribe([this](bool is_spinning) { PanelOnSpinning(is_spinning); });
  if (panel_iap_) panel_iap_hidden_ = panel_iap_->OnHideCompletedEvent.Subscribe([this] { OnPanelClosed(); });
  Refresh(true);
}

void UIWheelOfFortuneOpenButton::Refresh(bool with_speech_bubble) {
  // The button appears one level ahead of the setting: with a start at 10, it shows from level 9.
  if (!spin_enabled_ || PlayerService::Instance()->GetLevel() < start_at_level_ - 1) {
    node().SetActive(false);
    return;
  }
  if (!node().active_self()) node().SetActive(true);

  const int won = WheelOfFortuneManager::GamesWonCount();
  const int target = WheelOfFortuneManager::CurrentTarget();
  // Tweens left from an earlier refresh would go on scaling the bubble, and an old exit could
  // shrink one that has just come in.
  tween::KillAllOf(speech_bubble_object_);
  if (with_speech_bubble && won == 0) {
    speech_bubble_text_.SetText(fmt::format("Complete {0} levels to spin the wheel!", target - won));
    speech_bubble_object_.SetActive(true).SetScale(0);
    tween::Scale(speech_bubble_object_, 1, kBubbleInSeconds).SetEase(Ease::OutBack).SetDelay(kBubbleInDelay);
    tween::Scale(speech_bubble_object_, 0, kBubbleOutSeconds).SetEase(Ease::InBack).SetDelay(kBubbleOutDelay);
  } else {
    speech_bubble_object_.SetActive(false);
  }
  parts_.label.SetText(fmt::format("{0}/{1}", won, target));
  // Two wins of five fill 0.4 of the bar; a target of 0 fills it rather than dividing by zero.
  progress_bar_.SetFillAmount(target > 0 ? static_cast<float>(won) / static_cast<float>(target) : 1);
}

void UIWheelOfFortuneOpenButton::PanelOnSpinning(bool is_spinning) {
  // Only the start matters: a free spin has just set the won games back to 0, and the button must
  // show that.
  if (is_spinning) Refresh(false);
}

void UIWheelOfFortuneOpenButton::OnClick_OpenWheelOfFortune() {
  if (panel_) OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(panel_, true, false);
}

}  // namespace brim
