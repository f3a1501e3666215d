/*
 * Builds the race popup under the screen's contents and returns references to the parts that its
 * holder fills in and switches. The tracks' column and the loading panel are siblings in the
 * popup's body; the panel starts hidden, so a holder swaps them by changing which one is active.
 * The confetti also starts inactive.
 */
#include "races/classic/ui_classic_race_progression_screen_layout.h"

#include "interface/framework/kit/kit.h"
#include "level/effects/effect_looks.h"
#include "platform/particles/particle_image.h"
#include "races/classic/classic_race_art.h"
#include "races/classic/ui_classic_race_info_popup.h"

namespace brim {
namespace {

constexpr float kTrackSpacing = 10;
constexpr Vec2 kLoadingSize{kClassicRaceTrackWidth, 420};

}  // namespace

ClassicRaceProgressionLayout BuildClassicRaceProgressionLayout(OverlayUIScreenBase& screen) {
  // No close of the popup's own nor of the backdrop: a player with a prize to take must take it.
  const kit::Popup popup = kit::AddPopup(screen.contents(), "Race", {.closable = false, .width = 980, .spacing = 22});
  Node& corners = kit::AddLayer(popup.frame.node(), "Corners");
  kit::PlateButton& close = kit::AddCloseButton(corners, {-26, -26, anchor::kTopRight});
  kit::PlateButton& info =
      kit::AddRoundButton(corners, "Info", "icons/info", Tone::Neutral, 100, {26, -26, anchor::kTopLeft});
  kit::AddIcon(popup.body, kClassicRaceIcon, 170).node().Add<kit::Bob>();
  const kit::Pill timer = kit::AddPill(popup.body, "icons/clock", "");
  Text& description = kit::AddParagraph(popup.body, "", theme::kBody.Sized(44), 820);

  Node& race = kit::AddColumn(popup.body, kTrackSpacing).SetName("Tracks");
  Node& loading = kit::AddNode(popup.body, "Loading", kLoadingSize);
  kit::AddWell(loading, kLoadingSize);
  kit::AddIcon(loading, "icons/clock", 140, {0, 60}).node().Add<kit::Wiggle>();
  kit::AddLabel(loading, "Loading...", theme::kBody, {0, -90});
  loading.SetActive(false);

  auto& particles = screen.contents().AddChild("Particles").Add<ParticleImage>(looks::ScreenConfetti());
  particles.node().SetActive(false);
  UIClassicRaceInfoPopup& info_popup = AddClassicRaceInfoPopup(screen.contents());
  // The values are matched to the struct's fields by order alone. Neighbours share a type (both
  // labels, loading and race, close and info), so swapping two of them would still compile and
  // quietly drive the wrong node.
  return {timer.label, description, loading, race, close, info, info_popup, particles};
}

}  // namespace brim
