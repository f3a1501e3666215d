/*
 * Builds the pool of separator nodes on first use, then lends them out and takes them back through
 * it.
 */
#include "races/solo/race_solo_separators_pool.h"

namespace brim {

ObjectPool<Node*>& RaceSoloProgressBarSeparatorsPool::Pool() {
  if (!pool_) {
    // The callbacks keep `this`, so the component must stay at its address while the pool lives.
    pool_.emplace(
        ObjectPool<Node*>::Callbacks{.create = [this] { return &make_(node()); },
                                     .on_get = [](Node*& item) { item->SetActive(true); },
                                     .on_release = [this](Node*& item) { item->SetActive(false).SetParent(node()); },
                                     .on_destroy = [](Node*& item) { item->Destroy(); }},
        kInitialCapacity);
  }
  return *pool_;
}

Node& RaceSoloProgressBarSeparatorsPool::Get() { return *Pool().Get(); }

void RaceSoloProgressBarSeparatorsPool::Return(Node& item) { Pool().Release(&item); }

}  // namespace brim
