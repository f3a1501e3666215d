/*
 * Applies one set of catalogue colours to the graphics that a layout has listed. Each list is
 * painted in its own colour, then the shadows and the optional texture follow. Nothing is
 * remembered between calls, so a panel can be styled again whenever its colours change.
 */
#include "shop/screens/shop_panel_view_styler.h"

namespace brim {
namespace {

ImageMode ModeOf(BackgroundTextureType type) {
  switch (type) {
    case BackgroundTextureType::Tiled:
      return ImageMode::Tiled;
    // A sprite with a border is sliced in this mode.
    case BackgroundTextureType::Sliced:
      return ImageMode::KeepAspect;
    case BackgroundTextureType::Simple:
    case BackgroundTextureType::Filled:
      return ImageMode::Stretch;
  }
  return ImageMode::Stretch;
}

// Serves images and texts alike, as both have SetColor. The entries are used unchecked and must
// not be null.
template <class Target>
void Paint(const std::vector<Target*>& targets, Color color) {
  for (Target* target : targets) target->SetColor(color);
}

}  // namespace

void ShopPanelViewStyler::Style(const ShopDisplayData& display_data) const {
  Paint(background_images, display_data.background_color);
  Paint(outline_images, display_data.outline_color);
  Paint(main_texts, display_data.main_text_color);
  Paint(accent_images, display_data.accent_color);
  Paint(secondary_texts, display_data.secondary_text_color);
  Paint(tertiary_texts, display_data.tertiary_text_color);
  // The colour comes from the catalogue, but offset and softness stay those of the layout.
  for (const Shadow& shadow : shadows)
    shadow.image->SetShadow(display_data.shadow_color, shadow.offset, shadow.softness);

  const bool has_texture = display_data.HasBackgroundTexture();
  for (Image* texture : background_textures) {
    if (has_texture) {
      texture->SetSprite(display_data.background_texture)
          .SetMode(ModeOf(display_data.background_texture_type))
          .SetSpriteScale(display_data.background_texture_pixel_per_unit_multiplier)
          .SetColor(display_data.background_texture_color);
    }
    // Set in both cases, because a panel styled again may gain or lose its texture. Without one,
    // the image keeps its old sprite but is not shown.
    texture->SetEnabled(has_texture);
  }
}

}  // namespace brim
