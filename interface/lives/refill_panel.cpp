/*
 * Keeps the refill screen current while it is shown and pays out its two refills. Show subscribes
 * to lives, timer and currency events, which refresh the count, the countdown and the coin button.
 * Hide ends those subscriptions at once, while the offer and the actions last until hiding has
 * completed. The coin refill is carried out in the hearts' callback, but the advert's lives are
 * granted first and only their display waits for the hearts.
 */
#include "interface/lives/refill_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events/event_service.h"
#include "core/events/lives_events.h"
#include "core/events/player_events.h"
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "core/remote/ab_test_manager.h"
#include "interface/framework/counters/counter_events.h"
#include "interface/framework/counters/on_the_way.h"
#include "interface/framework/counters/ui_currency_panel.h"
#include "interface/framework/home/reward_targets.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "level/effects/reward_particles.h"
#include "platform/services/analytics.h"

namespace brim {
namespace {

LivesService& Lives() { return *LivesService::Instance(); }
bool AreLivesFull() { return PlayerService::Instance()->AreLivesMaxedOut(); }
// Whole seconds are enough to tell whether the countdown's text is due for a change.
int RealSecond() { return static_cast<int>(Clock::Instance().now(TimeBase::Real)); }

}  // namespace

std::string FormatRefillCountdown(double seconds) {
  constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  // Negative time counts as zero and fractions are cut off, so 59.9 shows as "0:59".
  const auto left = static_cast<std::int64_t>(std::max(0.0, seconds));
  // The operators bind from the left, giving the hours within the day: 90000 seconds are 1 day and
  // 3600 left over, "1d 1h".
  if (left >= kDay) return fmt::format("{}d {}h", left / kDay, left % kDay / kHour);
  // 12596 seconds give 3 hours, 29 minutes and 56 seconds, "3:29:56"; the padding keeps minutes
  // and seconds at two digits.
  if (left >= kHour) return fmt::format("{}:{:02}:{:02}", left / kHour, left % kHour / kMinute, left % kMinute);
  return fmt::format("{}:{:02}", left / kMinute, left % kMinute);
}

void UILivesRefillPanel::ShowWith(Actions actions) {
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  auto* panel = overlays.GetOverlayUIOrNull<UILivesRefillPanel>();
  // Set before the request to show, so the actions are in place even if the screen has to wait in
  // the queue.
  panel->SetupAction(std::move(actions));
  overlays.TryShowOverlayUIOrAddOnQueue(panel);
}

void UILivesRefillPanel::AnimateHeart(int count, Vec3 start_pos, Action on_completed) {
  brim::AnimateHeart(count, start_pos, std::move(on_completed));
}

// The offer is added to a slot inside layout_, so layout_ must stay declared before
// out_of_lives_offer_: members are initialised in order of declaration.
UILivesRefillPanel::UILivesRefillPanel()
    : layout_(BuildRefillLayout(*this)), out_of_lives_offer_(layout_.offer_slot.Add<UIOutOfLivesOffer>()) {
  layout_.refill_with_coins_button.clicked.Add([this] { OnRefillWithCoinsButtonPressed(); });
}

void UILivesRefillPanel::Init() {
  OverlayUIScreenBase::Init();
  layout_.currency_panel.Init();
  const int advert_lives = Lives().GetLivesBlueprint().lives_amount_on_rv_watched;
  layout_.refill_with_rv_button.button.SetText(fmt::format("Free +{} <sprite name=heart>", advert_lives));
  layout_.refill_with_rv_button.advert.Initialize(PLACEMENT_NAME, [this] { OnRefillWithRVCompletedSuccessfully(); });
  // Held by Keep and not in events_, which Hide clears, because the request has to be heard while
  // the screen is hidden.
  Keep(events::Subscribe<LivesRefillRequestedEvent>(
      [this](const auto&) { OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue(this); }));
}

void UILivesRefillPanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  // The menu shows the balance itself, and keeps its lives in that corner.
  layout_.currency_panel.node().SetActive(ILevelSession::Current() != nullptr);
  // A second Show without a Hide between them would otherwise leave two handlers for each event.
  StopListening();
  TrySubscribeToLivesRefillUpdate();
  RefreshUI();
  out_of_lives_offer_.Open();
  events_ += events::Subscribe<LivesUpdatedEvent>([this](const auto&) { OnLivesAmountUpdated(); });
  // The countdown may now be a different timer, so the ticks are subscribed to afresh.
  events_ += events::Subscribe<LivesTimerChangedEvent>([this](const auto&) { TrySubscribeToLivesRefillUpdate(); });
  events_ += events::Subscribe<CurrencyUpdatedEvent>([this](const auto&) { UpdateRefillWithCoinsButtonState(); });
  Analytics::Instance().RewardedAdSuggested(PLACEMENT_NAME);
}

void UILivesRefillPanel::Hide(Action on_completed, bool immediately) {
  // Comes first, so lives that arrive during the hiding animation cannot ask for another hide.
  StopListening();
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
}

