// Whatever comes and goes often is taken from a pool and given back, never destroyed by its user. A taken object has
// the parent and the pose it was left with: its user places it.
#pragma once

#include <map>

#include "core/container/dependency_container.h"
#include "core/pools/pool_container.h"

namespace brim {

// Every call that names a pool fails when the game settings list none of that id.
class PoolService : public Service<PoolService> {
 public:
  void Init() override;

  // None when the template carries no T; the object is taken all the same.
  template <class T>
  T* Get(EPoolId pool_id) {
    return GetNode(pool_id).Get<T>();
  }
  // Takes one and puts it at the origin of `parent`, unturned and unscaled. The template must carry a T.
  template <class T>
  T& Spawn(EPoolId pool_id, Node& parent) {
    Node& node = GetNode(pool_id);
    node.SetParent(parent);
    return *Ref<T>(node.ResetTransform().Get<T>());
  }
  Node& GetNode(EPoolId pool_id) { return Container(pool_id).Get(); }

  // Gives an object back. None, or a destroyed one, is ignored.
  void Add(EPoolId pool_id, Component* item);
  void Add(EPoolId pool_id, Component& item) { Add(pool_id, &item); }
  void Add(EPoolId pool_id, Node& item) { Container(pool_id).Add(item); }

  // Makes `count` more idle objects, as far as the cap allows.
  void WarmUp(EPoolId pool_id, int count) { Container(pool_id).WarmUp(count); }

  // Give back every object in use.
  void Recycle(EPoolId pool_id) { Container(pool_id).Recycle(); }
  void RecycleAll();
  // Destroy every object, idle or not.
  void Clear(EPoolId pool_id) { Container(pool_id).Clear(); }
  void ClearAll();

  const std::map<EPoolId, PoolContainer>& GetContainers() const { return containers_; }

 private:
  PoolContainer& Container(EPoolId pool_id);

  // Made, like the settings' list, in the order of the ids.
  std::map<EPoolId, PoolContainer> containers_;
};

}  // namespace brim
