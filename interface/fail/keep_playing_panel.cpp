/*
 * Offers a revive for coins when a game runs out of moves or space, and runs what follows: pay and
 * play on, visit the shop and come back, or give up. Setup stores the fail reason and the remote
 * offers; RefreshUI picks the offer and draws it, and the buttons act on that same
 * `revive_parameter_`. Setup has to come before the panel can show a real offer. Between Show and
 * Hide a subscription keeps the price button in step with the player's coins.
 */
#include "interface/fail/keep_playing_panel.h"

#include <fmt/format.h>

#include "core/events/event_service.h"
#include "core/events/player_events.h"
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/settings/settings_service.h"
#include "interface/fail/fail_panel.h"
#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"

namespace brim {
namespace {

constexpr float kLonePlusWidth = 160;
constexpr float kPlusWidth = 80;

// Power-ups beyond the places there are go unshown; they are granted all the same.
void ShowPowerUps(const std::vector<ReviveExtra>& extras, const std::vector<EPowerUp>& power_ups) {
  const FlowBlueprint& flow = SettingsService::Instance()->GetFlowBlueprint();
  for (std::size_t i = 0; i < extras.size(); ++i) {
    const auto& [plus, item] = extras[i];
    // Null marks a place without a power-up, which hides both its plus and its item.
    const PowerUpBlueprint* power_up = i < power_ups.size() ? flow.GetPowerUpBlueprint(power_ups[i]) : nullptr;
    // A single power-up gets a plus 160 wide, several get 80 each.
    plus.SetActive(power_up != nullptr).SetSize(power_ups.size() == 1 ? kLonePlusWidth : kPlusWidth, kPlusWidth);
    item.node.SetActive(power_up != nullptr);
    if (power_up) item.Setup(1, {}, power_up->icon);
  }
}

}  // namespace

// The offer is added to a slot of the layout, so `layout_` must be declared before `fail_offer_`:
// members are built in the order of their declaration.
UILivesKeepPlayingPanel::UILivesKeepPlayingPanel()
    : layout_(BuildKeepPlayingLayout(*this)), fail_offer_(layout_.offer_slot.Add<UIFailOffer>()) {
  layout_.keep_playing_button.clicked.Add([this] { OnKeepTryingButtonPressed(); });
  layout_.give_up_button.clicked.Add([this] { OnGiveUpButtonPressedLevel(); });
}

void UILivesKeepPlayingPanel::Init() {
  OverlayUIScreenBase::Init();
  layout_.currency_panel.Init();
}

void UILivesKeepPlayingPanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  currency_updated_ = events::Subscribe<CurrencyUpdatedEvent>([this](const auto&) { UpdateButtonState(); });
  // Cleared before the refresh, so that each showing starts with the offer and not with the
  // warning.
  win_streak_warning_shown_ = false;
  RefreshUI();
  fail_offer_.Open();
}

void UILivesKeepPlayingPanel::Hide(Action on_completed, bool immediately) {
  currency_updated_.Reset();
  win_streak_warning_shown_ = false;
  fail_offer_.Close();
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
}

void UILivesKeepPlayingPanel::Setup(EFailReason fail_reason) {
  const ABTestManager& remote = *ABTestManager::Instance();
  // Parsed anew for each fail, so that the offers follow the remote values of that moment.
  revive_parameter_list_grid_full_ =
      ParseReviveParameters(remote.ReviveGridFullPriceAndContent(), "revive_grid_full_price_and_content");
  revive_parameter_list_out_of_moves_ =
      ParseReviveParameters(remote.ReviveOutOfMovesPriceAndContent(), "revive_out_of_moves_price_and_content");
  fail_reason_ = fail_reason;
  RefreshUI();
}

// The offer for the next revive of this game, or null when the reason has no offers or its list is
// used up. With two offers, 0 revives used gives the first, 1 the second and 2 null.
const ReviveParameter* UILivesKeepPlayingPanel::NextOffer(EFailReason fail_reason) const {
  if (fail_reason != EFailReason::NoMovesLeft && fail_reason != EFailReason::NotEnoughSpace) return nullptr;
  const ReviveParameterList& offers =
      fail_reason == EFailReason::NoMovesLeft ? revive_parameter_list_out_of_moves_ : revive_parameter_list_grid_full_;
  const auto used = static_cast<std::size_t>(LivesService::Instance()->RevivesUsedThisGame());
  return used < offers.size() ? &offers[used] : nullptr;
}

