// The framed pop-up: a title on a ribbon, a cream body that grows with what is put into it, and room below.
//
//   const kit::Popup popup = kit::AddPopup(*this, "Out of moves");
//   kit::AddShowcase(popup.body, "icons/moves");
//   kit::AddButton(popup.body, "PlayOn", "Play on");
//   kit::AddLink(popup.node, "GiveUp", "Give up");
#pragma once

#include "interface/framework/kit/buttons.h"

namespace brim {
class OverlayUIScreenBase;
}

namespace brim::kit {

// The room across the body of a pop-up of the usual width.
inline constexpr float kPopupBodyWidth = 780;

struct PopupOptions {
  bool closable = true;
  Tone frame = Tone::Frame;
  Tone ribbon = Tone::Event;
  float width = 920;
  // Between the body's children.
  float spacing = 32;
};

struct Popup {
  // A centred column that starts with the frame; further children stand below it, on the backdrop.
  Node& node;
  Plate& frame;
  Text& title;
  // A column.
  Node& body;
  // None unless closable.
  PlateButton* close;
};

// In the screen's contents, with the close button bound to the screen.
Popup AddPopup(OverlayUIScreenBase& screen, std::string_view title, PopupOptions options = {});
// The caller binds the close button.
Popup AddPopup(Node& parent, std::string_view title, PopupOptions options = {});

// A title by itself, for screens without a frame and for the sections of a list.
struct Ribbon {
  Plate& plate;
  Text& title;
};
Ribbon AddRibbon(Node& parent, std::string_view title, Tone tone = Tone::Event, Vec2 size = {620, 152}, Spot spot = {});

}  // namespace brim::kit
