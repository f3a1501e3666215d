// Everything that is pressed. Each button clicks, buzzes and sinks, and its node carries the `name` that scripts tap.
#pragma once

#include "core/adverts/rv_button.h"
#include "interface/framework/kit/basics.h"
#include "interface/framework/ui_button.h"

namespace brim::kit {

inline constexpr Vec2 kButtonSize{600, 168};
inline constexpr Vec2 kSmallButtonSize{320, 124};
// The home page's Play, its centre this far above the safe area's foot. A screen that stands over the home page on the
// backdrop alone puts its own main button in the same place, so that the one behind never shows beside it.
inline constexpr Vec2 kFootButtonSize{600, 200};
inline constexpr float kFootButtonY = 365;

// A button on a plate, with a label. It turns grey while it is not interactable.
class PlateButton : public UIButton {
 public:
  // The plate is centred on the node, which may be larger to be easier to hit.
  PlateButton(Tone tone, Vec2 size, float radius);

  void SetTone(Tone tone);
  // May hold inline sprites: "Play on <sprite=0> 100".
  void SetText(std::string_view text) { label_.SetText(text); }

  Text& label() const { return label_; }
  // For icons and badges, which then sink with the press.
  Node& face() const { return plate_.face(); }
  // Pulse or punch this one's node: the button's own is scaled by the press.
  Plate& plate() const { return plate_; }

 private:
  void Redraw(SelectionState state, bool instant) override;
  void Paint(SelectionState state);

  Tone tone_;
  Plate& plate_;
  Text& label_;
};

PlateButton& AddButton(Node& parent, std::string name, std::string_view text, Tone tone = Tone::Go,
                       Vec2 size = kButtonSize, Spot spot = {});
// Square, and round.
PlateButton& AddIconButton(Node& parent, std::string name, std::string_view art, Tone tone = Tone::Neutral,
                           float size = 128, Spot spot = {});
PlateButton& AddRoundButton(Node& parent, std::string name, std::string_view art, Tone tone, float size,
                            Spot spot = {});
// Named "Close".
PlateButton& AddCloseButton(Node& parent, Spot spot = {});

// Bare words, for the choice that the screen does not recommend.
struct Link {
  UIButton& button;
  Text& label;
};
Link AddLink(Node& parent, std::string name, std::string_view text, const TextStyle& style = theme::kHint,
             Spot spot = {});

// Gold, with the advert icon before its label. The owner calls `advert.Initialize`. `before_advert` hears a press
// first.
struct AdvertButton {
  PlateButton& button;
  RVButton& advert;
};
AdvertButton AddAdvertButton(Node& parent, std::string name, std::string_view text, Vec2 size = kButtonSize,
                             Spot spot = {}, Action before_advert = {});

// A setting's line: its icon, its caption and a switch. It keeps no state: the owner hears the button and calls Show.
struct Switch {
  UIButton& button;
  Node& on;
  Node& off;

  void Show(bool is_on) const;
};
Switch AddSwitch(Node& parent, std::string name, std::string_view art, std::string_view caption, Spot spot = {});

// A feature's entry at the side of the home page: a picture over a pill for a countdown or a word.
struct SideButton {
  PlateButton& button;
  Image& icon;
  Node& pill;
  Text& label;
};
inline constexpr Vec2 kSideButtonSize{176, 204};
SideButton AddSideButton(Node& parent, std::string name, std::string_view art, Tone tone = Tone::Frame, Spot spot = {});

}  // namespace brim::kit