void UILivesKeepPlayingPanel::RefreshUI() {
  const bool out_of_moves = fail_reason_ == EFailReason::NoMovesLeft;
  const bool grid_full = fail_reason_ == EFailReason::NotEnoughSpace;
  // For either known reason exactly one of these three groups is visible; the warning takes the
  // place of both others.
  layout_.win_streak_warning.SetActive(win_streak_warning_shown_);
  layout_.no_more_moves_contents.SetActive(out_of_moves && !win_streak_warning_shown_);
  layout_.not_enough_space_contents.SetActive(grid_full && !win_streak_warning_shown_);
  if (!out_of_moves && !grid_full) {
    return LogError("[Lives] UI keep playing setup with fail reason {0}, check logic", ToString(fail_reason_));
  }

  layout_.title.SetText(win_streak_warning_shown_ ? "Are you sure?" : out_of_moves ? "Out of moves" : "Out of space");
  // With no next offer, `revive_parameter_` keeps what it held.
  if (const ReviveParameter* offer = NextOffer(fail_reason_)) revive_parameter_ = *offer;
  UpdateButtonState();
  ShowOffer();
}

void UILivesKeepPlayingPanel::ShowOffer() const {
  const ReviveParameter& offer = revive_parameter_;
  if (fail_reason_ == EFailReason::NoMovesLeft) {
    layout_.additional_moves_text.SetText(std::to_string(offer.moves));
    layout_.moves_item.Setup(offer.moves, "MOVES", {});
    ShowPowerUps(layout_.out_of_moves_extras, offer.powerups);
  } else {
    layout_.grid_full_text.SetText(
        fmt::format("Clear <color=#FFDC30>{0}</color> row and keep playing", offer.lines_cleared));
    ShowPowerUps(layout_.grid_full_extras, offer.powerups);
  }
}

void UILivesKeepPlayingPanel::UpdateButtonState() const {
  const bool affordable = PlayerService::Instance()->CheckCurrency(revive_parameter_.price);
  // A price of 900 reads "900" with the coin sprite when the player can pay, and "Buy 900" when
  // the press will lead to the shop.
  layout_.keep_playing_button.SetText(
      fmt::format("{}{} <sprite=0>", affordable ? "" : "Buy ", revive_parameter_.price));
  layout_.keep_playing_button.SetTone(affordable ? Tone::Go : Tone::Event);
}

void UILivesKeepPlayingPanel::OnKeepTryingButtonPressed() {
  if (PlayerService::Instance()->CheckCurrency(revive_parameter_.price)) {
    // Paying must not turn the button into "Buy" while the screen leaves.
    currency_updated_.Reset();
    // Granted before hiding, while the offer and the fail reason are those the player saw.
    LivesService::Instance()->GrantKeepPlaying(revive_parameter_, fail_reason_);
    Hide();
  } else if (open_shop) {
    // The shop opens once this screen is hidden, and its closing brings the screen back. Without
    // an `open_shop` handler the press does nothing.
    Hide([this] { open_shop([this] { OnIapShopClosedAfterLivesKeepPlaying(); }); });
  }
}

void UILivesKeepPlayingPanel::OnIapShopClosedAfterLivesKeepPlaying() {
  // Shows this same panel again, so the reason and the offers from Setup still hold; Show then
  // redraws the button for the coins the player has now.
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(this, /*ignore_if_present=*/false);
}

void UILivesKeepPlayingPanel::OnGiveUpButtonPressedLevel() {
  // With a win streak at stake the first press only swaps in the warning, and the second gives up.
  // Without a handler to ask, no streak counts as at stake.
  if (win_streak_warning_shown_ || !is_win_streak_at_stake || !is_win_streak_at_stake()) return Hide(GiveUp);
  win_streak_warning_shown_ = true;
  RefreshUI();
}

void UILivesKeepPlayingPanel::GiveUp() {
  // The life is spent before the fail panel is requested, because that panel decides between retry
  // and refill by the lives that are left.
  LivesService::Instance()->DecreaseLivesOnLevelFailed();
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UILivesFailPanel>();
}

}  // namespace brim
