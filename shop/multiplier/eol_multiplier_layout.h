// The multiplier's looks: a dial of coloured zones with its needle, above the advert button and the plain one.
#pragma once

#include <span>
#include <vector>

#include "platform/scene/node.h"

namespace brim {

class RVButton;
namespace kit {
class PlateButton;
}

inline constexpr Vec2 kEolMultiplierSize{860, 560};

class MultiplierDial : public Component {
 public:
  MultiplierDial();

  // One zone for each, of equal widths. There must be at least one.
  void SetMultipliers(std::span<const float> multipliers);
  // Puts the needle that far across, 0 to 1, and answers the zone it points at.
  int PointAt(float across) const;
  void Highlight(int zone) const;

 private:
  Node& track_;
  Node& needle_;
  std::vector<Node*> zones_;
};

struct EolMultiplierLayout {
  MultiplierDial& dial;
  RVButton& rv_button;
  kit::PlateButton& rv_button_button;
  kit::PlateButton& default_button;

  void ShowMultipliedReward(int coins) const;
  void ShowDefaultReward(int coins) const;
};

// `on_click_rv` runs before the advert is asked for.
EolMultiplierLayout BuildEolMultiplierLayout(Node& parent, Action on_click_rv);

}  // namespace brim
