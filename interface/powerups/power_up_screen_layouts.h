// The looks of the screens that sell, introduce and aim a power-up.
#pragma once

#include <string_view>

#include "platform/tween/tween.h"

namespace brim {

class Image;
class OverlayUIScreenBase;
class Text;
class UICurrencyPanel;

namespace kit {
class Plate;
class PlateButton;
}  // namespace kit

struct PowerUpOfferLayout {
  Text& header_text;
  Image& icon_image;
  Text& amount_text;
  kit::PlateButton& purchase_button;
  kit::PlateButton& close_button;
  UICurrencyPanel& currency_panel;
};

PowerUpOfferLayout BuildPowerUpOfferLayout(OverlayUIScreenBase& screen);

struct PowerUpAnnounceLayout {
  kit::Plate& title;
  Text& header_text;
  Image& icon_image;
  Text& description_text;
};

PowerUpAnnounceLayout BuildPowerUpAnnounceLayout(OverlayUIScreenBase& screen);

// A card over the level display and a cancel button over the bar; the middle stays free for the board.
void BuildPowerUpUseLayout(OverlayUIScreenBase& screen, std::string_view art, std::string_view title,
                           std::string_view instruction);

// Punches the plate and sweeps a band of light over it, for ever, with `owner` as the id. StopGleam puts it at rest.
void StartGleam(const Tracked& owner, kit::Plate& plate, float punch, float punch_seconds);
void StopGleam(const Tracked& owner, kit::Plate& plate);

}  // namespace brim
