// A power-up as the designer describes it, and the bundle in which it is bought for coins.
#pragma once

#include <string>

#include "core/player/rewards.h"
#include "platform/draw/sprite.h"

namespace brim {

struct ProductBlueprint {
  int id = 0;
  // Coins for one bundle before its discount. The remote price list overwrites it.
  int price = 0;
};

struct ProductBundleBlueprint {
  int amount = 0;
  // Reported to analytics as the purchased item.
  std::string title;
  Sprite icon;
  ProductBlueprint product_blueprint;
  float discount_multiplier = 1;

  int GetPrice() const { return RoundToInt(discount_multiplier * static_cast<float>(product_blueprint.price)); }
};

struct PowerUpBlueprint {
  // Also its item id in analytics.
  std::string name;
  std::string description;
  Sprite icon;
  EPowerUp type = EPowerUp::Shuffle;
  // Its entry in the player's stock.
  int product_id = 0;
  // The level, counted from 1, that introduces it.
  int required_level = 0;
  bool is_single_use = false;
  ProductBundleBlueprint product_bundle_blueprint;
};

}  // namespace brim
