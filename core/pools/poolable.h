// What pooled objects hear, and how the layers say what each pool makes.
#pragma once

#include <functional>

#include "core/pools/pool_id.h"
#include "platform/scene/node.h"

namespace brim {

// Heard by the first component on a pooled node that implements it.
class IPoolableCallback {
 public:
  // Just taken out and activated: subscribe and reset here.
  virtual void OnSpawn() = 0;
  // Just deactivated and moved under the pool's holder: unsubscribe and forget here. Afterwards every Ref to the
  // object and its parts reads as none, and the tweens they own are dropped. May come without an OnSpawn before it.
  virtual void OnRecycle() = 0;

 protected:
  ~IPoolableCallback() = default;
};

// Fills an inactive, empty node with one pooled object.
using PoolTemplate = std::function<void(Node&)>;

// Each folder registers its templates in one Register...Templates function, which app/pool_templates.cpp calls.
void RegisterPoolTemplate(EPoolId id, PoolTemplate prefab);

// For an object that is one component, which builds its own parts.
template <class T, class... Args>
void RegisterPoolTemplate(EPoolId id, Args... args) {
  RegisterPoolTemplate(id, PoolTemplate([=](Node& node) { node.Add<T>(args...); }));
}

// One entry of the game settings' pool list.
struct PoolableAssetBlueprint {
  EPoolId pool_id = EPoolId::Currency;
  // Caps the idle objects, not those in use.
  bool use_max_size = false;
  int max_size = 0;
};

}  // namespace brim
