/*
 * Asks for confirmation before a level is given up. Ask stores the reason, fills in the texts and
 * shows or queues the screen; the button then runs Quit or Retry by that reason. Both take the
 * life before they report the fail. A retry without a life leads to the refill screen, which
 * brings this one back when it is done.
 */
#include "interface/lives/quit_or_retry_panel.h"

#include "core/levels/level_service.h"
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "core/scenes/scene_coroutines.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/lives/refill_panel.h"
#include "interface/lives/win_streak_warning.h"

namespace brim {
namespace {

// A level that has ended has been reported already, and its own screen is on the way.
bool CanAbandonLevel() {
  const ILevelSession* level = ILevelSession::Current();
  return level && level->GetGameState() != EGameState::Win && level->GetGameState() != EGameState::Fail;
}

Node& AddWinStreakWarning(Node& body) {
  Node& well = kit::AddWell(body, {740, 128}).node().SetName("Warning");
  kit::AddIcon(well, "icons/flame", 96, {72, 0, anchor::kLeft}).node().Add<kit::Pulse>(0.1f);
  kit::AddFittedLabel(well, kWinStreakWarningText, theme::kBody, 580, {52, 0});
  return well;
}

}  // namespace

void UILivesQuitOrRetryConfirmationPanel::Ask(EFailReason reason) {
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  auto* panel = overlays.GetOverlayUIOrNull<UILivesQuitOrRetryConfirmationPanel>();
  panel->Setup(reason);
  overlays.TryShowOverlayUIOrAddOnQueue(panel);
}

UILivesQuitOrRetryConfirmationPanel::UILivesQuitOrRetryConfirmationPanel() {
  // The title, cost and button texts stay empty until RefreshUI words them for the reason.
  const kit::Popup popup = kit::AddPopup(*this, "");
  title_ = &popup.title;
  kit::AddShowcase(popup.body, "icons/heart_broken");
  cost_text_ = &kit::AddParagraph(popup.body, "");
  win_streak_warning_ = &AddWinStreakWarning(popup.body);
  kit::PlateButton& confirm = kit::AddButton(popup.body, "Confirm", "", Tone::Stop);
  quit_or_retry_text_ = &confirm.label();
  confirm.clicked.Add([this] { OnQuitOrRetryButtonPressed(); });
}

void UILivesQuitOrRetryConfirmationPanel::Setup(EFailReason reason) {
  confirmation_reason_ = reason;
  RefreshUI();
}

void UILivesQuitOrRetryConfirmationPanel::RefreshUI() const {
  // Every reason other than BackToMenu is worded, and later handled, as a retry.
  const bool quits = confirmation_reason_ == EFailReason::BackToMenu;
  title_->SetText(quits ? "Quit level?" : "Start over?");
  quit_or_retry_text_->SetText(quits ? "Quit" : "Retry");
  cost_text_->SetText(LivesService::Instance()->IsUnlimitedLivesActive() ? "You will lose your progress!"
                                                                         : "You will lose a life!");
  // Calling an empty std::function throws, so it is tested first; with none set the warning stays
  // hidden.
  win_streak_warning_->SetActive(is_win_streak_at_stake && is_win_streak_at_stake());
}

void UILivesQuitOrRetryConfirmationPanel::OnQuitOrRetryButtonPressed() {
  // The level can end while the question is open. The press then only closes the screen and costs
  // no life.
  if (!CanAbandonLevel()) return Hide();
  confirmation_reason_ == EFailReason::BackToMenu ? Quit() : Retry();
}

void UILivesQuitOrRetryConfirmationPanel::Quit() {
  // Runs in the same call as the CanAbandonLevel test, so it needs no second one, unlike Retry.
  LivesService::Instance()->DecreaseLivesOnLevelQuit();
  LevelService::Instance()->Fail(EFailReason::BackToMenu);
  MoveToMainMenu();
  Hide();
}

void UILivesQuitOrRetryConfirmationPanel::Retry() {
  // With no life to spend, nothing is taken or reported yet; the level stays as it is behind the
  // refill screen.
  if (!PlayerService::Instance()->HasEnoughLives(1)) return ShowRefillUIWithActions();
  Hide([] {
    // The board plays on while the screen hides.
    if (!CanAbandonLevel()) return;
    LivesService::Instance()->DecreaseLivesOnLevelRetry();
    // The fail is reported before the new try starts, so it counts against the attempt being given
    // up.
    LevelService::Instance()->Fail(EFailReason::RetryLevel);
    LevelService::Instance()->Retry();
  });
}

void UILivesQuitOrRetryConfirmationPanel::ShowRefillUIWithActions() {
  const Action come_back = [this] { OpenBackQuitOrConfirmationPanel(); };
  // Closing, the advert and the coins all lead back here. The flag stops the refill screen from
  // closing itself on full lives, a path that passes none of these actions on.
  UILivesRefillPanel::ShowWith({come_back, come_back, come_back, /*do_not_auto_close_on_maxed_out_lives=*/true});
}

void UILivesQuitOrRetryConfirmationPanel::OpenBackQuitOrConfirmationPanel() {
  // The refill may have changed what is at stake, so the texts are worked out again; the reason is
  // still the one from Setup.
  RefreshUI();
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(this);
}

}  // namespace brim
