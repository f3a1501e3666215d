/*
 * Builds the panel once, in the constructor, and replays its entrance at each Show: the panel
 * scales up while the pictures pop in one after another. Closing by the backdrop is off meanwhile
 * and comes back when the last picture has landed. Setup leaves a request that the next Hide uses
 * up by queueing the race screen. Show and Hide also report the menu to analytics.
 */
#include "races/solo/race_solo_onboarding_screen.h"

#include <fmt/format.h>

#include "core/sound/feedback.h"
#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/services/analytics.h"
#include "races/solo/race_solo_art.h"
#include "races/solo/race_solo_manager.h"
#include "races/solo/ui_race_solo_screen.h"

namespace brim {
namespace {

constexpr float kImageSize = 230;
constexpr float kImageStagger = 0.7f;
constexpr float kImagePopSeconds = 0.5f;
constexpr float kPanelSeconds = 0.3f;
// The panel grows into place from a little smaller.
constexpr float kPanelStartScale = 0.85f;
// Paired with kRaceSoloOnboardingArt by index, so the art must not have more entries than there
// are captions.
constexpr std::array<std::string_view, 3> kCaptions{"Win levels", "Climb the tube", "Open chests"};

}  // namespace

UIRaceSoloOnboardingScreen::UIRaceSoloOnboardingScreen()
    : OverlayUIScreenBase({.backdrop_closes = true}), info_screen_([this]() -> Node& {
        const kit::Popup popup = kit::AddPopup(*this, "Pile Up!");
        kit::AddParagraph(popup.body,
                          fmt::format("Every level you win drops {} coins into your tube. Fill it up to each chest "
                                      "and claim what is inside! Lose a level and the coins fall back to the last "
                                      "chest you reached.",
                                      UIRaceSoloScreen::kCoinsPerPoint),
                          theme::kBody.Sized(46), kit::kPopupBodyWidth);
        Node& row = kit::AddRow(popup.body, 30).SetName("Pictures");
        for (std::size_t index = 0; index < kRaceSoloOnboardingArt.size(); ++index) {
          Node& column = kit::AddColumn(row, 8);
          Image& picture = kit::AddIcon(column, kRaceSoloOnboardingArt[index], kImageSize);
          kit::AddFittedLabel(column, kCaptions[index], theme::kCaption.Sized(36), kImageSize + 20);
          // Show animates these nodes in the order they are added here.
          onboarding_images_.push_back(&picture.node());
        }
        kit::PlateButton& got_it = kit::AddButton(popup.body, "GotIt", "Got it!");
        OptionalCloseUI().Add(got_it);
        return popup.node;
      }()) {}

void UIRaceSoloOnboardingScreen::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  OptionalCloseUI().SetBackgroundCloseButtonEnabled(false);
  tween::KillAllOf(info_screen_);
  tween::Scale(info_screen_.SetScale(kPanelStartScale), 1, kPanelSeconds).SetEase(Ease::OutBack);
  for (std::size_t index = 0; index < onboarding_images_.size(); ++index) {
    Node& picture = *onboarding_images_[index];
    const bool is_last = index + 1 == onboarding_images_.size();
    // Scale 0 keeps a picture unseen through its delay. The first waits 0.7 s and the third 2.1 s,
    // so with three pictures the last lands at 2.6 s and the backdrop can close the panel from
    // then on.
    tween::Scale(picture.SetScale(0), 1, kImagePopSeconds)
        .SetDelay(static_cast<float>(index + 1) * kImageStagger)
        .SetEase(Ease::OutBack)
        .OnComplete([this, is_last] {
          PlayHaptic();
          if (is_last) OptionalCloseUI().SetBackgroundCloseButtonEnabled(true);
        });
  }
  // Marked as the panel opens, not as it closes, so an introduction cut short still counts as
  // seen. Without a manager the mark is skipped and the panel still shows.
  if (RaceSoloManager* manager = RaceSoloManager::Instance()) manager->SetHasOnboardingPopupBeenShown(true);
  Analytics::Instance().MenuOpened(kAnalyticsId);
}

void UIRaceSoloOnboardingScreen::Hide(Action on_completed, bool immediately) {
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
  // The request is read and cleared in one step, so it serves a single hide; another needs a new
  // Setup call.
  if (std::exchange(open_progression_ui_on_hide_, false)) {
    OverlayUIManager& overlays = *OverlayUIManager::Instance();
    overlays.TryEnqueueOverlayUI(overlays.GetOverlayUIOrNull<UIRaceSoloScreen>(), true, false);
  }
  Analytics::Instance().MenuClosed(kAnalyticsId);
  OptionalCloseUI().SetBackgroundCloseButtonEnabled(false);
}

}  // namespace brim
