/*
 * Shows either the number of lives or the time left of unlimited lives, and picks between them
 * anew at every redraw. Redraws come from three sides: LivesUpdatedEvent, changes of OnTheWay, and
 * a tick each second while the panel is enabled. All of them go through UpdateContent, which also
 * decides whether the plus is shown.
 */
#include "interface/framework/counters/ui_lives_panel.h"

#include <algorithm>

#include "core/events/event_service.h"
#include "core/events/player_events.h"
#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "interface/framework/counters/counter_events.h"
#include "interface/framework/counters/on_the_way.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"

namespace brim {

std::string FormatUnlimitedLivesTime(int seconds) {
  const int hours = seconds / 3600;
  // Whole minutes with the full hours taken off: 7384 seconds are 123 minutes, which leaves 3, and
  // the text reads "02:03:04".
  const int minutes = seconds / 60 % 60;
  return hours == 0 ? fmt::format("{:02}:{:02}", minutes, seconds % 60)
                    : fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

UILivesPanel::UILivesPanel(bool is_interactable)
    : CounterPanel("icons/heart", theme::kStop), is_interactable_(is_interactable) {
  // The button is made even when the counter is not interactable, because UpdateContent calls
  // ShowPlus at every redraw and that needs a button to hide.
  AddPlusButton("AddLives").clicked.Add([this] { OnPlusButtonPressed(); });
}

void UILivesPanel::Init() {
  CounterPanel::Init();
  landings_ = OnTheWay::Lives().changed.Subscribe([this] { UpdateContent(); });
}

void UILivesPanel::UpdateContent() {
  const LivesService* lives = LivesService::Instance();
  if (!lives) return;
  if (IsDestroyed()) {
    LogWarning("[Lives] UI unsubscribe not unsuccessful on UI, ignore event callback");
    return;
  }

  const PlayerService& player = *PlayerService::Instance();
  const bool unlimited = lives->IsUnlimitedLivesActive();
  ShowPlus(is_interactable_ && !unlimited && !player.AreLivesMaxedOut());
  if (unlimited) {
    UpdateTextWithUnlimitedLives(lives->RemainingUnlimitedLivesTime());
  } else {
    pill().icon.SetSprite(lives_icon_);
    // With 5 lives stored and 2 still flying, this shows 3. The floor of 0 covers lives being
    // spent while others are in the air.
    pill().label.SetText(std::to_string(std::max(0, player.GetLives() - OnTheWay::Lives().Count())));
  }
}

void UILivesPanel::UpdateTextWithUnlimitedLives(int seconds) {
  pill().icon.SetSprite(unlimited_lives_icon_);
  pill().label.SetText(FormatUnlimitedLivesTime(seconds));
}

void UILivesPanel::OnPlusButtonPressed() {
  if (!is_interactable_) return;
  LogInfo("[Lives] Lives plus button pressed");
  events::Publish(LivesRefillRequestedEvent{});
}

Subscription UILivesPanel::SubscribeToChanges() {
  return events::Subscribe<LivesUpdatedEvent>([this](const auto&) { UpdateContent(); });
}

void UILivesPanel::OnDestroy() {
  LogInfo("Unsubscribe LivesUpdatedEvent events");
  landings_.Reset();
  CounterPanel::OnDestroy();
}

// No event tells that unlimited lives have run down.
Routine UILivesPanel::Tick() {
  while (true) {
    // Draws at once on enabling, then every second, which also brings back the plain number when
    // the time is up.
    UpdateContent();
    co_await Seconds(1);
  }
}

}  // namespace brim
