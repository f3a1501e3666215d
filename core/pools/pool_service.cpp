/*
 * Keeps one container for each pool id in the game settings and passes every call on to it; Init
 * must run before any pool is used.
 */
#include "core/pools/pool_service.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/settings/settings_service.h"

namespace brim {

void PoolService::Init() {
  for (const auto& blueprint : SettingsService::Instance()->GetGameSettings().poolable_asset_blueprints) {
    // Builds the container in place, as it cannot be copied. For a repeated id the first entry
    // wins.
    containers_.try_emplace(blueprint.pool_id, blueprint);
  }
}

void PoolService::Add(EPoolId pool_id, Component* item) {
  if (item) Add(pool_id, item->node());
}

void PoolService::RecycleAll() {
  for (auto& [id, container] : containers_) container.Recycle();
}

void PoolService::ClearAll() {
  for (auto& [id, container] : containers_) container.Clear();
}

PoolContainer& PoolService::Container(EPoolId pool_id) {
  const auto entry = containers_.find(pool_id);
  if (entry == containers_.end()) throw std::logic_error(fmt::format("there is no pool {}", ToString(pool_id)));
  return entry->second;
}

}  // namespace brim
