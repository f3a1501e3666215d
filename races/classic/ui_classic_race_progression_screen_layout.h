// The progression screen's nodes: a frame with the time left, the description, the tracks' column or a loading
// panel in its place, its own close button and the info button with the info panel over it all.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"

namespace brim {

class ParticleImage;
class Text;
class UIClassicRaceInfoPopup;
namespace kit {
class PlateButton;
}

struct ClassicRaceProgressionLayout {
  Text& timer_label;
  Text& description_label;
  Node& loading_screen;
  // A column; one track a participant is added to it.
  Node& race_container;
  kit::PlateButton& close_button;
  kit::PlateButton& info_button;
  UIClassicRaceInfoPopup& info_popup;
  ParticleImage& particles;
};

// The width that a track takes.
inline constexpr float kClassicRaceTrackWidth = 900;

ClassicRaceProgressionLayout BuildClassicRaceProgressionLayout(OverlayUIScreenBase& screen);

}  // namespace brim
