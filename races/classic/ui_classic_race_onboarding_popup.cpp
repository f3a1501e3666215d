/*
 * Invites the player to the race and sends a player who joins on to the progression screen. Once
 * the popup is shown it fills in the description and registers a timer, which updates the time
 * left and hides the popup when the event window closes. Joining goes through the manager, and the
 * next screen is requested only after this one has hidden. The manager is looked up afresh at each
 * step, as it may be gone by then.
 */
#include "races/classic/ui_classic_race_onboarding_popup.h"

#include "interface/framework/home/home.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/log.h"
#include "races/classic/classic_race_art.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/ui_classic_race_progression_screen.h"
#include "races/shared/countdown.h"

namespace brim {

// Static because it runs while parts_ is being initialized, when only the base class is ready. The
// label members are then bound from the parts it returns.
UIClassicRaceOnboardingPopup::Parts UIClassicRaceOnboardingPopup::Build(OverlayUIScreenBase& screen) {
  const kit::Popup popup = kit::AddPopup(screen, "Race");
  Node& showcase = kit::AddNode(popup.body, "Showcase", {760, 300});
  kit::AddSunburst(showcase, 420, theme::kGold.WithAlpha(0.5f));
  kit::AddIcon(showcase, kClassicRaceIcon, 260).node().Add<kit::Bob>();
  Node& podium = kit::AddRow(showcase, 6, {0, -128});
  for (std::string_view art : kClassicRaceMedals) kit::AddIcon(podium, art, 84);
  const kit::Pill timer = kit::AddPill(popup.body, "icons/clock", "");
  Text& description = kit::AddParagraph(popup.body, "", theme::kBody.Sized(48), 760);
  kit::PlateButton& join = kit::AddButton(popup.body, "Join", "Join");
  join.plate().node().Add<kit::Pulse>();
  return {timer.label, description, join};
}

UIClassicRaceOnboardingPopup::UIClassicRaceOnboardingPopup() : parts_(Build(*this)) {
  parts_.join.clicked.Add([this] { OnJoinButtonClicked(); });
}

void UIClassicRaceOnboardingPopup::Show(Action on_completed) {
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  // An entry that has finished does not block the popup; only a race still running does.
  if (manager && manager->IsParticipating() && !manager->CurrentEntryIsFinished()) {
    LogWarning(
        "Will not open onboarding popup because the player is already participating in an event that hasn't "
        "finished.");
    // Refused, yet the manager holds it as the front: hide it at once, so that the queue goes on behind it.
    return Hide({}, true);
  }
  OverlayUIScreenBase::Show(std::move(on_completed));
}

void UIClassicRaceOnboardingPopup::OnShowCompleted() {
  OverlayUIScreenBase::OnShowCompleted();
  ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager) return;
  // Reported before the join settings are worked out, so the popup counts as shown even if they
  // cannot be calculated.
  manager->OnOnboardingPopupShown();
  if (const auto settings = manager->TryCalculateJoinSettings(DateTime::UtcNow())) {
    std::string text(kDescriptionText);
    // The 3 is the length of "{0}": with 10 levels to beat the text reads "Beat <b>10 levels</b>
    // before others". The placeholder must stay in kDescriptionText, since replacing at a position
    // that was not found throws.
    text.replace(text.find("{0}"), 3, std::to_string(settings->levels_to_beat));
    description_label_.SetText(text);
  } else {
    LogError("{}Opening Onboarding popup, but could not calculate join settings. Something is broken.",
             ClassicRaceManager::DEBUG_PREFIX);
  }
  // timer_ holds the registration. It is reset when the window closes and when the popup has
  // hidden, so that the callback does not go on using a popup that is no longer up.
  timer_ = MenuGlobalTimer::Instance()->RegisterTimerCallback([this](DateTime now) { UpdateTimerLabel(now); });
}

void UIClassicRaceOnboardingPopup::UpdateTimerLabel(DateTime now) {
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager || !manager->IsInTimeInterval(now)) {
    // Ends the ticks before hiding, so that a later tick does not call Hide again while the popup
    // is on its way out.
    timer_.Reset();
    return Hide();
  }
  time_label_.SetText(FormatTimeLeft(manager->GetEventEndTime(now) - now));
}

void UIClassicRaceOnboardingPopup::OnJoinButtonClicked() {
  ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager) return Hide();
  manager->Join();
  // Only a player who now takes part goes on to the race: a refused join would show a race that never loads.
  if (!manager->IsParticipating()) return Hide();
  // The next screen waits for the hide to complete, so the two do not overlap.
  Hide([this] { OnJoinButtonHideCompleted(); });
}

void UIClassicRaceOnboardingPopup::OnJoinButtonHideCompleted() {
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIClassicRaceProgressionScreen>(true, false);
}

void UIClassicRaceOnboardingPopup::OnHideCompleted() {
  OverlayUIScreenBase::OnHideCompleted();
  timer_.Reset();
  ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager || !Home::Existing()) return;
  // Runs after every completed hide, joined or not. A progression screen that already exists is
  // redrawn here, so that it does not keep the state from before the join; if there is none,
  // nothing is created.
  if (auto* screen = OverlayUIManager::Instance()->GetOverlayUIOrNull<UIClassicRaceProgressionScreen>()) {
    screen->UpdateStateAndDisplay(*manager);
  }
}

}  // namespace brim
