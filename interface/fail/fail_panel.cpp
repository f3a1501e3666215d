/*
 * Shows the failed level and sends the player on: to a retry, to the refill panel when no life is
 * left, or to the main menu. The refill panel leads back here once a life has been gained, so the
 * player can go round this loop until they retry or leave.
 */
#include "interface/fail/fail_panel.h"

#include <fmt/format.h>

#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/scenes/scene_coroutines.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/lives/refill_panel.h"

namespace brim {
namespace {

bool HasLife() { return PlayerService::Instance()->HasEnoughLives(1); }

void OpenBackFailPanel() { OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UILivesFailPanel>(); }

void ShowRefillUIWithActions() {
  // Lives are counted when the panel is closed, not when it opened, so one gained meanwhile brings
  // the player back to this screen instead of the menu.
  UILivesRefillPanel::ShowWith({.close_button_pressed = [] { HasLife() ? OpenBackFailPanel() : MoveToMainMenu(); },
                                .rv_refill_reward_completed = OpenBackFailPanel,
                                .coins_refill_reward_completed = OpenBackFailPanel,
                                .do_not_auto_close_on_maxed_out_lives = true});
}

}  // namespace

UILivesFailPanel::UILivesFailPanel() {
  const kit::Popup popup = kit::AddPopup(*this, "", {.ribbon = Tone::Stop});
  level_number_text_ = &popup.title;
  Node& picture = kit::AddNode(popup.body, "Picture", Vec2(360));
  kit::AddGlow(picture, 520, theme::kStop.WithAlpha(0.45f));
  kit::AddIcon(picture, "icons/heart_broken", 330).node().Add<kit::Bob>();
  kit::AddLabel(popup.body, "Level failed", theme::kBody.Sized(72));
  kit::AddButton(popup.body, "TryAgain", "Try again").clicked.Add([this] { OnTryAgainButtonPressed(); });
}

void UILivesFailPanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  // Set at each showing, as the title is built empty. Levels are stored from 0: a stored 4 reads
  // "Level 5".
  level_number_text_->SetText(fmt::format("Level {0}", PlayerService::Instance()->GetLevel() + 1));
}

void UILivesFailPanel::HideFromCloseButtonPressed() { Hide(MoveToMainMenu); }

void UILivesFailPanel::OnTryAgainButtonPressed() {
  // The choice is made in the callback of Hide, so lives are counted at that point and not at the
  // press.
  Hide([] { HasLife() ? LevelService::Instance()->Retry() : ShowRefillUIWithActions(); });
}

}  // namespace brim
