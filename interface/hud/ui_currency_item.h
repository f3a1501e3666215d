// A pooled coin with a trail of glints, for whatever wants to fly one across the interface.
#pragma once

#include "core/pools/poolable.h"

namespace brim {

class ParticleImage;

class UICurrencyItem : public Component, public IPoolableCallback {
 public:
  UICurrencyItem();

  void OnSpawn() override { StartRoutine(StartTrail()); }
  void OnRecycle() override;

 private:
  Routine StartTrail();

  ParticleImage& trail_;
};

}  // namespace brim
