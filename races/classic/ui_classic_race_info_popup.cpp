/*
 * Builds a help panel and plays its pictures in, one after another. The builder assembles the
 * layer, hands the pictures to the panel component and leaves the layer inactive. Opening the
 * panel activates the layer and starts the tweens, and the layer is switched off again only when
 * closing has completed.
 */
#include "races/classic/ui_classic_race_info_popup.h"

#include "core/sound/vibration_service.h"
#include "interface/framework/kit/kit.h"
#include "platform/draw/image.h"
#include "races/classic/classic_race_art.h"

namespace brim {
namespace {

constexpr float kImageSize = 150;
constexpr std::array<std::string_view, 5> kCaptions{"Join", "Win levels", "Outrun rivals", "Finish top 3",
                                                    "Claim prizes"};
constexpr Color kShade = Color::Hex(0x1a1038, 0.75f);

}  // namespace

void UIClassicRaceInfoPopup::OnOpening() {
  node().SetActive(true);
  for (std::size_t index = 0; index < onboarding_images_.size(); ++index) {
    Node& picture = *onboarding_images_[index];
    // Stops tweens left from an earlier opening, so that two of them never scale the same picture.
    tween::KillAllOf(picture);
    // The stagger is longer than the pop, so each picture is done before the next starts: index 2
    // runs from 1.4 to 1.9 seconds.
    tween::Scale(picture.SetScale(0), 1, kImagePopSeconds)
        .SetDelay(kImageStagger * static_cast<float>(index))
        .SetEase(Ease::OutBack)
        .OnComplete([] {
          if (VibrationService* vibration = VibrationService::Instance()) vibration->Haptic(HapticPreset::LightImpact);
        });
  }
}

void UIClassicRaceInfoPopup::OnVisualStateUpdatedCompleted(bool state) {
  // Waits for the end of the closing transition, since an inactive node could not show it.
  if (!state) node().SetActive(false);
}

UIClassicRaceInfoPopup& AddClassicRaceInfoPopup(Node& parent) {
  Node& layer = kit::AddLayer(parent, "InfoPopup");
  layer.Add<Image>(kShade);
  const kit::Popup popup = kit::AddPopup(layer, "How to race", {.closable = true, .width = 900});
  kit::AddParagraph(popup.body, "Win levels to move ahead. The first three to the finish take the prizes!",
                    theme::kBody.Sized(44), 760);
  std::vector<Node*> images;
  Node& first_row = kit::AddRow(popup.body, 24).SetName("Pictures");
  Node& second_row = kit::AddRow(popup.body, 24);
  // Indexes 0 to 2 fill the first row and the rest the second. The captions are read with the same
  // index, so there must be at least as many captions as pictures.
  for (std::size_t index = 0; index < kClassicRaceInfoArt.size(); ++index) {
    Node& column = kit::AddColumn(index < 3 ? first_row : second_row, 6);
    images.push_back(&kit::AddIcon(column, kClassicRaceInfoArt[index], kImageSize).node());
    kit::AddFittedLabel(column, kCaptions[index], theme::kCaption.Sized(34), kImageSize + 60);
  }
  kit::PlateButton& got_it = kit::AddButton(popup.body, "GotIt", "Got it!", Tone::Neutral);
  auto& panel = layer.Add<UIClassicRaceInfoPopup>(std::move(images));
  got_it.clicked.Add([&panel] { panel.Close(true); });
  if (popup.close) popup.close->clicked.Add([&panel] { panel.Close(true); });
  layer.SetActive(false);
  return panel;
}

}  // namespace brim
