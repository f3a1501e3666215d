/*
 * Reports a collected item to the goals by event and hands it back to the pool that its blueprint
 * names.
 */
#include "level/stacks/item_component.h"

#include "core/events/event_service.h"
#include "core/pools/pool_service.h"
#include "core/settings/coin_blueprint.h"
#include "level/board/board_events.h"

namespace brim {

int AItemComponent::GetId() const { return blueprint_->id; }
int AItemComponent::GetValue() const { return blueprint_->value; }
EPoolId AItemComponent::GetPoolId() const { return blueprint_->pool_id; }

// The event goes out first, while the item still has its place and blueprint.
void AItemComponent::Collect(bool to_pool) {
  events::Publish(ItemCollectedEvent{node().WorldPosition(), this});
  if (to_pool) Remove();
}

void AItemComponent::Remove() { PoolService::Instance()->Add(GetPoolId(), *this); }

void AItemComponent::UpdateHiddenState(bool is_hidden) {
  is_hidden_ = is_hidden;
  FetchMaterial();
}

// From here until the next Init the id, value and pool getters must not be called.
void AItemComponent::OnRecycle() {
  blueprint_ = nullptr;
  is_hidden_ = false;
  SetCovered(false);
}

}  // namespace brim
