// One pool: the objects in use, and the idle ones under a holder that survives scene loads. Taking and returning an
// object take constant time.
#pragma once

#include <vector>

#include "core/pools/poolable.h"

namespace brim {

class PoolContainer {
 public:
  explicit PoolContainer(PoolableAssetBlueprint blueprint);
  ~PoolContainer();
  PoolContainer(const PoolContainer&) = delete;
  PoolContainer& operator=(const PoolContainer&) = delete;

  // An idle object, still under the holder, or a new one at the scene's root. Fails when the pool has no template.
  Node& Get();
  void Add(Node& item);
  void WarmUp(int count);
  void Recycle();
  void Clear();

  const PoolableAssetBlueprint& blueprint() const { return blueprint_; }
  Node& parent() const { return *parent_; }
  int active_count() const { return static_cast<int>(actives_.size()); }
  int idle_count() const { return static_cast<int>(nonactives_.size()); }

 private:
  class Member;
  using Members = std::vector<Member*>;

  Member& Clone();

  PoolableAssetBlueprint blueprint_;
  Ref<Node> parent_;
  Members actives_;
  Members nonactives_;
};

}  // namespace brim
