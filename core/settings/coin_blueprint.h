// The kinds of coin. They are numbered from 0 without gaps, and kind + 1 is what ten of a kind become.
#pragma once

#include "core/pools/pool_id.h"
#include "platform/draw/mesh.h"

namespace brim {

struct AItemBlueprint {
  int id = 0;
  // Shown on the coin, added by the rainbow goal and paid into safes.
  int value = 0;
  EPoolId pool_id = EPoolId::Coin;
};

struct CoinBlueprint : AItemBlueprint {
  Material material;
  Color color;
};

}  // namespace brim
