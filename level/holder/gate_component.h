// The entrance of one lane: it stands on a column's lowest cell, catches the holder's aim and knows where a stack
// thrown through it would land.
#pragma once

#include <vector>

#include "core/pools/poolable.h"

namespace brim {

class CellComponent;

class GateComponent : public Component, public IPoolableCallback {
 public:
  GateComponent();

  // The lane's cells, from the gate's own to the far end.
  void Init(std::vector<Ref<CellComponent>> cell_components) { cell_components_ = std::move(cell_components); }
  const std::vector<Ref<CellComponent>>& GetCellComponents() const { return cell_components_; }

  // The landing cell: the last one before the first stack or locker. None when the lane is full.
  CellComponent* GetEndCellComponent() const;
  // Lights the landing cell, or puts out the whole lane.
  void UpdateHighlightState(bool highlight_state, bool is_valid) const;

  void OnSpawn() override {}
  void OnRecycle() override { cell_components_.clear(); }

 private:
  std::vector<Ref<CellComponent>> cell_components_;
};

}  // namespace brim
