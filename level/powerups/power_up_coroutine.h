// One use of a power-up. Each spends one of the player's stock, and only once it has really been applied.
#pragma once

#include "core/routines/coroutine.h"

namespace brim {

struct PowerUpBlueprint;

class APowerUpCoroutine : public ACoroutine {
 public:
  // The blueprint belongs to the level flow and outlives the routine.
  explicit APowerUpCoroutine(const PowerUpBlueprint& blueprint) : blueprint_(blueprint) {}

 protected:
  const PowerUpBlueprint& blueprint() const { return blueprint_; }
  void Spend() const;

 private:
  const PowerUpBlueprint& blueprint_;
};

// Deals a new current stack, whatever the board is doing.
class ShufflePowerUpCoroutine final : public APowerUpCoroutine {
 public:
  using APowerUpCoroutine::APowerUpCoroutine;

 private:
  Routine Execute() override;
};

}  // namespace brim
