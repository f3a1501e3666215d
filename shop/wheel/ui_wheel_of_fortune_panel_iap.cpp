#include "shop/wheel/ui_wheel_of_fortune_panel_iap.h"

#include "core/remote/ab_test_manager.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "shop/catalogue/product_data.h"
#include "shop/purchase/shop_manager.h"
#include "shop/rewards/shop_reward_screen_view.h"
#include "shop/screens/iap_result_popup.h"
#include "shop/screens/shop_product_view.h"
#include "shop/wheel/ui_wheel_of_fortune.h"
#include "shop/wheel/wheel_of_fortune_manager.h"

namespace brim {

UIWheelOfFortunePanelIAP::UIWheelOfFortunePanelIAP()
    : OverlayUIScreenBase({.dim = OverlayOptions::kDeepDim, .stays_visible = true}),
      layout_(BuildWheelPanelIAPLayout(*this)),
      wheel_(layout_.wheel.root.Add<UIWheelOfFortune>(layout_.wheel)) {}

// Bound before the first showing: a spin that the store charged before a kill is given at the next start, and turns.
void UIWheelOfFortunePanelIAP::Init() {
  OverlayUIScreenBase::Init();
  if (const VornPurchaseShopManager* shop = VornPurchaseShopManager::Instance()) {
    super_spin_product_ = shop->Config().super_spin_product;
  }
  if (super_spin_product_) {
    purchased_ = super_spin_product_->OnPurchaseSuccess.Subscribe([this](ProductData& data) { OnIAPPurchased(data); });
  }
}

void UIWheelOfFortunePanelIAP::Initialize() {
  if (std::exchange(is_initialized_, true)) return;
  const ABTestManager& remote = *ABTestManager::Instance();
  wheel_.SetBonuses(WheelOfFortuneManager::Instance()->GetBonusData(
      remote.SpinningWheelRewardsUpgraded(), remote.ShippedParameters().spinning_wheel_rewards_upgraded,
      "spinning_wheel_rewards_upgraded"));
  layout_.shop_product_view.Init(super_spin_product_, nullptr);
}

void UIWheelOfFortunePanelIAP::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  Initialize();
  wheel_spinning_ = wheel_.Spinning.Subscribe([this](bool is_spinning) { WheelOnSpinning(is_spinning); });
  Refresh();
  VisibilityChanged(true);
  // A wheel that cannot turn sells nothing.
  layout_.buttons_root.SetActive(super_spin_product_ && wheel_.CanSpin() && !spin_owed_);
}

void UIWheelOfFortunePanelIAP::OnShowCompleted() {
  OverlayUIScreenBase::OnShowCompleted();
  if (std::exchange(spin_when_shown_, false)) return StartPaidSpin();
  wheel_.AnimateAfterOpen();
}

bool UIWheelOfFortunePanelIAP::CanSell() const {
  return super_spin_product_ && super_spin_product_->CanBeBought() && wheel_.CanSpin() && !spin_owed_;
}

void UIWheelOfFortunePanelIAP::Refresh() { layout_.spin_button.SetInteractable(!wheel_.IsSpinning() && CanSell()); }

// The shop shows the purchase's result next; the spin waits for it to close.
void UIWheelOfFortunePanelIAP::OnIAPPurchased(ProductData& /*data*/) {
  Initialize();
  spin_owed_ = true;
  // The spin's prize is owed from the payment on, in the frame that stores the purchase: a game that stops before the
  // wheel turns pays it at the next start.
  wheel_.DecidePrize();
  layout_.buttons_root.SetActive(false);
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  auto* popup = overlays.GetOverlayUIOrNull<IAPResultPopup>();
  if (popup) result_popup_closed_ = popup->OnHideCompletedEvent.Subscribe([this] { OnIAPResultPopupClosed(); });
  // Without a result to show, nothing would ever close.
  StartRoutine([](UIWheelOfFortunePanelIAP& panel, IAPResultPopup* result) -> Routine {
    co_await NextFrame();
    if (!result || !OverlayUIManager::Instance()->IsOverlayUIOnQueueOrVisible(result)) panel.OnIAPResultPopupClosed();
  }(*this, popup));
}

void UIWheelOfFortunePanelIAP::OnIAPResultPopupClosed() {
  result_popup_closed_ = {};
  if (!spin_owed_) return;
  if (!root().active_self()) {
    spin_when_shown_ = true;
    OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(this, true, false);
    return;
  }
  StartPaidSpin();
}

void UIWheelOfFortunePanelIAP::StartPaidSpin() {
  auto* screen = OverlayUIManager::Instance()->GetOverlayUIOrNull<ShopRewardScreenView>();
  if (screen) reward_screen_closed_ = screen->OnHideCompletedEvent.Subscribe([this] { OnRewardScreenClosed(); });
  spin_owed_ = false;
  if (!wheel_.Spin()) wheel_.GrantUnspunSpin();
  Refresh();
}

void UIWheelOfFortunePanelIAP::OnRewardScreenClosed() {
  reward_screen_closed_ = {};
  StartRoutine([](UIWheelOfFortunePanelIAP& panel) -> Routine {
    co_await NextFrame();
    panel.Hide();
  }(*this));
}

void UIWheelOfFortunePanelIAP::WheelOnSpinning(bool is_spinning) {
  OptionalCloseUI().SetAllEnabled(!is_spinning);
  layout_.close_button.node().SetActive(!is_spinning);
  Refresh();
  Spinning(is_spinning);
}

// Kept objects hear first, so the spin is granted before the player's record is saved.
void UIWheelOfFortunePanelIAP::OnQuit() {
  if (std::exchange(spin_owed_, false)) wheel_.GrantUnspunSpin();
}

void UIWheelOfFortunePanelIAP::Hide(Action on_completed, bool immediately) {
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
  wheel_spinning_ = {};
  VisibilityChanged(false);
}

}  // namespace brim
