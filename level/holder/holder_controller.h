// The holder below the board. It deals the current and the next stack, aims the current one at the lane straight ahead
// of it, throws it and refills itself.
#pragma once

#include "core/events/level_events.h"
#include "platform/base/ordered_set.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace brim {

class AimLine;
class BoxCollider;
class GateComponent;
class RVThirdStack;
class StackComponent;

class HolderController : public Component {
 public:
  struct Parts {
    Node& next_stack_parent;
    // The drag moves it sideways.
    Node& current_stack_parent;
    // Where a newly dealt next stack slides in from.
    Node& next_stack_enter_parent;
    Node& swap_indicator;
    BoxCollider& move_area_collider;
    AimLine& line;
    // Its rectangle is the track, in board units.
    Node& background;
    RVThirdStack& rv_third_stack;
  };

  explicit HolderController(Parts parts) : parts_(parts) {}

  void Init();

  // --- The drag

  // Follows the finger's world x along the track. Does nothing while the holder is not interactable.
  void MoveCurrentStack(float x_position);
  // Throws into the lane aimed at, or returns the stack when that cannot take it.
  void ThrowStack();
  void ResetCurrentStackPosition(bool with_reject_sound);
  // Switches aiming, and the aim line, on or off.
  void UpdatePreviewState(bool preview_state);
  void ThrowRaycast();
  void TryClearGateComponent();
  bool IsCurrentStackMoving() const { return is_current_stack_moving_; }

  // --- The stacks

  void Fill();
  void FillWithRVStack();
  void Swap();
  void SwapWithRVStack();
  // Deals a new current stack; the next one stays.
  void Shuffle();
  // Deals one stack by the level's rules, from the level's generator.
  StackComponent* GenerateRandomStackComponent(Node& parent);

  // Held by each throw for its flight.
  void Lock() { ++lock_counter_; }
  void Unlock() { lock_counter_ = std::max(0, lock_counter_ - 1); }
  bool IsLocked() const { return lock_counter_ > 0; }
  // Neither locked nor in the middle of a refill or a swap.
  bool IsInteractable() const;

  StackComponent* GetCurrentStack() const { return current_stack_component_; }
  StackComponent* GetNextStack() const { return next_stack_component_; }
  Node& GetCurrentStackParent() const { return parts_.current_stack_parent; }
  Node& GetNextStackParent() const { return parts_.next_stack_parent; }
  Node& GetSwapIndicator() const { return parts_.swap_indicator; }
  RVThirdStack& GetRVThirdStack() const { return parts_.rv_third_stack; }
  // The kinds that upgrades have made in this level, oldest first.
  std::span<const int> GetGeneratedItemIds() const { return generated_item_ids_.elements(); }

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);
  void Rest();
  Tween BeginFill();
  Tween Exchange(Ref<StackComponent>& other, Node& other_parent);

  Parts parts_;
  int lock_counter_ = 0;
  bool preview_state_ = true;
  // The drag's range, in board units.
  float slider_area_width_ = 0;
  bool is_current_stack_moving_ = false;
  Ref<GateComponent> gate_component_;
  Ref<StackComponent> next_stack_component_;
  Ref<StackComponent> current_stack_component_;
  OrderedSet<int> generated_item_ids_;
};

}  // namespace brim