void UILivesRefillPanel::OnHideCompleted() {
  OverlayUIScreenBase::OnHideCompleted();
  out_of_lives_offer_.Close();
  // A later showing that sets no actions, such as one from LivesRefillRequestedEvent, must not
  // inherit these.
  actions_ = {};
}

// Does the clean-up of both Hide and OnHideCompleted for a screen that leaves by way of the queue.
void UILivesRefillPanel::ClearFromQueue() {
  StopListening();
  out_of_lives_offer_.Close();
  actions_ = {};
  OverlayUIScreenBase::ClearFromQueue();
}

void UILivesRefillPanel::HideFromCloseButtonPressed() {
  // Hide takes its action by value, so clearing actions_ later does not empty the one handed over
  // here.
  if (IsVisible()) Hide(actions_.close_button_pressed);
}

void UILivesRefillPanel::StopListening() {
  events_.Clear();
  timer_ticks_.Reset();
}

void UILivesRefillPanel::RefreshUI() const {
  layout_.lives_counter_text.SetText(std::to_string(PlayerService::Instance()->GetLives()));
  layout_.refill_with_coins_text.SetText(std::to_string(ABTestManager::Instance()->RefillPrice()));
  UpdateRefillWithCoinsButtonState();
}

void UILivesRefillPanel::UpdateRefillWithCoinsButtonState() const {
  const bool affordable = Lives().CheckIfEnoughCoinsToRefillLives();
  layout_.refill_with_coins_button.SetInteractable(affordable);
  // A greyed button keeps no green edge round its words.
  const Color edge = theme::PaletteOf(affordable ? Tone::Go : Tone::Muted).edge;
  // Size and colour are read back from each text, so only the outline changes.
  for (Text* words : {&layout_.refill_with_coins_word, &layout_.refill_with_coins_text}) {
    kit::ApplyStyle(*words, {words->font_size(), words->color(), edge});
  }
  layout_.refill_with_coins_shine.SetEnabled(affordable);
  layout_.refill_with_coins_particles.SetActive(affordable);
}

void UILivesRefillPanel::TrySubscribeToLivesRefillUpdate() {
  // Fills in the text at once instead of leaving it stale until the first tick.
  RefreshTimerUI();
  const auto& timer = Lives().RefillCountdownTimer();
  if (timer && !AreLivesFull()) timer_ticks_ = timer->OnTimerUpdated.Subscribe([this](float) { OnTimerUpdated(); });
}

void UILivesRefillPanel::OnTimerUpdated() {
  // Ticks within the same second are skipped. Testing for a difference, not for a later time, also
  // works after a step backwards.
  if (RealSecond() != last_timer_ui_update_time_) RefreshTimerUI();
}

void UILivesRefillPanel::RefreshTimerUI() {
  last_timer_ui_update_time_ = RealSecond();
  const auto& timer = Lives().RefillCountdownTimer();
  // Without a timer the label keeps its last text.
  if (!timer) return;
  layout_.timer_text.SetText(FormatRefillCountdown(timer->GetLeftDuration()));
}

void UILivesRefillPanel::OnLivesAmountUpdated() {
  RefreshUI();
  // The screen may be waiting behind the reward of a purchase.
  if (AreLivesFull() && !actions_.do_not_auto_close_on_maxed_out_lives) {
    OverlayUIManager::Instance()->TryHideOverlayUIOrRemoveFromQueue(this);
  }
}

void UILivesRefillPanel::OnRefillWithCoinsButtonPressed() {
  if (!Lives().CheckIfEnoughCoinsToRefillLives()) return;
  // The refill runs when the hearts land in the menu, or at once in a level. The number of hearts
  // is the maximum, however many lives are missing.
  AnimateHeart(Lives().GetLivesBlueprint().max_lives_amount, layout_.refill_with_coins_button.node().WorldPosition(),
               [] { Lives().TryRefillAllLivesWithCoins(); });
  Hide(actions_.coins_refill_reward_completed);
}

// The advert's lives are the player's, on disk, as soon as it has been watched; the hearts only show them arriving.
void UILivesRefillPanel::OnRefillWithRVCompletedSuccessfully() {
  PlayerService& player = *PlayerService::Instance();
  // The gain is measured around the grant, so going from 3 lives to 4 gives 1, whatever the
  // blueprint's amount says.
  const int lives = player.GetLives();
  Lives().GetLivesAfterRVWatched();
  player.Save();
  const int arriving = player.GetLives() - lives;
  // Must precede AnimateHeart, which in a level runs its callback at once; Land then gives back
  // the same number that was held.
  OnTheWay::Lives().Hold(arriving);
  AnimateHeart(Lives().GetLivesBlueprint().lives_amount_on_rv_watched,
               layout_.refill_with_rv_button.button.node().WorldPosition(),
               [arriving] { OnTheWay::Lives().Land(arriving); });
  // The countdown may have filled the lives, and closed the screen, during the advert.
  if (IsVisible()) Hide(actions_.rv_refill_reward_completed);
}

}  // namespace brim
