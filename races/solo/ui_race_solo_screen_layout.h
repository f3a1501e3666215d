// The race screen's parts: a sky over a tall scroll view with the coin tube on its drill, its checkpoints and clouds, a
// header on a band of sky that the ladder slides under, with the countdown and a line of description, and the buttons
// that end the race.
#pragma once

#include "interface/framework/kit/buttons.h"
#include "platform/ui/scroll_view.h"

namespace brim {

class OverlayUIScreenBase;

struct RaceSoloScreenLayout {
  // From the bottom of the scroll content to the foot of the tube: the hill and the drill's base.
  static constexpr float kTubeFoot = 210;
  // Sky above the tube's mouth, so that the top of the view never cuts it under the header.
  static constexpr float kTubeHeadroom = 200;

  Image& background;
  Image& header_band;
  Image& header_edge;
  ScrollView& scroll;
  // Each grows from the bottom of the scroll content: the tube's height is set from the ladder.
  Node& tube;
  Node& coins;
  Node& checkpoints;
  Node& markers;
  Node& clouds;
  Node& coins_falling_root;
  Node& time_left;
  Text& time_left_label;
  Text& description;
  kit::PlateButton& claim_all;
  kit::PlateButton& continue_button;
  kit::PlateButton& info;
  kit::PlateButton& close;
};

RaceSoloScreenLayout BuildRaceSoloScreenLayout(OverlayUIScreenBase& screen);

// Colours the sky, and the band behind the header in the sky's own top colour.
void PaintRaceSoloSky(const RaceSoloScreenLayout& layout, Color top, Color bottom);

// One coin of the tube, its picture set later.
Node& BuildTubeCoin(Node& parent);

}  // namespace brim
