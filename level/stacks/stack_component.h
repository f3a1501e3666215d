// A pile of coins on a cell or in the holder. Coins come and go at the top only; the top run is those, from the top
// down, that share the top coin's kind. The coins are pooled objects of their own.
#pragma once

#include <span>
#include <vector>

#include "core/pools/poolable.h"
#include "platform/tween/tween.h"

namespace brim {

class AItemComponent;

// Decides the layers of a stack and its coins, by which guidance lifts them above a dimmed screen.
enum class EStackPlace { Board, Holder };

class StackComponent : public Component, public IPoolableCallback {
 public:
  // An empty stack from the pool, at the origin of `parent`.
  static StackComponent& Spawn(Node& parent, EStackPlace place);
  // Where the coin with `index` coins under it rests, in the space of GetItemsParent.
  static Vec3 SlotPosition(int index);

  StackComponent();

  // Raised by the throw when the stack has landed. Cleared when it goes back to its pool.
  Signal<StackComponent&> OnThrowStackComplete;

  // A new coin of that kind, in place on top; none for an unknown kind.
  AItemComponent* AddItem(int item_id);
  // Bottom first.
  void AddItems(std::span<const int> item_ids);
  // Gives every coin back to its pool, uncounted.
  void RemoveItems();
  // These change the pile only: whoever moves a coin also places its node.
  void Push(AItemComponent& item);
  AItemComponent* Pop();
  AItemComponent* Peek() const;

  bool IsEmpty() const { return item_components_.empty(); }
  int GetItemsCount() const { return static_cast<int>(item_components_.size()); }
  int GetSize() const { return GetItemsCount(); }
  // Of the top coin; -1 and 0 without one.
  int GetItemId() const;
  int GetItemValue() const;
  int GetConsecutiveItemsCount() const;
  // It has coins, all of one kind.
  bool IsPure() const;
  // Bottom first.
  const std::vector<Ref<AItemComponent>>& GetItemComponents() const { return item_components_; }
  Node& GetItemsParent() const { return items_parent_; }

  void SetPlace(EStackPlace place);

  // A hidden stack shows only its top run.
  bool IsHidden() const { return is_hidden_; }
  void SetAsHiddenCell();
  void TryUpdateHiddenItems(bool with_animation);
  void RevealAllHiddenItems();

  // A wave of light down the stack, before a collection.
  void PlayPulseEffect();
  // The top run squashes as it leaves.
  void PlayPunchEffect();
  bool IsReadyToCollect() const;

  // For a stack that has been emptied: its cell lets go of it at once, and it returns to its pool when its effects end.
  void Kill();
  bool IsKilled() const { return is_killed_; }
  // For a stack that is on no cell: it and its coins return to their pools at once.
  void Discard();

  // Dresses the coins as the magic stack's, and undresses them with a burst.
  void SetRainbowCoins();
  void RemoveRainbowCoins();

  void OnSpawn() override {}
  void OnRecycle() override;

 private:
  void OnLateUpdate() override;
  void FollowWithShadow();
  Routine KillRoutine();
  void ReturnRainbowPieces();

  Node& items_parent_;
  Node& shadow_parent_;
  Ref<AItemComponent> shadow_source_;
  EStackPlace place_ = EStackPlace::Board;
  bool is_killed_ = false;
  bool is_hidden_ = false;
  Tween pulse_effect_sequence_;
  Tween punch_effect_sequence_;
  std::vector<Ref<AItemComponent>> item_components_;
  std::vector<Ref<Node>> rainbow_coin_pieces_;
};

}  // namespace brim
