// Paints a shop panel (a section's title, a product's tile) in the colours that the catalogue chose for it. The layout
// lists which of its graphics take which colour; any list may stay empty.
#pragma once

#include <vector>

#include "platform/draw/image.h"
#include "platform/draw/text.h"
#include "shop/catalogue/shop_display_data.h"

namespace brim {

class ShopPanelViewStyler : public Component {
 public:
  // An image whose drop shadow takes the shadow colour, at its own offset.
  struct Shadow {
    Image* image;
    Vec2 offset;
    float softness = 0;
  };

  std::vector<Image*> background_images;
  std::vector<Image*> outline_images;
  std::vector<Text*> main_texts;
  std::vector<Image*> accent_images;
  std::vector<Text*> secondary_texts;
  std::vector<Text*> tertiary_texts;
  std::vector<Shadow> shadows;
  // Shown only when the colours bring a texture.
  std::vector<Image*> background_textures;

  void Style(const ShopDisplayData& display_data) const;
};

}  // namespace brim
