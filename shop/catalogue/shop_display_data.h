// How the catalogue wants a section or a product to look: which template draws it, and in which colours.
#pragma once

#include "platform/base/color.h"
#include "platform/draw/sprite.h"

namespace brim {

// Grid stands small tiles side by side; List gives each tile the whole width.
enum class SectionTemplate { Grid, List };

enum class ProductTemplate {
  // Small: a picture, the amount and the price.
  CoinPack,
  // Small, with a countdown: what is free or comes for an advert.
  Gift,
  // Wide: every reward, with the discount and the offer's timer.
  Bundle,
  // Wide, with a second button that sells the product's alternative.
  Chest,
};

enum class BackgroundTextureType { Simple, Sliced, Tiled, Filled };

struct ShopDisplayData {
  Color background_color = kClear;
  Color outline_color = kClear;
  Color accent_color = kClear;
  Color shadow_color = kClear;
  Color main_text_color = kClear;
  Color secondary_text_color = kClear;
  Color tertiary_text_color = kClear;

  Sprite background_texture;
  Color background_texture_color = kWhite;
  BackgroundTextureType background_texture_type = BackgroundTextureType::Tiled;
  float background_texture_pixel_per_unit_multiplier = 1.27f;

  bool HasBackgroundTexture() const { return static_cast<bool>(background_texture); }
};

}  // namespace brim
