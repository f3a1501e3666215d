// One square of the board: at most one stack, the blockers that sit on it, and the answers that every board rule asks
// for. x is the column and y the row; gates are at the lowest y, and stacks settle toward the highest.
#pragma once

#include <vector>

#include "core/pools/poolable.h"
#include "level/board/cell_model.h"
#include "platform/tween/tween.h"

namespace brim {

class ABlockerComponent;
class StackComponent;
struct BlockerKillCompletedEvent;
struct StackKilledEvent;

using Blockers = std::vector<Ref<ABlockerComponent>>;

class CellComponent : public Component, public IPoolableCallback {
 public:
  CellComponent();

  void Init(Vec2Int coordinate);
  Vec2Int GetCoordinate() const { return coordinate_; }

  // Taken only by those who also hold the board's lock.
  void Lock() { ++lock_counter_; }
  void Unlock();
  bool IsLocked() const { return lock_counter_ > 0; }

  // The slot empties by itself when its stack is killed.
  StackComponent* GetStackComponent() const { return stack_component_; }
  void SetStackComponent(StackComponent& stack);
  void ResetStackComponent() { stack_component_ = nullptr; }
  Node& GetStackParent() const { return model_.stack_parent; }

  // No stack, or one without coins.
  bool IsEmpty() const { return !HasItems(); }
  bool HasItems() const;
  // The top coin's kind and the length of its run; -1 when the cell is empty.
  int GetItemId() const;
  int GetConsecutiveItemsCount() const;
  // -1 without a stack.
  int GetItemsCount() const;
  bool IsPure() const;

  bool HasBlocker() const { return !blocker_components_.empty(); }
  // Such a cell is a wall to falls, lanes and merges.
  bool HasLockerBlocker() const;
  const Blockers& GetBlockerComponents() const { return blocker_components_; }
  // For a loop that hits them: a hit may remove a blocker from the cell.
  Blockers GetBlockerComponentsClone() const { return blocker_components_; }
  // A killed blocker leaves by itself; Remove is for one that moves on.
  void AddBlockerComponent(ABlockerComponent& blocker);
  void RemoveBlockerComponent(const ABlockerComponent& blocker);
  void ResetBlockerComponents() { blocker_components_.clear(); }

  // Marks the cell that the aimed stack would land on.
  void UpdateHighlightState(bool highlight_state, bool is_valid);
  // Shows or hides the tile.
  void UpdateVisualState(bool visual_state);
  void ResetMainRendererMaterial();
  void ChangeMaterialToDiamondPiece();
  void PlayPulseEffect();

  // Blows the coins off; they count for the goals. CellExplodedEvent follows, unless there was no stack.
  void Explode();
  // An explosion or one of its blockers is in motion, and may yet give the board work.
  bool IsBusy() const;

  void OnSpawn() override {}
  void OnRecycle() override;

 private:
  void OnAnyBlockerKillCompleted(const BlockerKillCompletedEvent& event);
  void OnAnyStackKilled(const StackKilledEvent& event);
  bool Holds(const ABlockerComponent* blocker) const;
  void FadeTile(ETileLook look);

  CellModel model_;
  int lock_counter_ = 0;
  Vec2Int coordinate_{0};
  Ref<StackComponent> stack_component_;
  Blockers blocker_components_;
  Tween tile_fade_;
  Subscriptions subscriptions_;
};

}  // namespace brim
