#include "level/holder/gate_component.h"

#include "core/common/common_types.h"
#include "level/board/cell_component.h"
#include "platform/physics/box_collider.h"

namespace brim {

// A shade wider than its lane, so that rounding leaves no crack for the aim to slip through.
constexpr Vec3 kGateSize{CommonTypes::CELL_SPACING + 0.001f, 2, 0.5f};

GateComponent::GateComponent() { node().SetLayer(CommonTypes::LAYER_GATE).Add<BoxCollider>(kGateSize); }

CellComponent* GateComponent::GetEndCellComponent() const {
  CellComponent* last_free = nullptr;
  for (CellComponent* cell : cell_components_) {
    if (!cell->IsEmpty() || cell->HasLockerBlocker()) break;
    last_free = cell;
  }
  return last_free;
}

void GateComponent::UpdateHighlightState(bool highlight_state, bool is_valid) const {
  if (!highlight_state) {
    for (CellComponent* cell : cell_components_) cell->UpdateHighlightState(false, is_valid);
  } else if (CellComponent* landing = GetEndCellComponent()) {
    landing->UpdateHighlightState(true, is_valid);
  }
}

}  // namespace brim
